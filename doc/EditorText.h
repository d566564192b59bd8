// The editing control's side of Unicode text: whether a control class streams UTF-16, the
// exact conversions between UTF-16 and the system's ANSI code page, and the control's length
// counted in the same units as the text streamed into it.
#pragma once
#include <windows.h>

#include <string>

namespace verbix {

// Whether controls of the window class stream UTF-16 text (SF_TEXT | SF_UNICODE) in and back
// out unchanged. Found out once per process for each class, by streaming characters that no
// ANSI code page holds into a hidden control and reading them back.
bool ControlTakesUnicode(HWND control);

// The text in the system's ANSI code page; false when a character has no exact form there
// (no best fit, no default character).
bool ToAnsiExactly(const std::u16string& text, std::string& ansi);
// The text in the ANSI code page with the system's best fit for characters without a form.
std::string ToAnsiBestFit(const std::u16string& text);
// ANSI bytes as UTF-16; false when they do not come back byte for byte.
bool FromAnsiExactly(const unsigned char* data, std::size_t n, std::u16string& text);
// ANSI bytes as UTF-16, however they decode.
std::u16string FromAnsi(const unsigned char* data, std::size_t n);

// The control's text length with CR LF line ends: UTF-16 units when unicode is set, else
// bytes in the ANSI code page (so that double-byte text counts as it was streamed in).
ULONGLONG ControlTextLength(HWND control, bool unicode);

// Free address space of this process (GlobalMemoryStatusEx where the system has it).
ULONGLONG AvailableAddressSpace();

// Bytes of address space a byte of text takes in controls of the window's class: measured
// once per process for each class, by streaming kMeasureSampleBytes of text into a hidden
// control and reading the change of the free address space; 0 when the change showed nothing.
ULONGLONG MeasuredControlBytesPerTextByte(HWND control);

// The control's selection as UTF-16, and its replacement by UTF-16 text as one step the
// control can undo. For controls that take Unicode (ControlTakesUnicode).
std::u16string SelectedText(HWND control);
void ReplaceSelection(HWND control, const std::u16string& text);

}  // namespace verbix
