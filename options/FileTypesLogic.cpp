#include "options/FileTypesLogic.h"

namespace verbix {
namespace {

// The position of the first "(", or -1.
long OpenParen(const std::string& entry) {
    size_t k = entry.find('(');
    return k == std::string::npos ? -1L : static_cast<long>(k);
}

// count characters from first; nothing where the range is empty or starts outside.
std::string Mid(const std::string& s, long first, long count) {
    if (first < 0) first = 0;
    if (count <= 0 || first >= static_cast<long>(s.size())) return std::string();
    return s.substr(static_cast<size_t>(first), static_cast<size_t>(count));
}

// The patterns of an entry: from after the first "(" to before the last character.
std::string Patterns(const std::string& entry) {
    long k = OpenParen(entry);
    return Mid(entry, k + 1, static_cast<long>(entry.size()) - k - 2);
}

}  // namespace

std::string BuildFilterString(const std::vector<std::string>& entries) {
    std::string filter;
    for (const std::string& entry : entries) filter += entry + "|" + Patterns(entry) + "|";
    return filter + "|";
}

FilterParts SplitFilterEntry(const std::string& entry) {
    long k = OpenParen(entry);
    return FilterParts{Mid(entry, 0, k - 1), Patterns(entry)};
}

std::string JoinFilterEntry(const std::string& type, const std::string& extensions) {
    return type + " (" + extensions + ")";
}

}  // namespace verbix
