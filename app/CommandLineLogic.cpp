#include "app/CommandLineLogic.h"

#include <utility>
#include <vector>

namespace verbix {

std::string FileNameFromCommandTail(const std::string& tail) {
    // The switch words, as [start, end) spans. A dash or slash inside double quotes is part of
    // a name ("foo - Copy.txt" as the shell passes it), not a switch.
    std::vector<std::pair<size_t, size_t>> switches;
    bool quoted = false;
    for (size_t i = 0; i < tail.size(); ++i) {
        char c = tail[i];
        if (c == '"') quoted = !quoted;
        else if (!quoted && (c == '-' || c == '/') && (i == 0 || tail[i - 1] == ' ')) {
            size_t end = tail.find(' ', i);
            if (end == std::string::npos) end = tail.size();
            switches.emplace_back(i, end);
            i = end;
        }
    }
    if (switches.empty()) return tail;
    // What follows the last switch; when nothing does, the last words between switches (or
    // before the first), so that a switch after the name keeps it.
    size_t pos = switches.back().second;
    while (pos < tail.size() && tail[pos] == ' ') ++pos;
    if (pos < tail.size()) return tail.substr(pos);
    for (size_t k = switches.size(); k-- > 0;) {
        size_t from = k == 0 ? 0 : switches[k - 1].second;
        size_t to = switches[k].first;
        while (from < to && tail[from] == ' ') ++from;
        while (to > from && tail[to - 1] == ' ') --to;
        if (to > from) return tail.substr(from, to - from);
    }
    return std::string();
}

bool HasNativeWheelFor(unsigned platformId, unsigned major, unsigned minor) {
    const unsigned kWin32Windows = 1, kWin32NT = 2;
    if (platformId == kWin32NT && major >= 4) return true;
    if (platformId == kWin32Windows && major == 4 && minor >= 10) return true;
    return major > 4;
}

}  // namespace verbix
