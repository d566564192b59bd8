// The preloader's command-line test; see PreloaderLogic.h.
#include "PreloaderLogic.h"

namespace preloader {

bool Contains(const char* text, const char* word) {
    for (; *text; ++text) {
        // The zero ending text never equals a remaining character of word, so the comparison
        // cannot run past it.
        const char* t = text;
        const char* w = word;
        while (*w && *t == *w) ++t, ++w;
        if (!*w) return true;
    }
    // Only an empty word matches empty text.
    return !*word;
}

bool WantsPreload(const char* commandLine) {
    return Contains(SkipProgramName(commandLine), "/preload");
}

}  // namespace preloader
