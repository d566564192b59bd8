// Toggle case, Capitalize and the line-end normaliser on byte buffers.
#include "view/ChangeCaseLogic.h"

namespace verbix {

namespace {

constexpr char kCR = '\r';
constexpr char kLF = '\n';

// ASCII letter tests and mappings; no other byte is ever changed.
bool IsUpper(unsigned char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(unsigned char c) { return c >= 'a' && c <= 'z'; }
char ToUpper(char c) { return IsLower(static_cast<unsigned char>(c)) ? char(c - 'a' + 'A') : c; }
char ToLower(char c) { return IsUpper(static_cast<unsigned char>(c)) ? char(c - 'A' + 'a') : c; }

// The white space of the case commands: space, tab, LF, VT, FF and CR.
bool IsWhite(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Whether position i starts a double-byte character whose trail byte is inside the buffer.
bool StartsDoubleByte(const char* text, std::size_t length, std::size_t i, IsLeadByteFn isLead) {
    return isLead != nullptr && i + 1 < length && isLead(static_cast<unsigned char>(text[i]));
}

}  // namespace

void ToggleCase(char* text, std::size_t length, IsLeadByteFn isLeadByte) {
    for (std::size_t i = 0; i < length; ++i) {
        if (StartsDoubleByte(text, length, i, isLeadByte)) {
            ++i;  // the trail byte may look like an ASCII letter: leave the pair alone
            continue;
        }
        const auto c = static_cast<unsigned char>(text[i]);
        if (IsUpper(c)) {
            text[i] = ToLower(text[i]);
        } else if (IsLower(c)) {
            text[i] = ToUpper(text[i]);
        }
    }
}

void ToggleCase(std::string& text, IsLeadByteFn isLeadByte) {
    ToggleCase(text.empty() ? nullptr : &text[0], text.size(), isLeadByte);
}

void Capitalize(char* text, std::size_t length, IsLeadByteFn isLeadByte) {
    bool afterWhite = true;  // the first character of the selection always starts a word
    for (std::size_t i = 0; i < length; ++i) {
        if (StartsDoubleByte(text, length, i, isLeadByte)) {
            ++i;
            afterWhite = false;
            continue;
        }
        const auto c = static_cast<unsigned char>(text[i]);
        const bool white = IsWhite(c);
        if (afterWhite && !white) {
            text[i] = ToUpper(text[i]);
        } else {
            text[i] = ToLower(text[i]);
        }
        afterWhite = white;
    }
}

void Capitalize(std::string& text, IsLeadByteFn isLeadByte) {
    Capitalize(text.empty() ? nullptr : &text[0], text.size(), isLeadByte);
}

std::string NormalizeLineEnds(const char* text, std::size_t length) {
    std::string out;
    out.reserve(length + length / 16 + 2);
    for (std::size_t i = 0; i < length; ++i) {
        const char c = text[i];
        if (c == kCR && (i + 1 >= length || text[i + 1] != kLF)) {
            out += "\r\n";
        } else if (c == kLF && (i == 0 || text[i - 1] != kCR)) {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

std::string NormalizeLineEnds(const std::string& text) {
    return NormalizeLineEnds(text.data(), text.size());
}

}  // namespace verbix
