// The rules of the settings index that need code: the recent-file list length, the stored
// margins and the names of the filter entries.
#include "app/Settings.h"

namespace verbix {
namespace settings {

namespace {

// A little-endian 32-bit signed integer at p.
std::int32_t ReadInt32(const unsigned char* p) {
    std::uint32_t v = static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                      (static_cast<std::uint32_t>(p[2]) << 16) |
                      (static_cast<std::uint32_t>(p[3]) << 24);
    return static_cast<std::int32_t>(v);
}

// Writes v at p as a little-endian 32-bit integer.
void WriteInt32(unsigned char* p, std::int32_t v) {
    std::uint32_t u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(u >> (8 * i));
}

}  // namespace

std::string Filters::EntryName(int index) { return std::to_string(index); }

int ClampMRUSize(int stored) {
    if (stored < 0) return 0;
    if (stored > kMaxMRUSize) return kMaxMRUSize;
    return stored;
}

int ClampFilterCount(int stored) {
    if (stored < 0) return 0;
    if (stored > kMaxFilterCount) return kMaxFilterCount;
    return stored;
}

bool ReadMargins(const void* data, std::size_t size, Margins& margins) {
    if (data == nullptr || size != kMarginBytes) return false;
    const auto* p = static_cast<const unsigned char*>(data);
    Margins read;
    read.left = ReadInt32(p);
    read.top = ReadInt32(p + 4);
    read.right = ReadInt32(p + 8);
    read.bottom = ReadInt32(p + 12);
    for (std::int32_t m : {read.left, read.top, read.right, read.bottom})
        if (m < 0 || m > kMaxMarginTwips) return false;
    margins = read;
    return true;
}

std::array<unsigned char, kMarginBytes> EncodeMargins(const Margins& margins) {
    std::array<unsigned char, kMarginBytes> out{};
    WriteInt32(out.data(), margins.left);
    WriteInt32(out.data() + 4, margins.top);
    WriteInt32(out.data() + 8, margins.right);
    WriteInt32(out.data() + 12, margins.bottom);
    return out;
}

}  // namespace settings
}  // namespace verbix
