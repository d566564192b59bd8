#include "app/CommandLineLogic.h"

namespace verbix {

std::string FileNameFromCommandTail(const std::string& tail) {
    // Scan from the end for the last character that starts a switch.
    size_t start = std::string::npos;
    for (size_t i = tail.size(); i-- > 0;) {
        char c = tail[i];
        if ((c == '-' || c == '/') && (i == 0 || tail[i - 1] == ' ')) {
            start = i;
            break;
        }
    }
    if (start == std::string::npos) return tail;
    size_t pos = tail.find(' ', start);
    if (pos == std::string::npos) return std::string();
    while (pos < tail.size() && tail[pos] == ' ') ++pos;
    return tail.substr(pos);
}

bool HasNativeWheelFor(unsigned platformId, unsigned major, unsigned minor) {
    const unsigned kWin32Windows = 1, kWin32NT = 2;
    if (platformId == kWin32NT && major >= 4) return true;
    if (platformId == kWin32Windows && major == 4 && minor >= 10) return true;
    return major > 4;
}

}  // namespace verbix
