// The preloader's command-line test, free of Windows headers and of any run-time
// library: kindlex has none, so these functions use nothing but the language.
#pragma once
#include "platform/win/CommandArgs.h"

namespace preloader {

using verbix::SkipProgramName;

// True when text contains word anywhere (case-sensitive).
bool Contains(const char* text, const char* word);

// True when the arguments of the whole command line contain "/preload" (case-sensitive), so that
// the program goes on; the program name, quoted or not, does not count.
bool WantsPreload(const char* commandLine);

}  // namespace preloader
