#include "doc/TextEncoding.h"

#include <cstdint>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace verbix {

namespace {

const unsigned char kBomUtf8[] = {0xEF, 0xBB, 0xBF};
const unsigned char kBomUtf16LE[] = {0xFF, 0xFE};
const unsigned char kBomUtf16BE[] = {0xFE, 0xFF};

constexpr char16_t CR = u'\r';
constexpr char16_t LF = u'\n';

// Bit k set when byte k of the 16 (or 8) bytes at s is not ASCII; the lowest set bit is exact.
#ifdef __SSE2__
constexpr std::size_t kAsciiBlock = 16;
inline unsigned NonAscii(const unsigned char* s) {
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s))));
}
// Widens 16 ASCII bytes into 16 UTF-16 units.
inline void WidenBlock(const unsigned char* s, char16_t* out) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    const __m128i zero = _mm_setzero_si128();
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(v, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8), _mm_unpackhi_epi8(v, zero));
}
#else
constexpr std::size_t kAsciiBlock = 8;
inline unsigned NonAscii(const unsigned char* s) {
    std::uint64_t w;
    std::memcpy(&w, s, 8);
    w &= 0x8080808080808080ull;
    return w ? 1u << (__builtin_ctzll(w) / 8) : 0;
}
inline void WidenBlock(const unsigned char* s, char16_t* out) {
    for (std::size_t k = 0; k < kAsciiBlock; ++k) out[k] = s[k];
}
#endif

// Length of the strictly valid UTF-8 sequence that starts at s[i] with a lead byte of 0x80 or
// more, or 0 when it is not valid (overlong, surrogate, above U+10FFFF, cut short).
inline std::size_t SequenceLength(const unsigned char* s, std::size_t i, std::size_t n) {
    const unsigned char c = s[i];
    auto cont = [&](std::size_t k) { return i + k < n && (s[i + k] & 0xC0) == 0x80; };
    if (c >= 0xC2 && c <= 0xDF) return cont(1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        if (!cont(1) || !cont(2)) return 0;
        const unsigned char d = s[i + 1];
        if (c == 0xE0 && d < 0xA0) return 0;  // overlong
        if (c == 0xED && d > 0x9F) return 0;  // a surrogate
        return 3;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (!cont(1) || !cont(2) || !cont(3)) return 0;
        const unsigned char d = s[i + 1];
        if (c == 0xF0 && d < 0x90) return 0;  // overlong
        if (c == 0xF4 && d > 0x8F) return 0;  // above U+10FFFF
        return 4;
    }
    return 0;  // a continuation byte, an overlong lead (C0, C1) or F5 and above
}

inline bool IsHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
inline bool IsLowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

}  // namespace

std::size_t BomLength(int encoding) {
    switch (encoding) {
    case kEncodingUTF8BOM: return sizeof kBomUtf8;
    case kEncodingUTF16LE:
    case kEncodingUTF16BE: return 2;
    default: return 0;
    }
}

const unsigned char* BomBytes(int encoding) {
    switch (encoding) {
    case kEncodingUTF8BOM: return kBomUtf8;
    case kEncodingUTF16LE: return kBomUtf16LE;
    case kEncodingUTF16BE: return kBomUtf16BE;
    default: return nullptr;
    }
}

bool StartsWithBom(const unsigned char* data, std::size_t n) {
    return (n >= 3 && std::memcmp(data, kBomUtf8, 3) == 0) ||
           (n >= 2 && (std::memcmp(data, kBomUtf16LE, 2) == 0 || std::memcmp(data, kBomUtf16BE, 2) == 0));
}

// Runs of ASCII are widened a block at a time, and a block with other
// bytes in it is widened up to the first of them.
bool DecodeUtf8(const unsigned char* s, std::size_t n, char16_t* out, std::size_t* units, bool* multiByte) {
    std::size_t i = 0, o = 0;
    bool multi = false;
    while (i < n) {
        if (i + kAsciiBlock <= n) {
            const unsigned m = NonAscii(s + i);
            if (out) WidenBlock(s + i, out + o);
            const std::size_t run = m ? static_cast<std::size_t>(__builtin_ctz(m)) : kAsciiBlock;
            i += run;
            o += run;
            if (!m) continue;
        } else if (s[i] < 0x80) {
            if (out) out[o] = s[i];
            ++i;
            ++o;
            continue;
        }
        const std::size_t len = SequenceLength(s, i, n);
        if (len == 0) return false;
        multi = true;
        const unsigned char c = s[i];
        if (!out) {
            o += len == 4 ? 2 : 1;
        } else if (len == 2) {
            out[o++] = static_cast<char16_t>(((c & 0x1F) << 6) | (s[i + 1] & 0x3F));
        } else if (len == 3) {
            out[o++] = static_cast<char16_t>(((c & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) |
                                             (s[i + 2] & 0x3F));
        } else {
            const std::uint32_t cp = ((c & 0x07u) << 18) | ((s[i + 1] & 0x3Fu) << 12) |
                                     ((s[i + 2] & 0x3Fu) << 6) | (s[i + 3] & 0x3Fu);
            out[o++] = static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            out[o++] = static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        }
        i += len;
    }
    if (units) *units = o;
    if (multiByte) *multiByte = multi;
    return true;
}

bool IsStrictUtf8(const unsigned char* s, std::size_t n, bool* multiByte) {
    return DecodeUtf8(s, n, nullptr, nullptr, multiByte);
}

TextEncoding DetectAndDecode(const unsigned char* data, std::size_t n, std::u16string& text) {
    text.clear();
    if (StartsWithBom(data, n)) {
        const TextEncoding encoding = DetectEncoding(data, n);
        if (encoding != kEncodingANSI) text = DecodeToUtf16(data, n, encoding);
        return encoding;
    }
    // Pure ASCII is ANSI without a buffer; anything else is checked and decoded in one pass.
    std::size_t i = 0;
    while (i + kAsciiBlock <= n && !NonAscii(data + i)) i += kAsciiBlock;
    while (i < n && data[i] < 0x80) ++i;
    if (i == n) return kEncodingANSI;
    text.resize(n + kAsciiBlock);
    std::size_t units = 0;
    bool multi = false;
    if (!DecodeUtf8(data, n, &text[0], &units, &multi) || !multi) {
        text.clear();
        return kEncodingANSI;
    }
    text.resize(units);
    return kEncodingUTF8;
}

TextEncoding DetectEncoding(const unsigned char* data, std::size_t n) {
    if (n >= 3 && std::memcmp(data, kBomUtf8, 3) == 0)
        return IsStrictUtf8(data + 3, n - 3) ? kEncodingUTF8BOM : kEncodingANSI;
    if (n >= 2 && std::memcmp(data, kBomUtf16LE, 2) == 0)
        return n % 2 == 0 ? kEncodingUTF16LE : kEncodingANSI;
    if (n >= 2 && std::memcmp(data, kBomUtf16BE, 2) == 0)
        return n % 2 == 0 ? kEncodingUTF16BE : kEncodingANSI;
    bool multi = false;
    return IsStrictUtf8(data, n, &multi) && multi ? kEncodingUTF8 : kEncodingANSI;
}

std::u16string DecodeToUtf16(const unsigned char* data, std::size_t n, int encoding) {
    const std::size_t bom = BomLength(encoding);
    if (n < bom) return {};
    data += bom;
    n -= bom;
    std::u16string out;
    if (encoding == kEncodingUTF8 || encoding == kEncodingUTF8BOM) {
        out.resize(n + kAsciiBlock);  // never more units than bytes, and room for a last block
        std::size_t units = 0;
        if (!DecodeUtf8(data, n, &out[0], &units, nullptr)) units = 0;
        out.resize(units);
    } else if (encoding == kEncodingUTF16LE || encoding == kEncodingUTF16BE) {
        const std::size_t units = n / 2;
        out.resize(units);
        const int hi = encoding == kEncodingUTF16LE ? 1 : 0;
        for (std::size_t k = 0; k < units; ++k)
            out[k] = static_cast<char16_t>((data[2 * k + hi] << 8) | data[2 * k + 1 - hi]);
    }
    return out;
}

bool CanEncodeUnicode(const char16_t* t, std::size_t n, int encoding) {
    if (encoding != kEncodingUTF8 && encoding != kEncodingUTF8BOM) return IsUnicodeEncoding(encoding);
    for (std::size_t i = 0; i < n; ++i) {
        if (IsHighSurrogate(t[i]) && i + 1 < n && IsLowSurrogate(t[i + 1])) {
            ++i;
        } else if (IsHighSurrogate(t[i]) || IsLowSurrogate(t[i])) {
            return false;
        }
    }
    return true;
}

std::string EncodeFromUtf16(const char16_t* t, std::size_t n, int encoding) {
    std::string out;
    if (const unsigned char* bom = BomBytes(encoding)) out.assign(reinterpret_cast<const char*>(bom), BomLength(encoding));
    if (encoding == kEncodingUTF16LE || encoding == kEncodingUTF16BE) {
        const std::size_t start = out.size();
        out.resize(start + 2 * n);
        const int hi = encoding == kEncodingUTF16LE ? 1 : 0;
        for (std::size_t k = 0; k < n; ++k) {
            out[start + 2 * k + hi] = static_cast<char>(t[k] >> 8);
            out[start + 2 * k + 1 - hi] = static_cast<char>(t[k] & 0xFF);
        }
        return out;
    }
    if (encoding != kEncodingUTF8 && encoding != kEncodingUTF8BOM) return out;
    out.reserve(out.size() + n + n / 2);
    for (std::size_t i = 0; i < n; ++i) {
        std::uint32_t cp = t[i];
        if (cp < 0x80) {
            out += static_cast<char>(cp);
            continue;
        }
        if (IsHighSurrogate(t[i]) && i + 1 < n && IsLowSurrogate(t[i + 1])) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (t[i + 1] - 0xDC00u);
            ++i;
        } else if (IsHighSurrogate(t[i]) || IsLowSurrogate(t[i])) {
            cp = 0xFFFD;
        }
        if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        }
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

// The same decisions as the byte conversion: a CR or an LF with no LF or CR beside it is lone.
std::u16string ToEditorLines(const char16_t* t, std::size_t n, int* format) {
    std::u16string out;
    out.reserve(n + n / 16);
    int fmt = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t c = t[i];
        if (c != CR && c != LF) {
            out += c;
            continue;
        }
        const char16_t p = i > 0 ? t[i - 1] : 0, q = i + 1 < n ? t[i + 1] : 0;
        if ((c == CR && q == LF) || (c == LF && q == CR)) {
            out += c;
            out += q;
            ++i;
        } else if ((c == CR && p != LF) || (c == LF && p != CR)) {
            out += CR;
            out += LF;
            fmt = c == CR ? 2 : 1;
        } else {
            out += c;
        }
    }
    if (format) *format = fmt;
    return out;
}

std::u16string FromEditorLines(const char16_t* t, std::size_t n, int format) {
    if (format != 1 && format != 2) return std::u16string(t, n);
    std::u16string out;
    out.reserve(n);
    const char16_t eol = format == 1 ? LF : CR;
    for (std::size_t i = 0; i < n; ++i) {
        if (t[i] != CR) {
            out += t[i];
            continue;
        }
        out += eol;
        if (i + 1 < n && t[i + 1] == LF) ++i;
    }
    return out;
}

bool HasLogPrefix(const char16_t* t, std::size_t n) {
    return n >= 5 && t[0] == u'.' && t[1] == u'L' && t[2] == u'O' && t[3] == u'G';
}

const char* EncodingName(int encoding, bool oem) {
    switch (encoding) {
    case kEncodingUTF8: return "UTF-8";
    case kEncodingUTF8BOM: return "UTF-8 BOM";
    case kEncodingUTF16LE: return "UTF-16 LE";
    case kEncodingUTF16BE: return "UTF-16 BE";
    default: return oem ? "OEM" : "ANSI";
    }
}

}  // namespace verbix
