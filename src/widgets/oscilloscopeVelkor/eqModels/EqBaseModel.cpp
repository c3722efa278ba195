/*
 * Computes the response curves of a band from its type, frequency, Q, gain and slope. Each private
 * routine checks its inputs, builds a small biquad cascade from BiquadVelkor's design formulas and
 * evaluates it on the 121-point display grid, or on the 241-point fine grid for the notch. The
 * upDateRefresh routines read the subclass accessors, turn them into in-range values and write
 * into mDbList and mPhaseList. The static Curve functions run the same private routines into fresh
 * vectors. A bad index, type or slope, or a non-finite gain or coefficient, gives a flat curve
 * instead.
 */
#include "widgets/oscilloscopeVelkor/eqModels/EqBaseModel.h"

#include "utilsVelkor/SliderStepVelkor.h"
#include "widgets/oscilloscopeVelkor/eqModels/BiquadVelkor.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

constexpr int kDisplay = EqGridVelkor::kDisplayPoints;

// Writes 0 dB and 0 degrees over the whole of both spans: the flat curve that every rejected input
// falls back to.
void flat(std::span<double> db, std::span<double> phase)
{
    std::fill(db.begin(), db.end(), 0.0);
    std::fill(phase.begin(), phase.end(), 0.0);
}

// Display-grid evaluation of a cascade, phase converted to degrees.
void evaluateDisplay(const BiquadVelkor::Cascade &cascade, std::span<double> db, std::span<double> phase)
{
    // Non-finite coefficients, for example from an extreme gain, are not evaluated, so the band
    // draws flat.
    if (!cascade.isFinite()) {
        flat(db, phase);
        return;
    }
    BiquadVelkor::evaluate(BiquadVelkor::Grid::Display, kDisplay, cascade, db, phase);
    // The views take degrees, while evaluate leaves the phase in radians.
    for (double &p : phase)
        p *= BiquadVelkor::kRadToDeg;
}

// The gain arrives as tenths of a dB plus 200: 200 gives 0 dB, 350 gives +15 dB and 0 gives -20
// dB.
double dbOfGain(double gainValue) { return gainValue * 0.1 - 20.0; }

} // namespace

EqBaseModel::EqBaseModel() : EqBaseModel(kDisplay) {}

// A negative point count gives empty lists rather than a huge size_t length.
EqBaseModel::EqBaseModel(int points) : mDbList(std::size_t(std::max(points, 0)), 0.0),
                                       mPhaseList(std::size_t(std::max(points, 0)), 0.0)
{
}

void EqBaseModel::_peak(int freIndex, int qIndex, double gainValue, std::span<double> db, std::span<double> phase)
{
    // The index checks guard the two table reads on the next line, and a non-finite gain is
    // rejected before it reaches the coefficient formulas.
    if (!EqGridVelkor::isDisplayIndex(freIndex) || !EqGridVelkor::isQIndex(qIndex) || !std::isfinite(gainValue)) {
        flat(db, phase);
        return;
    }
    BiquadVelkor::Cascade cascade;
    cascade.add(BiquadVelkor::peaking(BiquadVelkor::angle(mFreValueListVlk[freIndex]), dbOfGain(gainValue),
                                      mEqValueList[qIndex]));
    evaluateDisplay(cascade, db, phase);
}

void EqBaseModel::_shelf(int type, int freIndex, double gainValue, int slopeSetting, std::span<double> db,
                         std::span<double> phase)
{
    if ((type != TypeLowShelf && type != TypeHighShelf) || !EqGridVelkor::isDisplayIndex(freIndex)
        || !std::isfinite(gainValue)) {
        flat(db, phase);
        return;
    }
    const double w0 = BiquadVelkor::angle(mFreValueListVlk[freIndex]);
    // Slope setting 0 selects the gentle shelf (S = 0.5), and any other value selects the steep
    // one (S = 1.05).
    const bool gentle = slopeSetting == 0;
    const double slope = gentle ? 0.5 : 1.05;
    const double dB = dbOfGain(gainValue);
    BiquadVelkor::Cascade cascade;
    // The corner is shifted before the design. A steep low shelf set to 1 kHz is designed at about
    // 1273 Hz and a gentle one at 2 kHz. High shelves move down instead, to about 769 Hz when
    // steep or 455 Hz when gentle.
    if (type == TypeLowShelf)
        cascade.add(BiquadVelkor::lowShelf(w0 * (gentle ? 2.0 : 1.2727272727), dB, slope));
    else
        cascade.add(BiquadVelkor::highShelf(w0 * (gentle ? 0.4545454546 : 0.76923076923), dB, slope));
    evaluateDisplay(cascade, db, phase);
}

void EqBaseModel::_highPass(int freIndex, int slopeSetting, std::span<double> db, std::span<double> phase)
{
    // Slopes outside 0..3 are rejected here, so the switch's default case only ever sees 3.
    if (!EqGridVelkor::isDisplayIndex(freIndex) || slopeSetting < 0 || slopeSetting > 3) {
        flat(db, phase);
        return;
    }
    const double w0 = BiquadVelkor::angle(mFreValueListVlk[freIndex]);
    BiquadVelkor::Cascade cascade;
    switch (slopeSetting) {
    // Two identical first-order sections.
    case 0: // 12 dB per octave
        cascade.add(BiquadVelkor::highPass1(w0));
        cascade.add(BiquadVelkor::highPass1(w0));
        break;
    case 1: // 24 dB per octave
        // With alpha = 0.704225 sin(w0) and alpha = sin(w0) / (2Q), each section has a Q of about
        // 0.71.
        cascade.add(BiquadVelkor::highPass2(w0, 0.704225));
        cascade.add(BiquadVelkor::highPass2(w0, 0.704225));
        break;
    case 2: { // 36 dB per octave: third-order Butterworth, squared
        // The angle is kPi/6, so the factor is 0.5 and the second-order section has Q = 1. The
        // second-order and first-order pair is added twice, which fills all four slots of the
        // cascade.
        const auto second = BiquadVelkor::highPass2(w0, std::sin(0.5235987666666667));
        const auto first = BiquadVelkor::highPass1(w0);
        cascade.add(second);
        cascade.add(first);
        cascade.add(second);
        cascade.add(first);
        break;
    }
    default: { // 48 dB per octave: fourth-order Butterworth, squared
        // The angles are kPi/8 and 3 kPi/8. Both sections are repeated, which again fills all four
        // slots.
        const auto low = BiquadVelkor::highPass2(w0, std::sin(0.392699075));
        const auto high = BiquadVelkor::highPass2(w0, std::sin(1.1780972250000001));
        cascade.add(low);
        cascade.add(high);
        cascade.add(low);
        cascade.add(high);
        break;
    }
    }
    evaluateDisplay(cascade, db, phase);
}

void EqBaseModel::_lowPass(int freIndex, std::span<double> db, std::span<double> phase)
{
    if (!EqGridVelkor::isDisplayIndex(freIndex)) {
        flat(db, phase);
        return;
    }
    // The low-pass has a single slope: the same second-order section, with Q about 0.71, is added
    // twice.
    const auto section = BiquadVelkor::lowPass2(BiquadVelkor::angle(mFreValueListVlk[freIndex]), 0.704225);
    BiquadVelkor::Cascade cascade;
    cascade.add(section);
    cascade.add(section);
    evaluateDisplay(cascade, db, phase);
}

void EqBaseModel::_notch(int freHz, int fbaSpeed, std::span<double> db)
{
    // The phase is evaluated but then discarded. The local buffer holds only the fine grid, so db
    // is cut to at most 241 points before anything is written.
    std::array<double, EqGridVelkor::kFinePoints> phase{};
    const auto n = std::min<std::size_t>(db.size(), phase.size());
    db = db.first(n);
    // A notch at or beyond half the sampling rate has no meaning (and tan() runs away).
    if (fbaSpeed < 0 || fbaSpeed >= int(fbaLevelTab.size()) || freHz < 0 || freHz >= BiquadVelkor::kFs / 2) {
        std::fill(db.begin(), db.end(), 0.0);
        return;
    }
    const auto &row = fbaLevelTab[std::size_t(fbaSpeed)];
    const double q = row[1];
    const double depth = row[2];
    // This is the bilinear prewarp, k = tan(pi f / fs): at 1 kHz, k is about 0.0327.
    const double k = std::tan(BiquadVelkor::kPi * freHz / BiquadVelkor::kFs);
    const double v = std::pow(10.0, depth / 20.0);
    // The numerator's damping is k/q and the denominator's is v·k/q, so at freHz the gain is 1/v.
    // That is a dip depth dB deep (3, 6 or 8 by speed), with a width set by the row's Q.
    const double a0 = 1.0 + v * k / q + k * k;
    const std::array<double, 3> b{(1.0 + k / q + k * k) / a0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
    const std::array<double, 3> a{1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - v * k / q + k * k) / a0};
    const std::array<int, 1> orders{2};
    // The notch is read as one second-order section at the first n fine-grid points.
    calculationGaincsFba(b, a, orders, db, std::span<double>(phase.data(), n), int(n));
}

EqBaseModel::Curve EqBaseModel::_displayCurve()
{
    // Fresh zeroed lists of display size, so a rejected input still returns 121 flat points.
    return Curve{std::vector<double>(kDisplay, 0.0), std::vector<double>(kDisplay, 0.0)};
}

void EqBaseModel::_displayLists()
{
    // The display routines resize first, because a subclass may have built the lists with another
    // length. The notch routine does not resize, so it fills as many points as mDbList holds at
    // that moment, which is 121 after any display routine.
    mDbList.resize(kDisplay);
    mPhaseList.resize(kDisplay);
}

int EqBaseModel::shownFre() const { return SliderStepVelkor::shownValue(fre(), kDisplay - 1); }

int EqBaseModel::shownQ() const { return SliderStepVelkor::shownValue(q(), EqGridVelkor::kQCount - 1); }

double EqBaseModel::shownGain() const
{
    const double g = gain();
    // Not a number has no nearer end: it reads as 0 dB.
    if (std::isnan(g))
        return 200.0;
    // Converting a double outside int's range to int is undefined behaviour, so the gain is
    // clamped before the cast.
    return SliderStepVelkor::shownValue(int(std::clamp(g, double(INT_MIN), double(INT_MAX))), kGainSpan, kGainMin);
}

void EqBaseModel::upDateRefreshPEQVlk()
{
    _displayLists();
    _peak(shownFre(), shownQ(), shownGain(), mDbList, mPhaseList);
}

void EqBaseModel::upDateRefreshHLFramePEQ()
{
    _displayLists();
    _shelf(type(), shownFre(), shownGain(), slopeSetting(), mDbList, mPhaseList);
}

void EqBaseModel::upDateRefreshHPF()
{
    _displayLists();
    _highPass(shownFre(), slopeSetting(), mDbList, mPhaseList);
}

void EqBaseModel::upDateRefreshLPF()
{
    _displayLists();
    _lowPass(shownFre(), mDbList, mPhaseList);
}

void EqBaseModel::upDateRefreshCustomSEQ()
{
    // Uses the raw frequency in Hz rather than a grid index, and leaves mPhaseList untouched.
    _notch(fre(), fbaSpeed(), mDbList);
}

bool EqBaseModel::upDateRefreshByType()
{
    switch (type()) {
    case TypePeak:
        upDateRefreshPEQVlk();
        return true;
    case TypeLowShelf:
    case TypeHighShelf:
        upDateRefreshHLFramePEQ();
        return true;
    // Both low-pass types draw the same curve.
    case TypeChannelLowPass:
    case TypeLowPass:
        upDateRefreshLPF();
        return true;
    case TypeHighPass:
        upDateRefreshHPF();
        return true;
    case TypeNotch:
        upDateRefreshCustomSEQ();
        return true;
    default:
        // Unknown types, TypeNone included, are zeroed so that the views never sum a stale curve.
        clearCurves();
        return false;
    }
}

void EqBaseModel::clearCurves()
{
    flat(mDbList, mPhaseList);
}

EqBaseModel::Curve EqBaseModel::peakCurve(int freIndex, int qIndex, double gainValue)
{
    Curve c = _displayCurve();
    _peak(freIndex, qIndex, gainValue, c.db, c.phase);
    return c;
}

EqBaseModel::Curve EqBaseModel::shelfCurve(int type, int freIndex, double gainValue, int slopeSetting)
{
    Curve c = _displayCurve();
    _shelf(type, freIndex, gainValue, slopeSetting, c.db, c.phase);
    return c;
}

EqBaseModel::Curve EqBaseModel::highPassCurve(int freIndex, int slopeSetting)
{
    Curve c = _displayCurve();
    _highPass(freIndex, slopeSetting, c.db, c.phase);
    return c;
}

EqBaseModel::Curve EqBaseModel::lowPassCurve(int freIndex)
{
    Curve c = _displayCurve();
    _lowPass(freIndex, c.db, c.phase);
    return c;
}

std::vector<double> EqBaseModel::notchCurve(int freHz, int fbaSpeed, int points)
{
    // The point count is clamped to 0..241, so a negative count gives an empty curve.
    std::vector<double> db(std::size_t(std::clamp(points, 0, EqGridVelkor::kFinePoints)), 0.0);
    _notch(freHz, fbaSpeed, db);
    return db;
}

void EqBaseModel::calculationGaincs(std::span<const double> b, std::span<const double> a,
                                    std::span<const int> orders, int count, std::span<double> dbOut,
                                    std::span<double> phaseOut, int n)
{
    // There is no finiteness check here: evaluate's own readings of 0, overflow and NaN keep the
    // curve finite.
    BiquadVelkor::evaluate(BiquadVelkor::Grid::Display, n, b, a, orders, count, dbOut, phaseOut);
}

void EqBaseModel::calculationGaincsFba(std::span<const double> b, std::span<const double> a,
                                       std::span<const int> orders, std::span<double> dbOut,
                                       std::span<double> phaseOut, int n)
{
    // The orders list is cut to its first entry and the count is fixed at 1, so at most one
    // section is read.
    BiquadVelkor::evaluate(BiquadVelkor::Grid::Fine, n, b, a, orders.first(std::min<std::size_t>(orders.size(), 1)),
                           1, dbOut, phaseOut);
}
