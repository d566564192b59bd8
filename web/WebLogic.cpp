// The portable rules of the update check and the hyperlinks.
#include "web/WebLogic.h"

#include <stdio.h>

namespace verbix {
namespace {

// Only s is lowered, and only its ASCII letters, so prefix must be written in lower case. An s
// shorter than prefix does not match.
bool StartsWithNoCase(const std::string& s, const char* prefix) {
    size_t i = 0;
    for (; prefix[i]; ++i) {
        if (i >= s.size()) return false;
        char a = s[i], b = prefix[i];
        if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
        if (a != b) return false;
    }
    return true;
}

// Length of the scheme and "//" of an http(s) address, 0 for anything else.
size_t WebSchemeLength(const std::string& s) {
    if (StartsWithNoCase(s, "http://")) return 7;
    if (StartsWithNoCase(s, "https://")) return 8;
    return 0;
}

// The unsigned char matters: with a signed char, bytes from 0x80 up would be negative and count as
// blanks.
bool HasBlankOrControl(const std::string& s) {
    for (unsigned char c : s)
        if (c <= ' ' || c == 0x7F) return true;
    return false;
}

}  // namespace

// Leaves number untouched on failure. Five digits at most keep value at or below 99999, so it
// cannot overflow before the range check: "00258" gives 258, while "0" and "65536" are refused.
bool ParseReleaseNumber(const std::string& text, unsigned& number) {
    if (text.empty() || text.size() > 5) return false;
    unsigned value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    if (value < 1 || value > 65535) return false;
    number = value;
    return true;
}

// The high byte is the major and the low byte the minor number: 258 is 1 * 256 + 2 and gives
// "v1.2".
std::string FormatReleaseNumber(unsigned number) {
    char text[32];
    snprintf(text, sizeof text, "v%u.%u", (number / 256) % 256, number % 256);
    return text;
}

bool IsWebPageAddress(const std::string& address) {
    if (address.size() > 255 || HasBlankOrControl(address)) return false;
    size_t scheme = WebSchemeLength(address);
    if (scheme == 0) return false;
    // A host: something before the first '/', '?' or '#' that is not only a port or user.
    size_t end = address.find_first_of("/?#", scheme);
    std::string host = address.substr(scheme, end == std::string::npos ? std::string::npos : end - scheme);
    // The host follows the last '@': "user@name:80" leaves "name:80", while "user@" leaves nothing
    // and "user@:80" only a port, and both are refused.
    size_t at = host.rfind('@');
    if (at != std::string::npos) host = host.substr(at + 1);
    return !host.empty() && host[0] != ':' && host.find('\\') == std::string::npos;
}

bool IsOpenableLinkAddress(const std::string& address) {
    if (IsWebPageAddress(address)) return true;
    return StartsWithNoCase(address, "mailto:") && address.size() > 7 && address.size() <= 255 &&
           !HasBlankOrControl(address);
}

bool IsLoopbackTestAddress(const std::string& address) {
    const std::string prefix = "http://127.0.0.1:";
    if (address.compare(0, prefix.size(), prefix) != 0 || HasBlankOrControl(address)) return false;
    size_t slash = address.find('/', prefix.size());
    // One to five characters must stand between the prefix's colon and the first slash: "8080/"
    // passes, "8080" and "/" do not. The digit check below then keeps a user name or another host
    // out of that place.
    if (slash == std::string::npos || slash == prefix.size() || slash - prefix.size() > 5) return false;
    for (size_t i = prefix.size(); i < slash; ++i)
        if (address[i] < '0' || address[i] > '9') return false;
    return true;
}

// An empty result means the redirect must not be followed. A full web address is checked and taken
// as it is; otherwise only a path from the root is accepted.
std::string ResolveRedirect(const std::string& from, const std::string& location) {
    if (location.empty() || HasBlankOrControl(location)) return std::string();
    if (WebSchemeLength(location)) return IsWebPageAddress(location) ? location : std::string();
    // "//name/x" would lead to another host, and "x" would depend on the current folder.
    if (location[0] != '/' || (location.size() > 1 && location[1] == '/')) return std::string();
    size_t scheme = WebSchemeLength(from);
    if (scheme == 0) return std::string();
    size_t pathStart = from.find('/', scheme);
    // Cutting before the first slash after the scheme keeps host and port and drops the old path.
    std::string origin = pathStart == std::string::npos ? from : from.substr(0, pathStart);
    return origin + location;
}

}  // namespace verbix
