/*
 * Computes a filter-set band's response on the 241-point fine grid. Each upData routine builds a
 * biquad cascade from the stored type, frequency, Q index and raw gain. _store then evaluates the
 * dB curve at once and hands the cascade to PhaseCurve, which computes the phase only on the first
 * degrees() call after each set(). Non-finite coefficients or unsupported settings give a flat dB
 * curve.
 */
#include "widgets/oscilloscopeVelkor/eqModels/EqParamVelkor.h"

#include <algorithm>
#include <cmath>

const std::vector<double> &EqParamVelkor::PhaseCurve::degrees() const
{
    // The phase is computed lazily. The dB values from this evaluation go to a throwaway vector,
    // and the degrees stay cached until set() marks them stale.
    if (!mCurrent) {
        std::vector<double> db(EqGridVelkor::kFinePoints);
        mDegrees.assign(EqGridVelkor::kFinePoints, 0.0);
        BiquadVelkor::evaluate(BiquadVelkor::Grid::Fine, EqGridVelkor::kFinePoints, mCascade, db, mDegrees);
        for (double &p : mDegrees)
            p *= BiquadVelkor::kRadToDeg;
        mCurrent = true;
    }
    return mDegrees;
}

void EqParamVelkor::PhaseCurve::set(const BiquadVelkor::Cascade &cascade)
{
    mCascade = cascade;
    // Only marks the cache stale; nothing is evaluated until degrees() is read.
    mCurrent = false;
}

void EqParamVelkor::_flat()
{
    mDbList.assign(EqGridVelkor::kFinePoints, 0.0);
    // The phase source becomes a cascade with no sections.
    mPhaseList.set({});
}

void EqParamVelkor::_store(const BiquadVelkor::Cascade &cascade)
{
    if (!cascade.isFinite()) {
        _flat();
        return;
    }
    // Resized before evaluateDb, because the span it fills is taken from mDbList.
    mDbList.resize(EqGridVelkor::kFinePoints);
    BiquadVelkor::evaluateDb(BiquadVelkor::Grid::Fine, EqGridVelkor::kFinePoints, cascade, mDbList);
    mPhaseList.set(cascade);
}

double EqParamVelkor::loadGaindB() const
{
    // Graphic-EQ gains are centred on 150 instead of 200: raw 150 gives 0 dB with the flag set,
    // and raw 200 gives 0 dB without it.
    return mIsGeq ? mRawGain * 0.1 - 15.0 : mRawGain * 0.1 - 20.0;
}

void EqParamVelkor::upDataPEQData()
{
    if (!EqGridVelkor::isQIndex(mQIndex)) {
        _flat();
        return;
    }
    // The frequency is snapped to the nearest fine-grid point. GetFreqIndex always returns an
    // index from 0 to 240.
    const double f = mFrequencyList[std::size_t(GetFreqIndex(mFreHz))];
    BiquadVelkor::Cascade cascade;
    cascade.add(BiquadVelkor::peaking(BiquadVelkor::angle(f), loadGaindB(), mNQ[std::size_t(mQIndex)]));
    _store(cascade);
}

void EqParamVelkor::upDataHLEQData()
{
    if (mFilterType != LowShelf && mFilterType != HighShelf) {
        _flat();
        return;
    }
    const double w0 = BiquadVelkor::angle(mFrequencyList[std::size_t(GetFreqIndex(mFreHz))]);
    // Shelves always decode the gain around 200, graphic-EQ flag or not.
    const double dB = mRawGain * 0.1 - 20.0;
    BiquadVelkor::Cascade cascade;
    if (mFilterType == LowShelf)
        cascade.add(BiquadVelkor::lowShelf(w0 * 1.2727272727, dB, 1.05));
    else
        cascade.add(BiquadVelkor::highShelf(w0 * 0.76923076923, dB, 1.05));
    _store(cascade);
}

void EqParamVelkor::upDataHPFData()
{
    // The high-pass uses mFreHz without snapping. A second-order section (alpha = 0.65 sin w0, Q
    // about 0.77) plus a first-order one give a third-order slope.
    const double w0 = BiquadVelkor::angle(mFreHz);
    BiquadVelkor::Cascade cascade;
    cascade.add(BiquadVelkor::highPass2(w0, 0.65));
    cascade.add(BiquadVelkor::highPass1(w0));
    _store(cascade);
}

void EqParamVelkor::UpDataLPF()
{
    const double w0 = BiquadVelkor::angle(mFreHz);
    BiquadVelkor::Cascade cascade;
    // Here the raw gain field selects the low-pass slope. Any value other than 0, 1 or 2 gives a
    // flat curve.
    switch (mRawGain) {
    case 0: { // 24 dB per octave
        const auto section = BiquadVelkor::lowPass2(w0, 0.704225);
        cascade.add(section);
        cascade.add(section);
        break;
    }
    case 1: // 18 dB per octave
        cascade.add(BiquadVelkor::lowPass2(w0, 0.65));
        cascade.add(BiquadVelkor::lowPass1(w0));
        break;
    case 2: { // third-order Butterworth: Q = 1 / (2 sin(pi/6))
        // This gives q = 1, so the alpha factor passed on is 0.5.
        const double q = 1.0 / (2.0 * std::sin(0.5235987666666667));
        cascade.add(BiquadVelkor::lowPass2(w0, 1.0 / (2.0 * q)));
        cascade.add(BiquadVelkor::lowPass1(w0));
        break;
    }
    default:
        _flat();
        return;
    }
    _store(cascade);
}

void EqParamVelkor::gaincsVlk(std::span<const double> b, std::span<const double> a, std::span<const int> orders,
                              int count, std::span<double> dbOut, std::span<double> phaseOut)
{
    // Always asks for the full 241 points; evaluate cuts that to what both outputs hold.
    BiquadVelkor::evaluate(BiquadVelkor::Grid::Fine, EqGridVelkor::kFinePoints, b, a, orders, count, dbOut, phaseOut);
}

int EqParamVelkor::GetFreqIndex(double fre)
{
    // A frequency above 20 kHz, or NaN, falls back to the last index, 240.
    return EqGridVelkor::nearestIndex(EqGridVelkor::FINE_FRE, fre, EqGridVelkor::kFinePoints - 1);
}
