#pragma once

#include "widgets/oscilloscopeVelkor/eqModels/EqGridVelkor.h"

#include <QString>
#include <array>
#include <span>
#include <vector>

// Base of a channel equaliser band (EqModelSingle, also a feedback notch) and of a
// high-pass / low-pass filter (XoverModelVelkor): carries the band's response curves and
// computes them from the values its subclass's accessors give. The graph views pick the
// routine by type (or call upDateRefreshByType), then sum and draw the curves.
//
// Indexes are checked: a frequency, Q or speed index outside its table gives a flat curve
// (0 dB, 0 degrees), never a read outside a table.
class EqBaseModel
{
public:
    // dB and phase (degrees) at the points of a grid.
    struct Curve
    {
        std::vector<double> db;
        std::vector<double> phase;
    };

    // Band types as the engine reads them. TypeNone: a type the mixer reported outside the
    // block's table; such a band is neither drawn nor dragged.
    enum BandType {
        TypeNone = -1,
        TypePeak = 0,
        TypeLowShelf = 1,
        TypeHighShelf = 2,
        TypeChannelLowPass = 3,
        TypeHighPass = 8,
        TypeLowPass = 9,
        TypeNotch = 11,
    };

    static constexpr const std::array<double, EqGridVelkor::kDisplayPoints> &mFreValueListVlk =
        EqGridVelkor::DISPLAY_FRE;
    static constexpr const std::array<double, EqGridVelkor::kFinePoints> &mFreFBaValueList =
        EqGridVelkor::FINE_FRE;
    static constexpr const std::array<double, EqGridVelkor::kQCount> &mEqValueList = EqGridVelkor::Q_VALUES;

    // Notch rows by feedback-suppressor speed (0 slow, 1 middle, 2 fast): an unused first
    // value, the Q and the depth in dB.
    static constexpr std::array<std::array<double, 3>, 3> fbaLevelTab = {{
        {86, 16, 3},
        {80, 20, 6},
        {75, 25, 8},
    }};

    EqBaseModel();
    virtual ~EqBaseModel() = default;
    EqBaseModel(const EqBaseModel &) = default;
    EqBaseModel &operator=(const EqBaseModel &) = default;

    QString mBandName;
    int mBandIndex = 0;
    std::vector<double> mDbList;
    std::vector<double> mPhaseList;

    // What the response routines read.
    virtual int type() const = 0;
    virtual int fre() const = 0;
    virtual void setFre(int value) = 0;
    virtual int q() const = 0;
    virtual void setQ(int value) = 0;
    // Tenths of a dB plus 200 (200 = 0 dB).
    virtual double gain() const = 0;
    virtual void setGain(double value) = 0;
    virtual QString name() const { return mBandName; }
    // Shelf shape of types 1 and 2, or the high-pass slope.
    virtual int slopeSetting() const = 0;
    virtual int fbaSpeed() const { return 0; }

    // The routines: each overwrites the band's curves.
    void upDateRefreshPEQVlk();
    void upDateRefreshHLFramePEQ();
    void upDateRefreshHPF();
    void upDateRefreshLPF();
    // dB curve only, over as many fine-grid points as mDbList holds.
    void upDateRefreshCustomSEQ();
    // The routine the band's type calls for (0 peak; 1, 2 shelf; 3, 9 low-pass; 8 high-pass;
    // 11 notch); any other type zeros the curves and gives false.
    bool upDateRefreshByType();
    // Zeros in both curves, as the views draw a band that is switched off.
    void clearCurves();

    // The same responses as plain functions, for callers without a band object.
    // 121 display-grid points; gainValue in tenths of a dB plus 200.
    static Curve peakCurve(int freIndex, int qIndex, double gainValue);
    // type 1 low shelf, 2 high shelf (anything else flat); slope 0 gives the gentle shape.
    static Curve shelfCurve(int type, int freIndex, double gainValue, int slopeSetting);
    // slope 0..3: 12, 24, 36, 48 dB per octave; any other slope is flat.
    static Curve highPassCurve(int freIndex, int slopeSetting);
    static Curve lowPassCurve(int freIndex);
    // Fine-grid dB curve of a notch at freHz; points is cut to 0..241. A notch outside
    // 0 Hz .. half the sampling rate is flat.
    static std::vector<double> notchCurve(int freHz, int fbaSpeed, int points = EqGridVelkor::kFinePoints);

    // Evaluation at the first n display-grid points (phase in radians).
    static void calculationGaincs(std::span<const double> b, std::span<const double> a,
                                  std::span<const int> orders, int count, std::span<double> dbOut,
                                  std::span<double> phaseOut, int n);
    // One section at the first n fine-grid points, whatever orders holds past its first entry.
    static void calculationGaincsFba(std::span<const double> b, std::span<const double> a,
                                     std::span<const int> orders, std::span<double> dbOut,
                                     std::span<double> phaseOut, int n);

protected:
    explicit EqBaseModel(int points);

private:
    static void _peak(int freIndex, int qIndex, double gainValue, std::span<double> db, std::span<double> phase);
    static void _shelf(int type, int freIndex, double gainValue, int slopeSetting, std::span<double> db,
                       std::span<double> phase);
    static void _highPass(int freIndex, int slopeSetting, std::span<double> db, std::span<double> phase);
    static void _lowPass(int freIndex, std::span<double> db, std::span<double> phase);
    static void _notch(int freHz, int fbaSpeed, std::span<double> db);
    static Curve _displayCurve();
    void _displayLists();
};
