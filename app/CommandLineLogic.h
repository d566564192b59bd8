// Command-line and version arithmetic of the application object, free of Windows headers.
#pragma once
#include <string>

namespace verbix {

// The file name named by the raw command tail: everything after the last switch word and
// the blanks that follow it, or the whole tail when it holds no switch. When nothing follows
// the last switch, the last words that stand between switches or before the first one (a
// name given before its switches, "a.txt /p"). A switch starts with
// '-' or '/' at the start of the tail or after a blank. Quotes are left in place.
std::string FileNameFromCommandTail(const std::string& tail);

// Whether a system of this platform id and version sends WM_MOUSEWHEEL itself
// (NT 4 and later, the 95 line from 4.10 on, anything above 4).
bool HasNativeWheelFor(unsigned platformId, unsigned major, unsigned minor);

}  // namespace verbix
