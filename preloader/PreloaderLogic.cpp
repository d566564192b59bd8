// The preloader's command-line test; see PreloaderLogic.h.
#include "PreloaderLogic.h"

namespace preloader {

namespace {
// A blank between the program name and the arguments.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
}  // namespace

const char* SkipProgramName(const char* p) {
    if (*p == '"') {
        ++p;
        while (*p && *p != '"') ++p;
        if (*p == '"') ++p;
    } else {
        while (*p && !IsBlank(*p)) ++p;
    }
    while (IsBlank(*p)) ++p;
    return p;
}

bool Contains(const char* text, const char* word) {
    for (; *text; ++text) {
        const char* t = text;
        const char* w = word;
        while (*w && *t == *w) ++t, ++w;
        if (!*w) return true;
    }
    return !*word;
}

bool WantsPreload(const char* commandLine) {
    return Contains(SkipProgramName(commandLine), "/preload");
}

}  // namespace preloader
