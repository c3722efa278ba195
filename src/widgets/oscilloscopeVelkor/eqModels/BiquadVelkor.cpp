#include "widgets/oscilloscopeVelkor/eqModels/BiquadVelkor.h"

#include "widgets/oscilloscopeVelkor/eqModels/EqGridVelkor.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <cstddef>
#include <limits>

namespace {

// e^{-j theta} and e^{-2j theta} at every point of a grid, computed once: the grids never
// change, and the trigonometry would otherwise dominate each curve.
template<std::size_t N>
struct UnitCircle
{
    std::array<double, N> re{};
    std::array<double, N> im{};
    std::array<double, N> re2{};
    std::array<double, N> im2{};
    explicit UnitCircle(const std::array<double, N> &fre)
    {
        const double pi = 4.0 * std::atan(1.0);
        for (std::size_t i = 0; i < N; ++i) {
            const double theta = -2.0 * pi * fre[i] / BiquadVelkor::kFs;
            re[i] = std::cos(theta);
            im[i] = std::sin(theta);
            re2[i] = re[i] * re[i] - im[i] * im[i];
            im2[i] = 2.0 * re[i] * im[i];
        }
    }
};

struct GridPoints
{
    const double *re;
    const double *im;
    const double *re2;
    const double *im2;
    int size;
};

GridPoints gridPoints(BiquadVelkor::Grid grid)
{
    if (grid == BiquadVelkor::Grid::Display) {
        static const UnitCircle<EqGridVelkor::kDisplayPoints> c(EqGridVelkor::DISPLAY_FRE);
        return {c.re.data(), c.im.data(), c.re2.data(), c.im2.data(), EqGridVelkor::kDisplayPoints};
    }
    static const UnitCircle<EqGridVelkor::kFinePoints> c(EqGridVelkor::FINE_FRE);
    return {c.re.data(), c.im.data(), c.re2.data(), c.im2.data(), EqGridVelkor::kFinePoints};
}

struct SectionRef
{
    int order;
    const double *b;
    const double *a; // a[0] is read as 1 whatever it holds
};

// Running numerator and denominator products at every point of a grid.
struct Products
{
    std::array<double, EqGridVelkor::kFinePoints> nr, ni, dr, di;
};

// Multiplies section values N = sr + j si and D = tr + j ti into the products at point i.
inline void multiplyAt(Products &p, int i, double sr, double si, double tr, double ti)
{
    const double nr = p.nr[i] * sr - p.ni[i] * si;
    p.ni[i] = p.nr[i] * si + p.ni[i] * sr;
    p.nr[i] = nr;
    const double dr = p.dr[i] * tr - p.di[i] * ti;
    p.di[i] = p.dr[i] * ti + p.di[i] * tr;
    p.dr[i] = dr;
}

// Multiplies one section into the products at points [0, n).
void multiplySection(const GridPoints &g, int n, const SectionRef &s, Products &p)
{
    const double b0 = s.b[0];
    // A section whose numerator equals its denominator is exactly 1 at every point (a
    // graphic-EQ band at 0 dB, a flat shelf): multiplying it in would change nothing.
    if (b0 == 1.0 && std::equal(s.b + 1, s.b + s.order + 1, s.a + 1))
        return;
    if (s.order == 2) {
        const double b1 = s.b[1], b2 = s.b[2], a1 = s.a[1], a2 = s.a[2];
        for (int i = 0; i < n; ++i) {
            const double sr = b0 + b1 * g.re[i] + b2 * g.re2[i];
            const double si = b1 * g.im[i] + b2 * g.im2[i];
            const double tr = 1.0 + a1 * g.re[i] + a2 * g.re2[i];
            const double ti = a1 * g.im[i] + a2 * g.im2[i];
            multiplyAt(p, i, sr, si, tr, ti);
        }
        return;
    }
    for (int i = 0; i < n; ++i) {
        // lead + c1 z + ... + cm z^m, from the highest power down.
        const auto poly = [&](const double *c, double lead, double &outR, double &outI) {
            double r = 0.0, im = 0.0;
            for (int m = s.order; m >= 1; --m) {
                r += c[m];
                const double t = r * g.re[i] - im * g.im[i];
                im = r * g.im[i] + im * g.re[i];
                r = t;
            }
            outR = lead + r;
            outI = im;
        };
        double sr, si, tr, ti;
        poly(s.b, b0, sr, si);
        poly(s.a, 1.0, tr, ti);
        multiplyAt(p, i, sr, si, tr, ti);
    }
}

constexpr double kLn10 = 2.302585092994046;

// The sections' products at points [0, n) of a grid, n already cut to what the caller holds.
void multiplySections(const GridPoints &g, int n, const SectionRef *sections, int count, Products &p)
{
    std::fill_n(p.nr.begin(), n, 1.0);
    std::fill_n(p.ni.begin(), n, 0.0);
    std::fill_n(p.dr.begin(), n, 1.0);
    std::fill_n(p.di.begin(), n, 0.0);
    for (int k = 0; k < count; ++k)
        multiplySection(g, n, sections[k], p);
}

// ln x for a normal, finite x > 0 (anything else gives a meaningless number): x = 2^e m with
// m in [sqrt(1/2), sqrt(2)), ln m = 2 atanh(s), s = (m - 1) / (m + 1), |s| < 0.172, whose series
// past s^19 / 19 lies below 1e-17 of the result. It agrees with std::log to a few units in the
// last place and, free of branches and calls, a loop of it runs on both halves of a vector
// register: the library's log was most of a curve's cost.
inline double lnNormal(double x)
{
    constexpr std::uint64_t kToSqrtHalf = 0x3ff0000000000000ull - 0x3fe6a09e667f3bcdull;
    constexpr double kLn2Hi = 6.93147180369123816490e-01; // ln 2 in 32 bits, e * kLn2Hi is exact
    constexpr double kLn2Lo = 1.90821492927058770002e-10;
    const auto bits = std::bit_cast<std::uint64_t>(x);
    // The biased exponent of x / sqrt(1/2), so m lands in [sqrt(1/2), sqrt(2)).
    const std::uint64_t biased = (bits + kToSqrtHalf) >> 52;
    const double m = std::bit_cast<double>(bits - (biased << 52) + (std::uint64_t(1023) << 52));
    // The exponent as a double without an integer conversion (2^52 + biased, less 2^52).
    const double e = std::bit_cast<double>(0x4330000000000000ull | biased) - (4503599627370496.0 + 1023.0);
    const double s = (m - 1.0) / (m + 1.0);
    const double z = s * s;
    const double z2 = z * z;
    const double z4 = z2 * z2;
    constexpr double c[9] = {1.0 / 3,  1.0 / 5,  1.0 / 7,  1.0 / 9, 1.0 / 11,
                             1.0 / 13, 1.0 / 15, 1.0 / 17, 1.0 / 19};
    const double tail = ((c[0] + c[1] * z) + z2 * (c[2] + c[3] * z)) +
                        z4 * ((c[4] + c[5] * z) + z2 * (c[6] + c[7] * z) + z4 * c[8]);
    const double twoS = 2.0 * s;
    return e * kLn2Hi + (twoS + (twoS * z * tail + e * kLn2Lo));
}

// dB = 10 log10 |N / D|^2 at points [0, n); `power` receives |N / D|^2 for a phase pass.
void storeDb(const Products &p, int n, std::span<double> dbOut,
             std::array<double, EqGridVelkor::kFinePoints> &power)
{
    // Simple passes rather than one: each keeps the processor's pipeline full, and the first
    // two run on vectors.
    for (int i = 0; i < n; ++i) {
        power[i] = (p.nr[i] * p.nr[i] + p.ni[i] * p.ni[i]) / (p.dr[i] * p.dr[i] + p.di[i] * p.di[i]);
    }
    double *db = dbOut.data();
    for (int i = 0; i < n; ++i)
        db[i] = lnNormal(power[i]) * (10.0 / kLn10);
    for (int i = 0; i < n; ++i) {
        if (!(power[i] >= std::numeric_limits<double>::min() && power[i] <= std::numeric_limits<double>::max()))
            db[i] = BiquadVelkor::powerToDb(power[i]);
    }
}

void storePhase(const Products &p, int n, const std::array<double, EqGridVelkor::kFinePoints> &power,
                std::span<double> phaseOut)
{
    for (int i = 0; i < n; ++i) {
        double phase = 0.0;
        if (power[i] > 0.0) { // neither zero nor NaN
            const double nr = p.nr[i], ni = p.ni[i], dr = p.dr[i], di = p.di[i];
            // arg(N / D) = arg(N * conj(D)), without the division.
            phase = BiquadVelkor::phaseAngle(ni * dr - nr * di, nr * dr + ni * di);
            if (!std::isfinite(phase))
                phase = 0.0;
        }
        phaseOut[std::size_t(i)] = phase;
    }
}

// Without a phase list (null) only the dB values are computed.
void evaluateSections(BiquadVelkor::Grid grid, int n, const SectionRef *sections, int count,
                      std::span<double> dbOut, const std::span<double> *phaseOut)
{
    const GridPoints g = gridPoints(grid);
    n = std::max(0, std::min({n, g.size, int(dbOut.size()), phaseOut ? int(phaseOut->size()) : n}));
    Products p;
    multiplySections(g, n, sections, count, p);
    std::array<double, EqGridVelkor::kFinePoints> power;
    storeDb(p, n, dbOut, power);
    if (phaseOut)
        storePhase(p, n, power, *phaseOut);
}

// atan(num / den) for 0 <= num <= den, den > 0: shifted by k * pi/8 to |t| <= tan(pi/16),
// then the alternating series t - t^3/3 + ...; its terms past t^21/21 lie below 1e-17. The
// shift is folded into the one division.
double atanUnit(double num, double den)
{
    constexpr double kTanPi16 = 0.19891236737965800691;
    constexpr double kTan3Pi16 = 0.66817863791929891999;
    constexpr double kTanPi8 = 0.41421356237309504880;
    constexpr double kPi8 = 0.39269908169872415481;
    double base = 0.0;
    double t;
    if (num > kTan3Pi16 * den) {
        base = 2.0 * kPi8;
        t = (num - den) / (den + num);
    } else if (num > kTanPi16 * den) {
        base = kPi8;
        t = (num - kTanPi8 * den) / (den + kTanPi8 * num);
    } else {
        t = num / den;
    }
    const double t2 = t * t;
    const double t4 = t2 * t2;
    // Pairs of terms evaluated side by side (Estrin), which shortens the dependency chain.
    constexpr double c[11] = {1.0,        -1.0 / 3.0,  1.0 / 5.0,  -1.0 / 7.0,  1.0 / 9.0, -1.0 / 11.0,
                              1.0 / 13.0, -1.0 / 15.0, 1.0 / 17.0, -1.0 / 19.0, 1.0 / 21.0};
    const double p01 = c[0] + c[1] * t2;
    const double p23 = c[2] + c[3] * t2;
    const double p45 = c[4] + c[5] * t2;
    const double p67 = c[6] + c[7] * t2;
    const double p89 = c[8] + c[9] * t2;
    const double t8 = t4 * t4;
    const double sum = (p01 + p23 * t4) + t8 * ((p45 + p67 * t4) + t8 * (p89 + c[10] * t4));
    return base + t * sum;
}

} // namespace

bool BiquadVelkor::Section::isFinite() const
{
    for (int k = 0; k < 3; ++k) {
        if (!std::isfinite(b[k]) || !std::isfinite(a[k]))
            return false;
    }
    return true;
}

void BiquadVelkor::Cascade::add(const Section &section)
{
    if (count < int(sections.size()))
        sections[count++] = section;
}

bool BiquadVelkor::Cascade::isFinite() const
{
    for (int k = 0; k < count; ++k) {
        if (!sections[k].isFinite())
            return false;
    }
    return true;
}

BiquadVelkor::Section BiquadVelkor::peaking(double w0, double dB, double q)
{
    const double s = std::sin(w0);
    const double c = std::cos(w0);
    const double A = std::pow(10.0, dB / 40.0);
    const double alpha = s / (2.0 * q);
    const double a0 = 1.0 + alpha / A;
    Section out;
    out.b = {(1.0 + alpha * A) / a0, -2.0 * c / a0, (1.0 - alpha * A) / a0};
    out.a = {1.0, -2.0 * c / a0, (1.0 - alpha / A) / a0};
    return out;
}

// The cookbook's low shelf (sigma +1) and high shelf (sigma -1) differ only in signs.
BiquadVelkor::Section BiquadVelkor::_shelf(double w, double dB, double slope, double sigma)
{
    if (dB == 0.0)
        return Section{};
    const double s = std::sin(w);
    const double c = std::cos(w);
    const double A = std::pow(10.0, dB / 40.0);
    const double alpha = s / 2.0 * std::sqrt((A + 1.0 / A) * (1.0 / slope - 1.0) + 2.0);
    const double beta = 2.0 * std::sqrt(A) * alpha;
    const double a0 = (A + 1.0) + sigma * (A - 1.0) * c + beta;
    Section out;
    out.b = {A * ((A + 1.0) - sigma * (A - 1.0) * c + beta) / a0,
             2.0 * sigma * A * ((A - 1.0) - sigma * (A + 1.0) * c) / a0,
             A * ((A + 1.0) - sigma * (A - 1.0) * c - beta) / a0};
    out.a = {1.0, -2.0 * sigma * ((A - 1.0) + sigma * (A + 1.0) * c) / a0,
             ((A + 1.0) + sigma * (A - 1.0) * c - beta) / a0};
    return out;
}

BiquadVelkor::Section BiquadVelkor::lowShelf(double w, double dB, double slope)
{
    return _shelf(w, dB, slope, 1.0);
}

BiquadVelkor::Section BiquadVelkor::highShelf(double w, double dB, double slope)
{
    return _shelf(w, dB, slope, -1.0);
}

BiquadVelkor::Section BiquadVelkor::highPass2(double w0, double alphaFactor)
{
    const double s = std::sin(w0);
    const double c = std::cos(w0);
    const double alpha = alphaFactor * s;
    const double a0 = 1.0 + alpha;
    Section out;
    out.b = {(1.0 + c) / 2.0 / a0, -(1.0 + c) / a0, (1.0 + c) / 2.0 / a0};
    out.a = {1.0, -2.0 * c / a0, (1.0 - alpha) / a0};
    return out;
}

BiquadVelkor::Section BiquadVelkor::lowPass2(double w0, double alphaFactor)
{
    const double s = std::sin(w0);
    const double c = std::cos(w0);
    const double alpha = alphaFactor * s;
    const double a0 = 1.0 + alpha;
    Section out;
    out.b = {(1.0 - c) / 2.0 / a0, (1.0 - c) / a0, (1.0 - c) / 2.0 / a0};
    out.a = {1.0, -2.0 * c / a0, (1.0 - alpha) / a0};
    return out;
}

BiquadVelkor::Section BiquadVelkor::highPass1(double w0)
{
    const double s = std::sin(w0);
    const double c = std::cos(w0);
    const double k = (1.0 + c) / (1.0 + s + c);
    Section out;
    out.order = 1;
    out.b = {k, -k, 0.0};
    out.a = {1.0, (s - c - 1.0) / (1.0 + s + c), 0.0};
    return out;
}

BiquadVelkor::Section BiquadVelkor::lowPass1(double w0)
{
    const double s = std::sin(w0);
    const double c = std::cos(w0);
    const double k = s / (1.0 + s + c);
    Section out;
    out.order = 1;
    out.b = {k, k, 0.0};
    out.a = {1.0, (s - c - 1.0) / (1.0 + s + c), 0.0};
    return out;
}

double BiquadVelkor::powerToDb(double power)
{
    if (power >= std::numeric_limits<double>::min() && power <= std::numeric_limits<double>::max())
        return lnNormal(power) * (10.0 / kLn10);
    if (power == 0.0)
        return 10.0 * std::log(kZeroPower) / kLn10;
    if (std::isnan(power))
        return 0.0;
    return std::log(std::isinf(power) ? 1.0 / kZeroPower : power) * (10.0 / kLn10);
}

double BiquadVelkor::phaseAngle(double y, double x)
{
    constexpr double kHalfPi = 1.57079632679489661923;
    constexpr double kPiExact = 3.14159265358979323846;
    const double ax = std::abs(x);
    const double ay = std::abs(y);
    if (std::isnan(x) || std::isnan(y))
        return std::numeric_limits<double>::quiet_NaN();
    double angle;
    if (ay == 0.0 && ax == 0.0)
        angle = 0.0;
    else if (ay <= ax)
        angle = atanUnit(ay, ax);
    else
        angle = kHalfPi - atanUnit(ax, ay);
    if (std::signbit(x))
        angle = kPiExact - angle;
    return std::copysign(angle, y);
}

void BiquadVelkor::evaluate(Grid grid, int n, std::span<const double> b, std::span<const double> a,
                            std::span<const int> orders, int count, std::span<double> dbOut,
                            std::span<double> phaseOut)
{
    // Sections as far as the orders list says and both coefficient lists reach.
    std::array<SectionRef, kMaxSections> sections{};
    int found = 0;
    std::size_t offset = 0;
    for (int k = 0; k < kMaxSections && k < count && std::size_t(k) < orders.size() && orders[k] >= 1; ++k) {
        const auto order = std::size_t(orders[k]);
        if (offset + order + 1 > std::min(b.size(), a.size()))
            break;
        sections[std::size_t(k)] = SectionRef{orders[k], b.data() + offset, a.data() + offset};
        offset += order + 1;
        found = k + 1;
    }
    evaluateSections(grid, n, sections.data(), found, dbOut, &phaseOut);
}

namespace {
std::array<SectionRef, 4> sectionRefs(const BiquadVelkor::Cascade &cascade)
{
    std::array<SectionRef, 4> sections{};
    for (int k = 0; k < cascade.count; ++k) {
        const BiquadVelkor::Section &s = cascade.sections[std::size_t(k)];
        sections[std::size_t(k)] = SectionRef{s.order, s.b.data(), s.a.data()};
    }
    return sections;
}
} // namespace

void BiquadVelkor::evaluate(Grid grid, int n, const Cascade &cascade, std::span<double> dbOut,
                            std::span<double> phaseOut)
{
    const auto sections = sectionRefs(cascade);
    evaluateSections(grid, n, sections.data(), cascade.count, dbOut, &phaseOut);
}

void BiquadVelkor::evaluateDb(Grid grid, int n, const Cascade &cascade, std::span<double> dbOut)
{
    const auto sections = sectionRefs(cascade);
    evaluateSections(grid, n, sections.data(), cascade.count, dbOut, nullptr);
}
