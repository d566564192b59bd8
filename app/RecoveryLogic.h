// Recovery copies of unsaved documents, the parts that need no window and no system call: the
// copy's record format, the names of copies and of their temporary files (which carry the
// writing process's identity), and when a copy is due.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace verbix {
namespace recovery {

// The process that wrote a copy: its id and its creation time (100-ns units), so that a later
// process given the same id is not taken for it.
struct ProcessIdentity {
    std::uint32_t id = 0;
    std::uint64_t created = 0;
    bool operator==(const ProcessIdentity& o) const { return id == o.id && created == o.created; }
};

// What a copy records beside the text.
struct Record {
    std::string path;      // full path of the document's file, empty for an untitled one
    std::string title;     // the title it showed
    std::string encoding;  // the document's character set by name ("ANSI", "OEM")
    int format = 0;        // line-end format (kFormatPC, kFormatUnix, kFormatMac)
    bool oem = false;      // OEM translation of the document
    long selStart = 0, selEnd = 0;
    long firstLine = 0;    // first visible line
    bool stamped = false;  // the file's write time and size below are known
    std::uint64_t fileTime = 0;
    std::uint64_t fileSize = 0;
    ProcessIdentity writer;
    std::string text;      // the editor's text (CR LF line ends)
};

// A copy's whole file: a header of "name=value" lines, an empty line, the text, then a
// trailer line with the text's length and check sum.
std::string EncodeRecord(const Record& record);

enum class DecodeResult {
    Whole,    // header, text and trailer agree
    Damaged,  // the header is sound but the text is cut short or does not match its sum;
              // record.text holds what could be read
    Unreadable,  // not a copy, or its header is broken: nothing can be offered
};
DecodeResult DecodeRecord(const char* data, std::size_t size, Record& record);

// File names inside the recovery folder: "<id>-<created>-<serial>.vbr" for a copy and the same
// with ".tmp" for the temporary file it is written through (id and created in hexadecimal).
std::string CopyFileName(const ProcessIdentity& writer, unsigned serial);
std::string TempFileName(const ProcessIdentity& writer, unsigned serial);
enum class FileKind { Other, Copy, Temp };
// The kind of a file of the folder and, for a copy or a temporary file, its writer.
FileKind ParseFileName(const std::string& name, ProcessIdentity& writer);

// Milliseconds from the last change before a copy is written.
constexpr std::uint32_t kQuietMs = 2000;
// The shortest time between two copies of one document: 10 s up to 1 MB of text, then 10 s
// more for every further megabyte begun, at most 2 minutes.
std::uint32_t MinimumIntervalMs(std::size_t textBytes);
// While the user goes on typing, a copy is written anyway once the oldest change it lacks is
// this old.
constexpr std::uint32_t kLongestWaitMs = 30000;
// Whether a document's copy is to be written now. `dirty`: the text changed since its last
// copy (firstChange and lastChange are the first and the latest of those changes). Due when
// its last copy is older than the interval for its size and either the user has stopped for
// kQuietMs or the first change waited kLongestWaitMs. Times are millisecond tick counts (they
// may wrap).
bool CopyDue(std::uint32_t now, bool dirty, std::uint32_t firstChange, std::uint32_t lastChange,
             bool hasCopy, std::uint32_t lastCopy, std::size_t textBytes);

}  // namespace recovery
}  // namespace verbix
