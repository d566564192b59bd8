// The launcher's command-line work, free of Windows headers and of the C run-time,
// so that it compiles natively as well as for Windows.
#pragma once
#include "platform/win/CommandArgs.h"
#include <cstddef>

namespace launcher {

// Size of the command line the launcher builds, terminating zero included.
constexpr std::size_t kCommandLineSize = 4096;

using verbix::SkipProgramName;

// Writes program (in double quotes when quote is set), then, when args is not empty, one blank and
// args, into out of size bytes. When the result and its zero do not fit, out becomes empty and the
// result is false: the launcher refuses an over-long command line, it never cuts one.
bool BuildCommandLine(char* out, std::size_t size, const char* program, bool quote, const char* args);

// Makes a registry string read into buf (capacity bytes, stored of them filled) end in a zero.
// False when it cannot: the data fill the buffer without a zero, so the value is too long.
bool TerminateValue(char* buf, std::size_t capacity, std::size_t stored);

}  // namespace launcher
