// The portable rules of the update check and the hyperlinks: release numbers, the addresses
// that may be opened and the redirects that may be followed. No Windows header.
#pragma once
#include <string>

namespace verbix {

// The largest answer the update check keeps; a longer one is incomplete.
inline constexpr size_t kUpdateMaxBytes = 64 * 1024;
// How many redirects the update check follows before it gives up.
inline constexpr int kUpdateMaxRedirects = 5;
// How long the update check waits for the whole answer, in milliseconds.
inline constexpr unsigned kUpdateDeadlineMs = 20000;

// A published release number: 1 to 5 decimal digits, 1 to 65535, nothing else (no sign,
// no blanks, no fraction). FALSE leaves `number` alone.
bool ParseReleaseNumber(const std::string& text, unsigned& number);
// "v<major>.<minor>" of a release number (major x 256 + minor): 578 gives "v2.66".
std::string FormatReleaseNumber(unsigned number);
// The published release is newer than ours.
inline bool IsNewerRelease(unsigned published, unsigned own) { return published > own; }

// An address a download page may have: http:// or https:// (any case) with a host, no blanks
// or control characters, at most 255 characters.
bool IsWebPageAddress(const std::string& address);
// An address a hyperlink may hand to the shell: a web page (as above) or a mailto: address.
bool IsOpenableLinkAddress(const std::string& address);
// The test-only update address: http://127.0.0.1:<port>/<path>, nothing else.
bool IsLoopbackTestAddress(const std::string& address);
// The address a redirect leads to from `from`: an absolute http(s) address, or a path on the
// same server ("/..."). Empty when the redirect may not be followed.
std::string ResolveRedirect(const std::string& from, const std::string& location);

}  // namespace verbix
