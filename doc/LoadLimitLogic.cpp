#include "doc/LoadLimitLogic.h"

#include <cstdio>

namespace verbix {

std::uint64_t LargestLoadableText(std::uint64_t availVirtual) {
    // Both divisions round down: 1,408 MiB free gives 8 MiB, and below 176 free bytes only an
    // empty text fits.
    return availVirtual / kControlShareDivisor / kControlBytesPerTextByte;
}

bool ControlCanHold(std::uint64_t textBytes, std::uint64_t availVirtual) {
    return textBytes <= LargestLoadableText(availVirtual);
}

bool ControlCanHoldMeasured(std::uint64_t textBytes, std::uint64_t availVirtual,
                            std::uint64_t measuredBytesPerTextByte) {
    if (measuredBytesPerTextByte == 0 || measuredBytesPerTextByte >= kControlBytesPerTextByte)
        return ControlCanHold(textBytes, availVirtual);
    const std::uint64_t perByte = measuredBytesPerTextByte + measuredBytesPerTextByte / 4 + 1;
    return textBytes <= availVirtual / kControlShareDivisor / perByte;
}

std::string FormatFileSize(std::uint64_t bytes) {
    char text[32];
    const std::uint64_t kb = 1024, mb = kb * 1024, gb = mb * 1024;
    if (bytes < kb) {
        std::snprintf(text, sizeof text, "%u bytes", static_cast<unsigned>(bytes));
    } else if (bytes < mb) {
        std::snprintf(text, sizeof text, "%u KB", static_cast<unsigned>(bytes / kb));
    } else {
        // One decimal, rounded down: 33,554,431 bytes is "31.9 MB", not "32.0 MB".
        const std::uint64_t unit = bytes < gb ? mb : gb;
        // Multiplying before dividing keeps the decimal: 1,572,864 bytes gives 15 tenths, shown as
        // "1.5 MB".
        const std::uint64_t tenths = bytes * 10 / unit;
        std::snprintf(text, sizeof text, "%u.%u %s", static_cast<unsigned>(tenths / 10),
                      static_cast<unsigned>(tenths % 10), unit == mb ? "MB" : "GB");
    }
    return text;
}

}  // namespace verbix
