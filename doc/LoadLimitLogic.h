// Whether the editing control can take a text of a given size, free of Windows headers.
#pragma once
#include <cstdint>
#include <string>

namespace verbix {

// Address space the editing control takes for each byte of text it holds. Measured under
// Wine 8 with tools/winbench/control_memory.exe (texts of 4 and 8 MiB in 64-byte CR LF lines):
// 84.5 bytes a byte for "RICHEDIT" and for "RichEdit20A" alike; the whole editor opening an
// 8 MiB file peaked at about 88, which is the figure used for both.
constexpr std::uint64_t kControlBytesPerTextByte = 88;

// The share of the process's free address space a loaded text may claim. Near the end of a
// 32-bit address space the control first slows to a crawl (16 MiB: still loading after six
// minutes at 1.4 GB) and then fails inside itself (32 MiB: a crash); half of what is free
// keeps it well away from that, and leaves room for the other open documents.
constexpr std::uint64_t kControlShareDivisor = 2;

// Whether textBytes of editor text (after line-end conversion) may be streamed into the
// control of a process with availVirtual bytes of free address space.
bool ControlCanHold(std::uint64_t textBytes, std::uint64_t availVirtual);

// The decision once the control in use has been measured (bytes of address space a byte of
// text took, 0 when the measurement showed nothing): a quarter and a byte more than measured
// for the editor's own copies, never more than the first estimate allows when the measured
// figure is not below it. A failed measurement keeps the first estimate's refusal.
bool ControlCanHoldMeasured(std::uint64_t textBytes, std::uint64_t availVirtual,
                            std::uint64_t measuredBytesPerTextByte);

// Bytes of text streamed into a hidden control to measure it.
constexpr std::uint64_t kMeasureSampleBytes = 256 * 1024;

// The largest text ControlCanHold accepts for that free address space.
std::uint64_t LargestLoadableText(std::uint64_t availVirtual);

// A size for messages: "812 KB", "31.9 MB", "2.0 GB" (1 KB = 1024 bytes), rounded down, never
// shown as a size smaller than the one given.
std::string FormatFileSize(std::uint64_t bytes);

}  // namespace verbix
