// The file name handed from a second instance to the running one: the rules the running one
// takes it by, free of windows.
#pragma once
#include <cstddef>
#include <string>

namespace verbix {

// The longest name the running instance takes (it keeps names in MAX_PATH bytes).
constexpr std::size_t kMaxHandedOverName = 259;

// Takes the name from the received bytes: exactly `size` bytes (a single zero at the very end
// is allowed), surrounding double quotes removed, then 1 to 259 bytes. False, with `name`
// empty, for no data, an empty name, a zero inside the name, or a name that is too long
// (which is never cut: a cut name can name another file).
bool TakeHandedOverName(const char* data, std::size_t size, std::string& name);

// The name with one double quote removed from each end where there is one.
std::string StripSurroundingQuotes(const std::string& name);

}  // namespace verbix
