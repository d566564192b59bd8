// The release of this build, in one place: the version resource, the update check, the
// installer, the package names and the manual's title all take it from here.
#pragma once

#define VERBIX_VERSION_MAJOR 2
#define VERBIX_VERSION_MINOR 65
// The release as shown to users and in file names.
#define VERBIX_VERSION_TEXT "2.65"
// The release as the four numbers of a version resource.
#define VERBIX_VERSION_RC 2, 65, 0, 0
// The release as the update check counts it: major x 256 + minor.
#define VERBIX_RELEASE_NUMBER (VERBIX_VERSION_MAJOR * 256 + VERBIX_VERSION_MINOR)
