// The program's fixed web addresses: the Help > On the Web commands, the about box's links and
// the update check use these.
#pragma once

namespace verbix {

// The product's home page on the maker's web site.
inline constexpr char kProductHomePage[] = "http://www.marrowby.com/verbix/";
// The maker's home page.
inline constexpr char kMakerHomePage[] = "http://www.marrowby.com/";
// A new e-mail message to the maker.
inline constexpr char kMakerMailTo[] = "mailto:verbix@marrowby.com";

}  // namespace verbix
