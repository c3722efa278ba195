#pragma once

#include <QString>

// Value texts with a fixed number of decimals. The digits are the decimal rounding of the exact
// value the double holds, an exact half rounding away from zero: 0.125 reads "0.13" with two
// decimals and 4.25 reads "4.3" with one. printf-style formatting rounds such halves to even, so
// every value text of the editors goes through here. A value just below a half (3.15 is held as
// 3.1499999...) rounds down. Non-finite values read as "0" with the decimals; a result that
// rounds to zero carries no minus sign.
class DecimalTextVelkor
{
public:
    static QString fixed(double value, int decimals);
};
