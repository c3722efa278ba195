#pragma once

#include "widgets/oscilloscopeVelkor/eqModels/BiquadVelkor.h"
#include "widgets/oscilloscopeVelkor/eqModels/EqGridVelkor.h"

#include <array>
#include <span>
#include <vector>

// One band of a filter set (FilterVelkor): a peaking, shelving, high-pass or low-pass
// filter described by plain numbers, with its response on the 241-point fine grid.
class EqParamVelkor
{
public:
    enum FilterType { Peak = 0, LowShelf = 1, HighShelf = 2, HighPass = 8, LowPass = 9 };

    static constexpr const std::array<double, EqGridVelkor::kFinePoints> &mFrequencyList = EqGridVelkor::FINE_FRE;
    static constexpr const std::array<double, EqGridVelkor::kQCount> &mNQ = EqGridVelkor::Q_VALUES;

    int mFreHz = 20;
    // Graphic-EQ bands: tenths of a dB + 150; other peaking and shelving bands: tenths of a
    // dB + 200; a low-pass band holds its slope setting 0..2 here.
    int mRawGain = 0;
    int mQIndex = 12;
    int mFilterType = Peak;
    std::vector<double> mDbList = std::vector<double>(EqGridVelkor::kFinePoints, 0.0);
    // Phase in degrees at the fine-grid points. No graph draws it, so it is computed only when
    // read, from the sections of the band's latest dB curve.
    class PhaseCurve
    {
    public:
        const std::vector<double> &degrees() const;
        operator const std::vector<double> &() const { return degrees(); }
        // The sections the dB curve was computed from; none for a flat band.
        void set(const BiquadVelkor::Cascade &cascade);

    private:
        BiquadVelkor::Cascade mCascade;
        mutable std::vector<double> mDegrees;
        mutable bool mCurrent = false;
    };
    PhaseCurve mPhaseList;
    bool mIsGeq = false;

    // Peaking at the fine-grid point nearest mFreHz; a Q index outside the table is flat.
    void upDataPEQData();
    // Type 1 low shelf, type 2 high shelf (S = 1.05); flat at exactly 0 dB.
    void upDataHLEQData();
    // 18 dB per octave at mFreHz.
    void upDataHPFData();
    // By slope setting (mRawGain) 0..2; any other setting is flat.
    void UpDataLPF();
    double loadGaindB() const;

    // Evaluation at the 241 fine-grid points (phase in radians).
    static void gaincsVlk(std::span<const double> b, std::span<const double> a, std::span<const int> orders,
                          int count, std::span<double> dbOut, std::span<double> phaseOut);
    // Nearest fine-grid index (a tie goes up); 240 above 20 kHz or for NaN.
    static int GetFreqIndex(double fre);

private:
    void _flat();
    // Evaluates the band's sections into its dB list and keeps them for the phase.
    void _store(const BiquadVelkor::Cascade &cascade);
};
