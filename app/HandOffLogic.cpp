// The rules by which the running instance takes a handed-over file name.
#include "app/HandOffLogic.h"

#include <cstring>

namespace verbix {

std::string StripSurroundingQuotes(const std::string& name) {
    std::size_t begin = 0, end = name.size();
    if (end > begin && name[begin] == '"') ++begin;
    if (end > begin && name[end - 1] == '"') --end;
    return name.substr(begin, end - begin);
}

bool TakeHandedOverName(const char* data, std::size_t size, std::string& name) {
    name.clear();
    if (!data || size == 0) return false;
    if (data[size - 1] == '\0') --size;  // a sender that counted the terminating zero
    if (size == 0 || std::memchr(data, '\0', size)) return false;
    std::string taken = StripSurroundingQuotes(std::string(data, size));
    if (taken.empty() || taken.size() > kMaxHandedOverName) return false;
    name = taken;
    return true;
}

}  // namespace verbix
