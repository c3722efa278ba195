/*
 * Formats a double with a fixed count of decimals by printing its exact decimal expansion and
 * rounding the kept digits by hand. The integer digits and the kept fractional digits form one
 * string, so a carry can run into the integer part; the point goes back at the integer part's
 * length.
 */
#include "utilsVelkor/DecimalTextVelkor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

// Enough fractional digits to write any double exactly (its binary fraction ends within 1074
// places), so printf never rounds and the half test sees the true digits.
constexpr int kExactDigits = 1080;

} // namespace

QString DecimalTextVelkor::fixed(double value, int decimals)
{
    decimals = std::clamp(decimals, 0, 20);
    if (!std::isfinite(value))
        value = 0;
    const bool negative = std::signbit(value);
    const double magnitude = std::fabs(value);

    // Holds the 1080 fractional digits plus up to 309 integer digits of the largest double, the
    // point and the terminator.
    std::string exact(std::size_t(kExactDigits + 400), '\0');
    const int n = std::snprintf(exact.data(), exact.size(), "%.*f", kExactDigits, magnitude);
    exact.resize(std::size_t(std::max(n, 0)));
    const std::size_t point = exact.find('.');
    std::string intPart = exact.substr(0, point);
    std::string frac = exact.substr(point + 1);

    std::string digits = intPart + frac.substr(0, std::size_t(decimals));
    if (frac[std::size_t(decimals)] >= '5') {
        int i = int(digits.size()) - 1;
        for (; i >= 0; --i) {
            if (digits[std::size_t(i)] == '9') {
                digits[std::size_t(i)] = '0';
            } else {
                ++digits[std::size_t(i)];
                break;
            }
        }
        // A carry out of every digit: 9.96 with one decimal turns "99" into "00", gains a leading
        // '1' and a longer integer part, giving "10.0".
        if (i < 0) {
            digits.insert(digits.begin(), '1');
            intPart.insert(intPart.begin(), '0');
        }
    }
    const std::size_t intLength = intPart.size();
    std::string out = digits.substr(0, intLength);
    if (decimals > 0)
        out += '.' + digits.substr(intLength);
    const bool zero = std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0'; });
    if (negative && !zero)
        out.insert(out.begin(), '-');
    return QString::fromStdString(out);
}
