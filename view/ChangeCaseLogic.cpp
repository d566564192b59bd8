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
// UTF-16 text has no lead bytes; only units below 0x80 are ASCII letters.
bool StartsDoubleByte(const char16_t*, std::size_t, std::size_t, IsLeadByteFn) { return false; }
bool IsUpper(char16_t c) { return c >= u'A' && c <= u'Z'; }
bool IsLower(char16_t c) { return c >= u'a' && c <= u'z'; }
char16_t ToUpper(char16_t c) { return IsLower(c) ? char16_t(c - u'a' + u'A') : c; }
char16_t ToLower(char16_t c) { return IsUpper(c) ? char16_t(c - u'A' + u'a') : c; }
bool IsWhite(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }
unsigned char Unit(char c) { return static_cast<unsigned char>(c); }
char16_t Unit(char16_t c) { return c; }

template <class C>
void ToggleCaseOf(C* text, std::size_t length, IsLeadByteFn isLeadByte) {
    for (std::size_t i = 0; i < length; ++i) {
        if (StartsDoubleByte(text, length, i, isLeadByte)) {
            ++i;  // the trail byte may look like an ASCII letter: leave the pair alone
            continue;
        }
        const auto c = Unit(text[i]);
        if (IsUpper(c)) {
            text[i] = ToLower(text[i]);
        } else if (IsLower(c)) {
            text[i] = ToUpper(text[i]);
        }
    }
}

template <class C>
void CapitalizeOf(C* text, std::size_t length, IsLeadByteFn isLeadByte) {
    bool afterWhite = true;  // the first character of the selection always starts a word
    for (std::size_t i = 0; i < length; ++i) {
        if (StartsDoubleByte(text, length, i, isLeadByte)) {
            ++i;
            afterWhite = false;
            continue;
        }
        const auto c = Unit(text[i]);
        const bool white = IsWhite(c);
        if (afterWhite && !white) {
            text[i] = ToUpper(text[i]);
        } else {
            text[i] = ToLower(text[i]);
        }
        afterWhite = white;
    }
}

template <class C>
std::basic_string<C> NormalizeLineEndsOf(const C* text, std::size_t length) {
    std::basic_string<C> out;
    out.reserve(length + length / 16 + 2);
    for (std::size_t i = 0; i < length; ++i) {
        const C c = text[i];
        if ((c == C(kCR) && (i + 1 >= length || text[i + 1] != C(kLF))) ||
            (c == C(kLF) && (i == 0 || text[i - 1] != C(kCR)))) {
            out += C(kCR);
            out += C(kLF);
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

void ToggleCase(char* text, std::size_t length, IsLeadByteFn isLeadByte) { ToggleCaseOf(text, length, isLeadByte); }
void ToggleCase(char16_t* text, std::size_t length) { ToggleCaseOf(text, length, nullptr); }
void Capitalize(char* text, std::size_t length, IsLeadByteFn isLeadByte) { CapitalizeOf(text, length, isLeadByte); }
void Capitalize(char16_t* text, std::size_t length) { CapitalizeOf(text, length, nullptr); }

void ToggleCase(std::string& text, IsLeadByteFn isLeadByte) {
    ToggleCase(text.empty() ? nullptr : &text[0], text.size(), isLeadByte);
}

void Capitalize(std::string& text, IsLeadByteFn isLeadByte) {
    Capitalize(text.empty() ? nullptr : &text[0], text.size(), isLeadByte);
}

std::string NormalizeLineEnds(const char* text, std::size_t length) { return NormalizeLineEndsOf(text, length); }
std::u16string NormalizeLineEnds(const char16_t* text, std::size_t length) {
    return NormalizeLineEndsOf(text, length);
}

std::string NormalizeLineEnds(const std::string& text) {
    return NormalizeLineEnds(text.data(), text.size());
}

}  // namespace verbix
