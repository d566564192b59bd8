// The window class of the editor's main frames, which a second instance looks for.
#pragma once

namespace verbix {
inline constexpr char kWindowClass[] = "VerbixNewClass";
}
