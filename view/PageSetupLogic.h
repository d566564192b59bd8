// The arithmetic of Page Setup: margins between twips and the user's units (thousandths of an
// inch or hundredths of a millimetre), always through a whole multiple of 10 units.
#pragma once

namespace verbix {

// a * b / c rounded to the nearest integer, halves away from zero, as the system's MulDiv;
// -1 when c is 0 or the result does not fit.
int MulDivRound(int a, int b, int c);
// The value brought to a multiple of 10: a remainder of 5 or more (-5 or less) goes up (down).
int RoundToTen(int value);
// Units per inch for the locale's measurement system ("1": U.S., anything else: metric).
int UnitsPerInch(const char* measure);
// A margin in twips as the dialog shows it, and a dialog value back in twips.
int TwipsToUnits(int twips, int unitsPerInch);
int UnitsToTwips(int units, int unitsPerInch);
// Whether margins (any unit) leave room for text on paper of the given size in that unit:
// none negative, and some width and height left between them.
bool MarginsFit(int left, int top, int right, int bottom, int paperWidth, int paperHeight);

}  // namespace verbix
