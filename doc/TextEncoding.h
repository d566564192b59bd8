// The character encodings a text file may be in, and the pure functions that detect, decode and
// encode them, free of Windows headers. The editor's Unicode text is UTF-16 in CR LF lines.
#pragma once
#include <cstddef>
#include <string>

namespace verbix {

// A document's encoding, numbered as in the Save As dialog's "Encoding:" box. OEM translation
// is a flag of its own beside kEncodingANSI. The two UTF-16 forms always have a byte order mark;
// a file without one is never taken for UTF-16.
enum TextEncoding : int {
    kEncodingANSI = 0,
    kEncodingUTF8 = 1,
    kEncodingUTF8BOM = 2,
    kEncodingUTF16LE = 3,
    kEncodingUTF16BE = 4,
};
constexpr int kEncodingCount = 5;

// Whether the encoding is one of the Unicode forms (not ANSI).
inline bool IsUnicodeEncoding(int encoding) {
    return encoding >= kEncodingUTF8 && encoding <= kEncodingUTF16BE;
}

// Length of the byte order mark an encoding writes (0, 2 or 3), and the mark itself.
std::size_t BomLength(int encoding);
const unsigned char* BomBytes(int encoding);

// Whether the bytes start with one of the three byte order marks, whatever follows.
bool StartsWithBom(const unsigned char* data, std::size_t n);

// Whether the bytes are strictly valid UTF-8: no overlong form, no surrogate, nothing above
// U+10FFFF, no sequence cut at the end. *multiByte (when given) says whether any sequence is
// longer than one byte.
bool IsStrictUtf8(const unsigned char* data, std::size_t n, bool* multiByte = nullptr);

// Decodes UTF-8 into out, which has room for n units, while checking it strictly as above;
// false at the first invalid sequence. *units receives the number of UTF-16 units written.
// With out null it only checks and counts.
bool DecodeUtf8(const unsigned char* data, std::size_t n, char16_t* out, std::size_t* units,
                bool* multiByte);

// The encoding of a file's bytes: a byte order mark whose rest decodes, else strictly valid
// UTF-8 with at least one multi-byte sequence, else ANSI. A mark followed by bytes that do not
// decode (invalid UTF-8, an odd UTF-16 length) is ANSI: the bytes are kept as they are.
TextEncoding DetectEncoding(const unsigned char* data, std::size_t n);

// DetectEncoding and, for a Unicode encoding, DecodeToUtf16 at once (UTF-8 without a mark is
// checked and decoded in one pass; pure ASCII needs no buffer); text is empty for ANSI.
TextEncoding DetectAndDecode(const unsigned char* data, std::size_t n, std::u16string& text);

// Decodes the file's bytes in a Unicode encoding (mark included, it is skipped) into UTF-16.
// The caller has detected the encoding: UTF-8 must be strictly valid and UTF-16 of even length.
// Unpaired surrogates in UTF-16 pass through as they are.
std::u16string DecodeToUtf16(const unsigned char* data, std::size_t n, int encoding);

// Whether every UTF-16 unit of the text has a form in a Unicode encoding: UTF-8 cannot hold an
// unpaired surrogate, UTF-16 holds everything.
bool CanEncodeUnicode(const char16_t* text, std::size_t n, int encoding);

// The text's bytes in a Unicode encoding, its byte order mark first when it has one. An
// unpaired surrogate, which UTF-8 cannot hold, is written as U+FFFD (callers ask first).
std::string EncodeFromUtf16(const char16_t* text, std::size_t n, int encoding);

// Line ends of UTF-16 text, under the same rules as for bytes (LineEndLogic.h): the loading
// direction turns each lone CR or LF into CR LF and reports the format of the last lone one
// (0 when there is none); the saving direction writes each CR (and the LF after it) as the
// format's line end.
std::u16string ToEditorLines(const char16_t* text, std::size_t n, int* format);
std::u16string FromEditorLines(const char16_t* text, std::size_t n, int format);

// Whether a decoded text receives the ".LOG" time stamp: at least 5 characters, the first four
// ".LOG" exactly.
bool HasLogPrefix(const char16_t* text, std::size_t n);

// The status pane's name of an encoding: "ANSI", "OEM", "UTF-8", "UTF-8 BOM", "UTF-16 LE",
// "UTF-16 BE".
const char* EncodingName(int encoding, bool oem);

}  // namespace verbix
