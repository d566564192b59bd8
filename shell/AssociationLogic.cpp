/*
 * Builds the registry key paths of the file types and judges what was read from them, without
 * touching the registry itself. A caller reads the value under an EditCommandKey path and passes
 * it to IsVerbixCommandValue, which trims it for NamesVerbixExe. The states found that way, one
 * per row of kFileTypes and in the same order, then go to AllFilesAssociated.
 */
#include "shell/AssociationLogic.h"

#include <cstring>

namespace verbix {
namespace shell {

// Callers index their state and flag arrays by row, so the order matters. The NT-only row must
// stay last, because ListedTypeCount leaves it out by shortening the count.
const FileType kFileTypes[kFileTypeCount] = {
    {"txtfile", "open", 1024, false, true},
    {"inifile", "open", 1025, false, true},
    {"batfile", "edit", 1026, false, true},
    {"inffile", "open", 1027, false, true},
    {"regfile", "edit", 1028, false, false},
    {"cmdfile", "edit", 1029, true, true},
};

std::string EditCommandKey(const FileType& type) {
    return std::string(type.classKey) + "\\shell\\" + type.editVerb + "\\command";
}

std::string PrintCommandKey(const FileType& type) {
    return std::string(type.classKey) + "\\shell\\print\\command";
}

std::string SpeakVerbKey(const FileType& type, bool minimized) {
    return std::string(type.classKey) + (minimized ? "\\shell\\Speak (Minimized)" : "\\shell\\Speak");
}

std::string SpeakCommandKey(const FileType& type, bool minimized) {
    return SpeakVerbKey(type, minimized) + "\\command";
}

namespace {

const char kExeName[] = "VERBIX.EXE";
constexpr std::size_t kExeNameLength = sizeof kExeName - 1;

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool StartsName(char before) {
    return before == '\\' || before == '/' || before == ':' || before == '"' || before == ' ';
}

bool EndsName(char after) { return after == '"' || after == ' '; }

}  // namespace

bool NamesVerbixExe(const char* text, std::size_t length) {
    // The sum is compared, not length - kExeNameLength, which would wrap round for a text shorter
    // than the name.
    for (std::size_t at = 0; at + kExeNameLength <= length; ++at) {
        if (at > 0 && !StartsName(text[at - 1])) continue;
        std::size_t i = 0;
        while (i < kExeNameLength && AsciiUpper(text[at + i]) == kExeName[i]) ++i;
        if (i < kExeNameLength) continue;
        std::size_t end = at + kExeNameLength;
        if (end == length || EndsName(text[end])) return true;
    }
    return false;
}

bool IsVerbixCommandValue(bool found, unsigned long type, const char* data, std::size_t stored) {
    // This comes before the scan, so a stored size larger than the limit is never used to read
    // data.
    if (!found || !data || stored > kCommandValueBytes) return false;
    if (type != kRegSz && type != kRegExpandSz) return false;
    // The text ends at its first zero or at the end of what was stored.
    const void* zero = std::memchr(data, 0, stored);
    std::size_t length = zero ? static_cast<const char*>(zero) - data : stored;
    return NamesVerbixExe(data, length);
}

bool AllFilesAssociated(const VerbState states[kFileTypeCount], bool windowsNT) {
    for (std::size_t i = 0; i < kFileTypeCount; ++i) {
        const FileType& type = kFileTypes[i];
        if (!type.tested || (type.ntOnly && !windowsNT)) continue;
        // Missing passes here: a type without a command key doesn't hold up the result.
        if (states[i] == VerbState::Elsewhere) return false;
    }
    return true;
}

std::size_t ListedTypeCount(bool windowsNT) { return windowsNT ? kFileTypeCount : kFileTypeCount - 1; }

bool FolderWithBackslash(const std::string& folder, std::size_t size, std::string* out) {
    out->clear();
    if (folder.empty()) return false;
    std::string result = folder;
    if (result.back() != '\\') result += '\\';
    // The extra one is the terminating zero: "C:\Temp" grows to 8 characters and needs a size of
    // at least 9.
    if (result.size() + 1 > size) return false;
    *out = result;
    return true;
}

bool JoinFolderAndName(const std::string& folder, const char* name, std::size_t size,
                       std::string* out) {
    out->clear();
    std::string result = folder + name;
    if (result.size() + 1 > size) return false;
    *out = result;
    return true;
}

}  // namespace shell
}  // namespace verbix
