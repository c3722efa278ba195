#pragma once

#include <array>
#include <span>

// Biquad design formulas and the frequency-response evaluation shared by the band
// engine (EqBaseModel, display grid) and the filter-set engine (EqParamVelkor, fine grid).
// Curves are drawn, never used to filter audio.
class BiquadVelkor
{
public:
    // The mixer's DSP rate.
    static constexpr double kFs = 96000.0;
    // The coefficient formulas use this rounded pi; the evaluation uses the exact one.
    static constexpr double kPi = 3.1415926;
    static constexpr double kRadToDeg = 180.0 / kPi;
    // The section-offset table holds 24 entries, so a cascade has at most 23 sections.
    static constexpr int kMaxSections = 23;
    // |H|^2 of exactly 0 is read as this, giving -400 dB.
    static constexpr double kZeroPower = 1e-40;

    // One section of order 1 or 2; the leading denominator entry is always 1.
    struct Section
    {
        int order = 2;
        std::array<double, 3> b{1.0, 0.0, 0.0};
        std::array<double, 3> a{1.0, 0.0, 0.0};
        bool isFinite() const;
    };

    // A small cascade held by value, so that a curve computation allocates nothing.
    struct Cascade
    {
        std::array<Section, 4> sections{};
        int count = 0;
        void add(const Section &section);
        bool isFinite() const;
    };

    enum class Grid { Display, Fine };

    static double angle(double freHz) { return 2.0 * kPi * freHz / kFs; }

    static Section peaking(double w0, double dB, double q);
    // Cookbook shelves with slope S; `w` is the (already shifted) corner angle. Flat at 0 dB.
    static Section lowShelf(double w, double dB, double slope);
    static Section highShelf(double w, double dB, double slope);
    // Second-order high-pass / low-pass with alpha = alphaFactor * sin(w0).
    static Section highPass2(double w0, double alphaFactor);
    static Section lowPass2(double w0, double alphaFactor);
    static Section highPass1(double w0);
    static Section lowPass1(double w0);

    // Evaluates the cascade given as flat lists at the first n points of a grid:
    // dB = 10 log10 |H|^2 and the phase in radians. Sections are read while the
    // orders list says so and the coefficient lists hold them; n is cut to what the
    // grid and both outputs hold. |H|^2 = 0 gives -400 dB and phase 0; a power that
    // overflows reads +400 dB and one that is not a number reads 0 dB, so a curve is
    // always finite.
    static void evaluate(Grid grid, int n, std::span<const double> b, std::span<const double> a,
                         std::span<const int> orders, int count, std::span<double> dbOut,
                         std::span<double> phaseOut);
    // 10 log10 of |H|^2 as evaluate() gives it, with its readings of 0, overflow and NaN; the
    // same as the library's log to within 1e-12 dB, in a fraction of its time.
    static double powerToDb(double power);
    // arg(x + jy) in (-pi, pi], as std::atan2 gives it to within a few units in the last
    // place, at a fraction of its cost: every curve point needs one.
    static double phaseAngle(double y, double x);
    // The same for a cascade held by value.
    static void evaluate(Grid grid, int n, const Cascade &cascade, std::span<double> dbOut,
                         std::span<double> phaseOut);
    // The dB values alone, the same as evaluate() gives them: what a graph draws.
    static void evaluateDb(Grid grid, int n, const Cascade &cascade, std::span<double> dbOut);

private:
    static Section _shelf(double w, double dB, double slope, double sigma);
};
