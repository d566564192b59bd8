#include "doc/LineEndLogic.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace verbix {

namespace {

constexpr unsigned char CR = 0x0D;
constexpr unsigned char LF = 0x0A;

// Width of the blocks that the scanners below test at once.
#ifdef __SSE2__
constexpr std::size_t kBlock = 16;
#else
constexpr std::size_t kBlock = 8;
#endif

// Bit k set when byte k of the block at s is a (or b); the lowest set bit is always exact.
inline unsigned BlockMatch(const unsigned char* s, unsigned char a, unsigned char b) {
#ifdef __SSE2__
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    __m128i m = _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(a))),
                             _mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(b))));
    return static_cast<unsigned>(_mm_movemask_epi8(m));
#else
    // The zero-byte trick on a little-endian word: above a true match it may flag more
    // bytes, but the lowest flag is exact, and only that one is used.
    std::uint64_t w;
    std::memcpy(&w, s, 8);
    const std::uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
    std::uint64_t xa = w ^ (ones * a);
    std::uint64_t z = (xa - ones) & ~xa & highs;
    if (b != a) {
        std::uint64_t xb = w ^ (ones * b);
        z |= (xb - ones) & ~xb & highs;
    }
    if (!z) return 0;
    return 1u << (__builtin_ctzll(z) / 8);
#endif
}

// Copies one whole block; the caller has room for it even where it keeps fewer bytes.
inline void CopyBlock(unsigned char* out, const unsigned char* in) { std::memcpy(out, in, kBlock); }

// Index of the first a or b in [from, to), or to when there is none.
std::size_t FindEither(const unsigned char* s, std::size_t from, std::size_t to, unsigned char a,
                       unsigned char b) {
    std::size_t i = from;
    while (i + kBlock <= to) {
        if (unsigned m = BlockMatch(s + i, a, b)) return i + __builtin_ctz(m);
        i += kBlock;
    }
    while (i < to && s[i] != a && s[i] != b) ++i;
    return i;
}

// Copies len bytes, translating each through table when there is one.
inline void CopyRun(unsigned char* out, const unsigned char* in, std::size_t len, ByteTable table) {
    if (!table) {
        if (len) std::memcpy(out, in, len);
        return;
    }
    for (std::size_t k = 0; k < len; ++k) out[k] = table[in[k]];
}

inline unsigned char Tr(unsigned char c, ByteTable table) { return table ? table[c] : c; }

// Copies the bytes of src from i up to the first a or b, or up to limit, into out, and
// returns where it stopped. Whole blocks are copied (translated) and the first match ends the
// run; bytes past it that land in out are overwritten by the caller.
inline std::size_t CopyUntil(const unsigned char* src, std::size_t i, std::size_t limit,
                             unsigned char a, unsigned char b, ByteTable table,
                             unsigned char* out) {
    std::size_t j = i;
    while (j + kBlock <= limit) {
        unsigned m = BlockMatch(src + j, a, b);
        if (table) {
            for (std::size_t k = 0; k < kBlock; ++k) out[j - i + k] = table[src[j + k]];
        } else {
            CopyBlock(out + (j - i), src + j);
        }
        if (m) return j + static_cast<std::size_t>(__builtin_ctz(m));
        j += kBlock;
    }
    std::size_t k = FindEither(src, j, limit, a, b);
    CopyRun(out + (j - i), src + j, k - j, table);
    return k;
}

}  // namespace

// Loading direction: runs without line-end bytes are block-copied; each CR or LF is decided
// by its neighbours in the source (a missing neighbour counts as 0, which is neither).
std::size_t ToEditorTextChunk(const unsigned char* src, std::size_t n, ToEditorState& st,
                              ByteTable table, unsigned char* out, std::size_t cap) {
    std::size_t i = st.pos, o = 0;
    while (i < n && cap - o >= 2) {
        // Room for the run plus one byte that may expand to two.
        std::size_t limit = i + std::min(n - i, cap - o - 2);
        std::size_t j = CopyUntil(src, i, limit, CR, LF, table, out + o);
        o += j - i;
        i = j;
        if (i == n) break;
        unsigned char c = src[i];
        unsigned char p = i > 0 ? src[i - 1] : 0;
        unsigned char q = i + 1 < n ? src[i + 1] : 0;
        if ((c == CR && q == LF) || (c == LF && q == CR)) {
            // A CR LF or LF CR pair: neither byte is a lone line end.
            out[o++] = Tr(c, table);
            out[o++] = Tr(q, table);
            i += 2;
        } else if ((c == CR && p != LF) || (c == LF && p != CR)) {
            out[o++] = Tr(CR, table);
            out[o++] = Tr(LF, table);
            st.format = c == CR ? kFormatMac : kFormatUnix;
            ++i;
        } else {
            // The second byte of a pair begun in an earlier call, or the byte at the room limit.
            out[o++] = Tr(c, table);
            ++i;
        }
    }
    st.pos = i;
    return o;
}

// Saving direction: PC text is copied; otherwise each CR becomes the format's line end and an
// LF that follows it, the rest of the editor's CR LF pair, is dropped. A CR followed by
// anything else (or by nothing) keeps the byte after it.
std::size_t FromEditorTextChunk(const unsigned char* src, std::size_t n, int format,
                                std::size_t* pos, ByteTable table, unsigned char* out,
                                std::size_t cap) {
    std::size_t i = *pos, o = 0;
    if (format != kFormatUnix && format != kFormatMac) {
        std::size_t len = std::min(n - i, cap);
        CopyRun(out, src + i, len, table);
        *pos = i + len;
        return len;
    }
    const unsigned char eol = Tr(format == kFormatUnix ? LF : CR, table);
    while (i < n && o < cap) {
        std::size_t j = CopyUntil(src, i, i + std::min(n - i, cap - o), CR, CR, table, out + o);
        o += j - i;
        i = j;
        if (i == n || o == cap) break;
        out[o++] = eol;
        i += (i + 1 < n && src[i + 1] == LF) ? 2 : 1;
    }
    *pos = i;
    return o;
}

// Whole-buffer loading conversion, into a string grown as needed.
std::string ToEditorText(const std::string& src, ByteTable table, int* format) {
    std::string out;
    const auto* s = reinterpret_cast<const unsigned char*>(src.data());
    int fmt = kFormatPC;
    StreamToEditorText(s, src.size(), table, &fmt, [&](const unsigned char* p, std::size_t len) {
        out.append(reinterpret_cast<const char*>(p), len);
        return true;
    });
    if (format) *format = fmt;
    return out;
}

// Whole-buffer saving conversion.
std::string FromEditorText(const std::string& src, int format, ByteTable table) {
    std::string out;
    const auto* s = reinterpret_cast<const unsigned char*>(src.data());
    StreamFromEditorText(s, src.size(), format, table, [&](const unsigned char* p, std::size_t len) {
        out.append(reinterpret_cast<const char*>(p), len);
        return true;
    });
    return out;
}

bool HasLogPrefix(const unsigned char* data, std::size_t n) {
    return n >= 5 && std::memcmp(data, ".LOG", 4) == 0;
}

bool ContainsNul(const unsigned char* data, std::size_t n) {
    return n != 0 && std::memchr(data, 0, n) != nullptr;
}

}  // namespace verbix
