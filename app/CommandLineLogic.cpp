#include "app/CommandLineLogic.h"

namespace verbix {

std::string FileNameFromCommandTail(const std::string& tail) {
    // The last character that starts a switch. A dash or slash inside double quotes is part of
    // a name ("foo - Copy.txt" as the shell passes it), not a switch.
    size_t start = std::string::npos;
    bool quoted = false;
    for (size_t i = 0; i < tail.size(); ++i) {
        char c = tail[i];
        if (c == '"') quoted = !quoted;
        else if (!quoted && (c == '-' || c == '/') && (i == 0 || tail[i - 1] == ' ')) start = i;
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
