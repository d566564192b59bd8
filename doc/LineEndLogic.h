// Line-end and character-set conversion between files on disk and the editor's text, free of
// Windows headers. The editor always holds CR LF text; files may end their lines in CR LF (PC),
// LF (Unix / Amiga) or CR (Macintosh).
#pragma once
#include <cstddef>
#include <string>

namespace verbix {

// Line-end formats, numbered as everywhere in the program.
enum LineEndFormat : int { kFormatPC = 0, kFormatUnix = 1, kFormatMac = 2 };

// A one-byte character-set translation: table[b] is what byte b becomes. Null means none.
using ByteTable = const unsigned char*;

// Where a conversion to editor text stands between two calls of ToEditorTextChunk.
struct ToEditorState {
    std::size_t pos = 0;     // next source byte to convert
    int format = kFormatPC;  // format of the last lone line end met so far
};

// Converts source bytes from st.pos on into editor text in out (capacity cap), and returns the
// number of bytes written. A CR or an LF that has no LF or CR respectively beside it becomes
// CR LF and sets st.format to 2 or 1; everything else passes unchanged. Stops when the source
// is done or fewer than 2 bytes of room are left. Every byte written goes through table.
std::size_t ToEditorTextChunk(const unsigned char* src, std::size_t n, ToEditorState& st,
                              ByteTable table, unsigned char* out, std::size_t cap);

// Converts editor text from *pos on into the given line-end format in out (capacity cap), and
// returns the number of bytes written. Format 1 writes each CR as LF, format 2 as CR, and an LF
// right after such a CR is dropped; format 0 copies. Never writes more bytes than it reads.
std::size_t FromEditorTextChunk(const unsigned char* src, std::size_t n, int format,
                                std::size_t* pos, ByteTable table, unsigned char* out,
                                std::size_t cap);

// Size of the buffer the streaming forms below convert through.
constexpr std::size_t kConvertBufferSize = 64 * 1024;

// Converts a whole source to editor text, handing the output to sink(const unsigned char*,
// size_t) -> bool in pieces. Returns false as soon as the sink does; *format receives the
// format of the last lone line end (0 when there is none).
template <class Sink>
bool StreamToEditorText(const unsigned char* src, std::size_t n, ByteTable table, int* format,
                        Sink&& sink) {
    unsigned char buf[kConvertBufferSize];
    ToEditorState st;
    while (st.pos < n) {
        std::size_t len = ToEditorTextChunk(src, n, st, table, buf, sizeof buf);
        if (!sink(static_cast<const unsigned char*>(buf), len)) return false;
    }
    *format = st.format;
    return true;
}

// Converts a whole editor text into the given format, handing the output to the sink in pieces.
template <class Sink>
bool StreamFromEditorText(const unsigned char* src, std::size_t n, int format, ByteTable table,
                          Sink&& sink) {
    unsigned char buf[kConvertBufferSize];
    std::size_t pos = 0;
    while (pos < n) {
        std::size_t len = FromEditorTextChunk(src, n, format, &pos, table, buf, sizeof buf);
        if (!sink(static_cast<const unsigned char*>(buf), len)) return false;
    }
    return true;
}

// Whole-buffer forms of the two conversions.
std::string ToEditorText(const std::string& src, ByteTable table = nullptr, int* format = nullptr);
std::string FromEditorText(const std::string& src, int format, ByteTable table = nullptr);

// Whether a file receives the ".LOG" time stamp: at least 5 bytes, the first four ".LOG" exactly.
bool HasLogPrefix(const unsigned char* data, std::size_t n);

// Whether the bytes hold a zero byte, which the editing control cannot keep.
bool ContainsNul(const unsigned char* data, std::size_t n);

}  // namespace verbix
