// Byte-buffer logic of the view's case commands and of the line-end normaliser that Copy and
// Append to Clipboard use. Free of Windows headers.
//
// Lower and Upper are not here: they go through CString::MakeLower and MakeUpper, the system's
// multibyte-aware case mapping of the ANSI code page (accented letters and double-byte
// characters included), which only the system can do for every code page.
#pragma once
#include <cstddef>
#include <string>

namespace verbix {

// Whether a byte starts a double-byte character in the text's code page. The Windows side
// passes a wrapper of IsDBCSLeadByte; null means a single-byte code page.
using IsLeadByteFn = bool (*)(unsigned char);

// Toggle case: every ASCII letter swaps its case; digits, punctuation, control characters,
// bytes 0x80 to 0xFF and both bytes of each double-byte character stay as they are.
void ToggleCase(char* text, std::size_t length, IsLeadByteFn isLeadByte = nullptr);
void ToggleCase(std::string& text, IsLeadByteFn isLeadByte = nullptr);
// The same on UTF-16 text: only ASCII letters change, every other unit stays.
void ToggleCase(char16_t* text, std::size_t length);

// Capitalize: the first character and every character that follows white space (and is not
// white space itself) become upper case, every other ASCII letter lower case. Only ASCII letters
// change; a double-byte character is left whole and counts as a character that is not white
// space. So "x-ray o'neil" becomes "X-ray O'neil".
void Capitalize(char* text, std::size_t length, IsLeadByteFn isLeadByte = nullptr);
void Capitalize(std::string& text, IsLeadByteFn isLeadByte = nullptr);
void Capitalize(char16_t* text, std::size_t length);

// The text with every line end as CR LF: a CR without an LF after it and an LF without a CR
// before it each become CR LF; existing CR LF pairs are copied as they are. The result is at
// most twice as long as the input.
std::string NormalizeLineEnds(const char* text, std::size_t length);
std::string NormalizeLineEnds(const std::string& text);
std::u16string NormalizeLineEnds(const char16_t* text, std::size_t length);

}  // namespace verbix
