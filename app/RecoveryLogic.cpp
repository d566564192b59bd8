#include "app/RecoveryLogic.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace verbix {
namespace recovery {

namespace {

const char kMagic[] = "Verbix recovery copy 1";
const char kTrailer[] = "\r\nend ";

// FNV-1a over the text: a cut or changed text does not match its recorded sum.
std::uint32_t CheckSum(const char* p, std::size_t n) {
    std::uint32_t h = 2166136261u;
    for (std::size_t i = 0; i < n; ++i) {
        h ^= static_cast<unsigned char>(p[i]);
        h *= 16777619u;
    }
    return h;
}

// Header values keep to one line: '%', CR and LF are written as %25, %0D and %0A.
std::string Escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '%') out += "%25";
        else if (c == '\r') out += "%0D";
        else if (c == '\n') out += "%0A";
        else out += c;
    }
    return out;
}

std::string Unescape(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size()) {
            const std::string hex = s.substr(i + 1, 2);
            char* end = nullptr;
            long v = std::strtol(hex.c_str(), &end, 16);
            if (hex.size() == 2 && end == hex.c_str() + 2) {
                out += static_cast<char>(v);
                i += 2;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

std::string Hex(std::uint64_t v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%llx", static_cast<unsigned long long>(v));
    return buf;
}

// A whole unsigned decimal or hexadecimal number, nothing else.
bool ParseNumber(const std::string& s, int base, std::uint64_t& v) {
    if (s.empty() || s.size() > 20) return false;
    for (char c : s) {
        bool ok = base == 16 ? std::strchr("0123456789abcdefABCDEF", c) != nullptr
                             : (c >= '0' && c <= '9');
        if (!ok || c == 0) return false;
    }
    v = std::strtoull(s.c_str(), nullptr, base);
    return true;
}

bool ParseLong(const std::string& s, long& v) {
    std::uint64_t u;
    if (!ParseNumber(s, 10, u) || u > 0x7fffffffu) return false;
    v = static_cast<long>(u);
    return true;
}

// "a,b" into its two parts.
bool SplitPair(const std::string& s, std::string& a, std::string& b) {
    std::size_t comma = s.find(',');
    if (comma == std::string::npos) return false;
    a = s.substr(0, comma);
    b = s.substr(comma + 1);
    return true;
}

std::string NameOf(const ProcessIdentity& w, unsigned serial, const char* ext) {
    return Hex(w.id) + "-" + Hex(w.created) + "-" + Hex(serial) + ext;
}

}  // namespace

std::string EncodeRecord(const Record& r) {
    std::string out = kMagic;
    out += "\r\n";
    auto line = [&out](const char* name, const std::string& value) {
        out += name;
        out += '=';
        out += value;
        out += "\r\n";
    };
    line("path", Escape(r.path));
    line("title", Escape(r.title));
    line("encoding", Escape(r.encoding));
    line("format", std::to_string(r.format));
    line("oem", r.oem ? "1" : "0");
    line("selection", std::to_string(r.selStart) + "," + std::to_string(r.selEnd));
    line("firstline", std::to_string(r.firstLine));
    if (r.stamped) line("file", Hex(r.fileTime) + "," + std::to_string(r.fileSize));
    line("process", Hex(r.writer.id) + "," + Hex(r.writer.created));
    line("length", std::to_string(r.text.size()));
    out += "\r\n";
    out += r.text;
    out += kTrailer;
    out += std::to_string(r.text.size()) + "," + Hex(CheckSum(r.text.data(), r.text.size()));
    out += "\r\n";
    return out;
}

DecodeResult DecodeRecord(const char* data, std::size_t size, Record& r) {
    r = Record();
    const std::string_view all(data, size);
    std::size_t pos = 0;
    auto nextLine = [&](std::string& line) {
        std::size_t eol = all.find("\r\n", pos);
        if (eol == std::string::npos) return false;
        line.assign(all.substr(pos, eol - pos));
        pos = eol + 2;
        return true;
    };
    std::string line;
    if (!nextLine(line) || line != kMagic) return DecodeResult::Unreadable;
    bool haveLength = false, haveFormat = false;
    std::uint64_t length = 0;
    for (;;) {
        if (!nextLine(line)) return DecodeResult::Unreadable;  // header cut short
        if (line.empty()) break;
        std::size_t eq = line.find('=');
        if (eq == std::string::npos) return DecodeResult::Unreadable;
        const std::string name = line.substr(0, eq), value = line.substr(eq + 1);
        std::string a, b;
        std::uint64_t u = 0, u2 = 0;
        if (name == "path") r.path = Unescape(value);
        else if (name == "title") r.title = Unescape(value);
        else if (name == "encoding") r.encoding = Unescape(value);
        else if (name == "format") {
            long f;
            if (!ParseLong(value, f) || f > 2) return DecodeResult::Unreadable;
            r.format = static_cast<int>(f);
            haveFormat = true;
        } else if (name == "oem") r.oem = value == "1";
        else if (name == "selection") {
            if (!SplitPair(value, a, b) || !ParseLong(a, r.selStart) || !ParseLong(b, r.selEnd))
                return DecodeResult::Unreadable;
        } else if (name == "firstline") {
            if (!ParseLong(value, r.firstLine)) return DecodeResult::Unreadable;
        } else if (name == "file") {
            if (!SplitPair(value, a, b) || !ParseNumber(a, 16, u) || !ParseNumber(b, 10, u2))
                return DecodeResult::Unreadable;
            r.stamped = true;
            r.fileTime = u;
            r.fileSize = u2;
        } else if (name == "process") {
            if (!SplitPair(value, a, b) || !ParseNumber(a, 16, u) || u > 0xffffffffu ||
                !ParseNumber(b, 16, u2))
                return DecodeResult::Unreadable;
            r.writer.id = static_cast<std::uint32_t>(u);
            r.writer.created = u2;
        } else if (name == "length") {
            if (!ParseNumber(value, 10, length)) return DecodeResult::Unreadable;
            haveLength = true;
        }
        // Unknown names are left for later versions.
    }
    if (!haveLength || !haveFormat) return DecodeResult::Unreadable;
    const std::size_t rest = size - pos;
    if (length > rest) {
        r.text.assign(all.substr(pos));
        return DecodeResult::Damaged;
    }
    r.text.assign(all.substr(pos, static_cast<std::size_t>(length)));
    std::string expected = kTrailer;
    expected += std::to_string(length) + "," + Hex(CheckSum(r.text.data(), r.text.size())) + "\r\n";
    if (all.substr(pos + length) != expected) return DecodeResult::Damaged;
    return DecodeResult::Whole;
}

std::string CopyFileName(const ProcessIdentity& writer, unsigned serial) {
    return NameOf(writer, serial, ".vbr");
}

std::string TempFileName(const ProcessIdentity& writer, unsigned serial) {
    return NameOf(writer, serial, ".tmp");
}

FileKind ParseFileName(const std::string& name, ProcessIdentity& writer) {
    std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) return FileKind::Other;
    std::string ext = name.substr(dot);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    FileKind kind = ext == ".vbr" ? FileKind::Copy : ext == ".tmp" ? FileKind::Temp : FileKind::Other;
    if (kind == FileKind::Other) return kind;
    const std::string stem = name.substr(0, dot);
    std::size_t d1 = stem.find('-');
    std::size_t d2 = d1 == std::string::npos ? d1 : stem.find('-', d1 + 1);
    if (d2 == std::string::npos) return FileKind::Other;
    std::uint64_t id, created, serial;
    if (!ParseNumber(stem.substr(0, d1), 16, id) || id > 0xffffffffu ||
        !ParseNumber(stem.substr(d1 + 1, d2 - d1 - 1), 16, created) ||
        !ParseNumber(stem.substr(d2 + 1), 16, serial))
        return FileKind::Other;
    writer.id = static_cast<std::uint32_t>(id);
    writer.created = created;
    return kind;
}

std::uint32_t MinimumIntervalMs(std::size_t textBytes) {
    const std::size_t mb = 1024 * 1024;
    std::size_t extra = textBytes <= mb ? 0 : (textBytes - mb + mb - 1) / mb;
    std::uint32_t ms = 10000u + static_cast<std::uint32_t>(extra > 11 ? 11 : extra) * 10000u;
    return ms;
}

bool CopyDue(std::uint32_t now, bool dirty, std::uint32_t firstChange, std::uint32_t lastChange,
             bool hasCopy, std::uint32_t lastCopy, std::size_t textBytes) {
    if (!dirty) return false;
    if (hasCopy && now - lastCopy < MinimumIntervalMs(textBytes)) return false;
    return now - lastChange >= kQuietMs || now - firstChange >= kLongestWaitMs;
}

}  // namespace recovery
}  // namespace verbix
