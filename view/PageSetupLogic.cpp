// Page Setup arithmetic; see PageSetupLogic.h.
#include "view/PageSetupLogic.h"

#include <cstdint>
#include <cstring>

namespace verbix {

// Converts page margins between twips and the dialog's units, and checks that they leave room on
// the paper. Both conversions end in this 64-bit rounding division and pass through RoundToTen, so
// a round trip is not exact: 400 twips in metric become 706, then 710 units, which convert back to
// 403 twips.
int MulDivRound(int a, int b, int c) {
    if (c == 0) return -1;
    int64_t num = (int64_t)a * b;
    bool negative = (num < 0) != (c < 0);
    uint64_t n = num < 0 ? (uint64_t)(-num) : (uint64_t)num;
    uint64_t d = c < 0 ? (uint64_t)(-(int64_t)c) : (uint64_t)c;
    uint64_t q = (n + d / 2) / d;
    if (q > (uint64_t)INT32_MAX) return -1;
    return negative ? -(int)q : (int)q;
}

int RoundToTen(int value) {
    int rem = value % 10;   // carries the sign of the value
    int out = value - rem;
    if (rem >= 5) out += 10;
    else if (rem <= -5) out -= 10;
    return out;
}

int UnitsPerInch(const char* measure) { return measure && std::strcmp(measure, "1") == 0 ? 1000 : 2540; }

int TwipsToUnits(int twips, int unitsPerInch) { return RoundToTen(MulDivRound(twips, unitsPerInch, 1440)); }

int UnitsToTwips(int units, int unitsPerInch) { return MulDivRound(RoundToTen(units), 1440, unitsPerInch); }

bool MarginsFit(int left, int top, int right, int bottom, int paperWidth, int paperHeight) {
    if (left < 0 || top < 0 || right < 0 || bottom < 0) return false;
    // Summed in 64 bits so that two large margins cannot wrap round and appear to fit.
    return (int64_t)left + right < paperWidth && (int64_t)top + bottom < paperHeight;
}

}  // namespace verbix
