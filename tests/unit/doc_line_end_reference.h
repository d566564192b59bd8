// The two line-end rules written out one byte at a time, and a check of the fast chunked
// conversions against them on random text; shared by the native and the Windows builds, which
// scan in blocks of different widths.
#pragma once
#include "doc/LineEndLogic.h"

#include <random>
#include <string>
#include <vector>

namespace doc_test {

// The loading rule, byte by byte.
inline std::string NaiveToEditor(const std::string& s, int* format) {
    std::string out;
    *format = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char c = s[i], p = i ? s[i - 1] : 0, q = i + 1 < s.size() ? s[i + 1] : 0;
        if (c == '\r' && p != '\n' && q != '\n') {
            out += "\r\n";
            *format = 2;
        } else if (c == '\n' && p != '\r' && q != '\r') {
            out += "\r\n";
            *format = 1;
        } else {
            out += c;
        }
    }
    return out;
}

// The saving rule, byte by byte.
inline std::string NaiveFromEditor(const std::string& s, int format) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r' && (format == 1 || format == 2)) {
            out += format == 1 ? '\n' : '\r';
            if (i + 1 < s.size() && s[i + 1] == '\n') ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

// Runs both conversions over random texts rich in CR, LF and zero bytes, with output buffers
// from the smallest allowed to larger than a scan block; returns the first disagreement with
// the byte-by-byte rules, or an empty string.
inline std::string CheckChunkedAgainstNaive(unsigned seed, int rounds) {
    static const char alphabet[] = {'\r', '\n', '\r', '\n', 'a', 'b', '\0', '\x81'};
    std::mt19937 rng(seed);
    for (int round = 0; round < rounds; ++round) {
        std::string src(rng() % 200, ' ');
        for (auto& c : src) c = alphabet[rng() % sizeof alphabet];
        const auto* s = reinterpret_cast<const unsigned char*>(src.data());
        int expectFormat;
        std::string expect = NaiveToEditor(src, &expectFormat);
        for (std::size_t cap : {2u, 3u, 7u, 17u, 64u}) {
            std::string got;
            verbix::ToEditorState st;
            std::vector<unsigned char> buf(cap);
            while (st.pos < src.size()) {
                std::size_t len =
                    verbix::ToEditorTextChunk(s, src.size(), st, nullptr, buf.data(), cap);
                got.append(reinterpret_cast<char*>(buf.data()), len);
            }
            if (got != expect || st.format != expectFormat)
                return "load, round " + std::to_string(round) + ", cap " + std::to_string(cap);
            for (int format : {0, 1, 2}) {
                std::string file;
                std::size_t pos = 0;
                while (pos < src.size()) {
                    std::size_t len = verbix::FromEditorTextChunk(s, src.size(), format, &pos,
                                                                  nullptr, buf.data(), cap);
                    file.append(reinterpret_cast<char*>(buf.data()), len);
                }
                if (file != NaiveFromEditor(src, format))
                    return "save, round " + std::to_string(round) + ", cap " +
                           std::to_string(cap) + ", format " + std::to_string(format);
            }
        }
    }
    return std::string();
}

}  // namespace doc_test
