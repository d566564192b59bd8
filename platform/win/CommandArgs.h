// The arguments of a whole command line, for the small programs of the suite. Header only and
// free of Windows headers and of any run-time library (the preloader has none).
#pragma once

namespace verbix {

// Returns the arguments of a whole command line: what follows the program name (in double quotes
// or up to the first blank) and the blanks (spaces and tabs) after it; points at the zero when empty.
inline const char* SkipProgramName(const char* p) {
    auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    if (*p == '"') {
        ++p;
        while (*p && *p != '"') ++p;
        if (*p == '"') ++p;
    } else {
        while (*p && !isBlank(*p)) ++p;
    }
    while (isBlank(*p)) ++p;
    return p;
}

}  // namespace verbix
