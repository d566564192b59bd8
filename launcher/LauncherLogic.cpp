// The launcher's command-line work; see LauncherLogic.h.
#include "LauncherLogic.h"

namespace launcher {

bool BuildCommandLine(char* out, std::size_t size, const char* program, bool quote, const char* args) {
    std::size_t n = 0;
    // Appends one byte while a byte stays free for the zero.
    auto put = [&](char c) {
        if (n + 1 >= size) return false;
        out[n++] = c;
        return true;
    };
    bool fits = size > 0;
    if (fits && quote) fits = put('"');
    for (const char* p = program; fits && *p; ++p) fits = put(*p);
    if (fits && quote) fits = put('"');
    if (fits && *args) {
        fits = put(' ');
        for (const char* p = args; fits && *p; ++p) fits = put(*p);
    }
    if (size > 0) out[fits ? n : 0] = '\0';
    return fits;
}

bool TerminateValue(char* buf, std::size_t capacity, std::size_t stored) {
    if (capacity == 0 || stored > capacity) return false;
    if (stored < capacity) {
        buf[stored] = '\0';
        return true;
    }
    return buf[capacity - 1] == '\0';
}

}  // namespace launcher
