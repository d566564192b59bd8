// The file type list: the filter string of the Open and Save As dialogs, and the split of an
// entry into its type name and patterns for editing. No Windows headers.
#pragma once
#include <string>
#include <vector>

namespace verbix {

// "E|P|" for every entry E, P being the patterns inside its parentheses, then one more "|".
// The patterns start after the first "(" and stop before the entry's last character; an
// entry without "(" gives itself without its last character.
std::string BuildFilterString(const std::vector<std::string>& entries);

// An entry taken apart at its first "(": the type is what comes before the blank in front of
// it, the extensions what lies between it and the entry's last character.
struct FilterParts {
    std::string type;
    std::string extensions;
};
FilterParts SplitFilterEntry(const std::string& entry);

// "type (extensions)".
std::string JoinFilterEntry(const std::string& type, const std::string& extensions);

}  // namespace verbix
