#include "widgets/oscilloscopeVelkor/eqModels/BiquadVelkor.h"

#include "widgets/oscilloscopeVelkor/eqModels/EqGridVelkor.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// e^{-j theta} at every point of a grid, computed once: the grids never change, and the
// trigonometry would otherwise dominate each curve.
template<std::size_t N>
struct UnitCircle
{
    std::array<double, N> re{};
    std::array<double, N> im{};
    explicit UnitCircle(const std::array<double, N> &fre)
    {
        const double pi = 4.0 * std::atan(1.0);
        for (std::size_t i = 0; i < N; ++i) {
            const double theta = -2.0 * pi * fre[i] / BiquadVelkor::kFs;
            re[i] = std::cos(theta);
            im[i] = std::sin(theta);
        }
    }
};

struct GridPoints
{
    const double *re;
    const double *im;
    int size;
};

GridPoints gridPoints(BiquadVelkor::Grid grid)
{
    if (grid == BiquadVelkor::Grid::Display) {
        static const UnitCircle<EqGridVelkor::kDisplayPoints> c(EqGridVelkor::DISPLAY_FRE);
        return {c.re.data(), c.im.data(), EqGridVelkor::kDisplayPoints};
    }
    static const UnitCircle<EqGridVelkor::kFinePoints> c(EqGridVelkor::FINE_FRE);
    return {c.re.data(), c.im.data(), EqGridVelkor::kFinePoints};
}

// lead + c1 z + ... + cn z^n, evaluated from the highest power down (add, then multiply).
inline void polynomial(const double *c, double lead, int order, double zr, double zi, double &outR, double &outI)
{
    double r = 0.0;
    double i = 0.0;
    for (int m = order; m >= 1; --m) {
        r += c[m];
        const double t = r * zr - i * zi;
        i = r * zi + i * zr;
        r = t;
    }
    outR = lead + r;
    outI = i;
}

constexpr double kLn10 = 2.302585092994046;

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

BiquadVelkor::Section BiquadVelkor::lowShelf(double w, double dB, double slope)
{
    if (dB == 0.0)
        return Section{};
    const double s = std::sin(w);
    const double c = std::cos(w);
    const double A = std::pow(10.0, dB / 40.0);
    const double alpha = s / 2.0 * std::sqrt((A + 1.0 / A) * (1.0 / slope - 1.0) + 2.0);
    const double beta = 2.0 * std::sqrt(A) * alpha;
    const double a0 = (A + 1.0) + (A - 1.0) * c + beta;
    Section out;
    out.b = {A * ((A + 1.0) - (A - 1.0) * c + beta) / a0, 2.0 * A * ((A - 1.0) - (A + 1.0) * c) / a0,
             A * ((A + 1.0) - (A - 1.0) * c - beta) / a0};
    out.a = {1.0, -2.0 * ((A - 1.0) + (A + 1.0) * c) / a0, ((A + 1.0) + (A - 1.0) * c - beta) / a0};
    return out;
}

BiquadVelkor::Section BiquadVelkor::highShelf(double w, double dB, double slope)
{
    if (dB == 0.0)
        return Section{};
    const double s = std::sin(w);
    const double c = std::cos(w);
    const double A = std::pow(10.0, dB / 40.0);
    const double alpha = s / 2.0 * std::sqrt((A + 1.0 / A) * (1.0 / slope - 1.0) + 2.0);
    const double beta = 2.0 * std::sqrt(A) * alpha;
    const double a0 = (A + 1.0) - (A - 1.0) * c + beta;
    Section out;
    out.b = {A * ((A + 1.0) + (A - 1.0) * c + beta) / a0, -2.0 * A * ((A - 1.0) + (A + 1.0) * c) / a0,
             A * ((A + 1.0) + (A - 1.0) * c - beta) / a0};
    out.a = {1.0, 2.0 * ((A - 1.0) - (A + 1.0) * c) / a0, ((A + 1.0) - (A - 1.0) * c - beta) / a0};
    return out;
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

void BiquadVelkor::evaluate(Grid grid, int n, std::span<const double> b, std::span<const double> a,
                            std::span<const int> orders, int count, std::span<double> dbOut,
                            std::span<double> phaseOut)
{
    const GridPoints points = gridPoints(grid);
    n = std::min({n, points.size, int(dbOut.size()), int(phaseOut.size())});

    // Section offsets, as far as the orders list and both coefficient lists reach.
    std::array<std::size_t, kMaxSections + 1> offset{};
    int sections = 0;
    for (int k = 0; k < kMaxSections && k < count && std::size_t(k) < orders.size() && orders[k] >= 1; ++k) {
        const auto order = std::size_t(orders[k]);
        if (offset[k] + order + 1 > std::min(b.size(), a.size()))
            break;
        offset[k + 1] = offset[k] + order + 1;
        sections = k + 1;
    }

    for (int i = 0; i < n; ++i) {
        const double zr = points.re[i];
        const double zi = points.im[i];
        // Numerator and denominator products are kept apart; H is their quotient.
        double nr = 1.0, ni = 0.0, dr = 1.0, di = 0.0;
        for (int k = 0; k < sections; ++k) {
            const int order = orders[k];
            const double *bk = b.data() + offset[k];
            const double *ak = a.data() + offset[k];
            double sr, si, tr, ti;
            polynomial(bk, bk[0], order, zr, zi, sr, si);
            polynomial(ak, 1.0, order, zr, zi, tr, ti); // the leading denominator entry counts as 1
            double t = nr * sr - ni * si;
            ni = nr * si + ni * sr;
            nr = t;
            t = dr * tr - di * ti;
            di = dr * ti + di * tr;
            dr = t;
        }
        const double numPower = nr * nr + ni * ni;
        const double denPower = dr * dr + di * di;
        double p = numPower / denPower;
        double phase = 0.0;
        double db;
        if (p == 0.0) {
            db = 10.0 * std::log(kZeroPower) / kLn10;
        } else if (std::isnan(p)) {
            db = 0.0;
        } else {
            if (std::isinf(p))
                p = 1.0 / kZeroPower;
            db = 10.0 * std::log(p) / kLn10;
            // arg(N / D) = arg(N * conj(D)), without the division.
            phase = std::atan2(ni * dr - nr * di, nr * dr + ni * di);
            if (!std::isfinite(phase))
                phase = 0.0;
        }
        dbOut[i] = db;
        phaseOut[i] = phase;
    }
}

void BiquadVelkor::evaluate(Grid grid, int n, const Cascade &cascade, std::span<double> dbOut,
                            std::span<double> phaseOut)
{
    std::array<double, 12> b{};
    std::array<double, 12> a{};
    std::array<int, 4> orders{};
    std::size_t o = 0;
    for (int k = 0; k < cascade.count; ++k) {
        const Section &s = cascade.sections[k];
        orders[k] = s.order;
        for (int m = 0; m <= s.order; ++m) {
            b[o + m] = s.b[m];
            a[o + m] = s.a[m];
        }
        o += s.order + 1;
    }
    evaluate(grid, n, std::span<const double>(b.data(), o), std::span<const double>(a.data(), o),
             std::span<const int>(orders.data(), cascade.count), cascade.count, dbOut, phaseOut);
}
