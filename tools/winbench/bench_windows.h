// Windows the benchmarks look for in the programs they measure.
#pragma once
#include <windows.h>

#include <string>

#include "e2e_driver.h"

namespace bench {

// The first descendant of parent that is an editing control: either rich edit class, and the
// plain edit class too when plainEdit (the system's own notepad); null when there is none.
inline HWND FindEditControl(HWND parent, bool plainEdit = false) {
    for (HWND child : e2e::ChildWindows(parent)) {
        const std::string c = e2e::WindowClass(child);
        if (e2e::SameName(c, "RICHEDIT") || e2e::SameName(c, "RichEdit20A") ||
            (plainEdit && e2e::SameName(c, "Edit")))
            return child;
        if (HWND inner = FindEditControl(child, plainEdit)) return inner;
    }
    return nullptr;
}

}  // namespace bench
