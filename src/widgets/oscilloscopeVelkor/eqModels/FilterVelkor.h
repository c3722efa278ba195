#pragma once

#include "widgets/oscilloscopeVelkor/eqModels/EqParamVelkor.h"

#include <optional>
#include <vector>

// An ordered set of bands and the sum of their dB curves, the curve a graph draws. Each band's
// curve is kept, so a step of one band recomputes that band only and sums again.
class FilterVelkor
{
public:
    std::vector<double> mSumDbList = std::vector<double>(EqGridVelkor::kFinePoints, 0.0);
    std::vector<EqParamVelkor> mParamList;

    // Recomputes band `index`, or every band when index is outside the list, then the sum.
    void refreshPointVlk(int index);
    // Recomputes only the bands whose parameters changed since they were last computed here
    // (every band the first time), then the sum: the same curve as refreshPointVlk(-1).
    // Returns how many bands were recomputed.
    int refreshChanged();
    // The band's routine by its type; a 20 Hz high-pass and a 20 kHz low-pass count as off,
    // and an unknown type keeps the band's lists as they are.
    static void calculationByType(EqParamVelkor &band);

private:
    // The parameters a band's curve was last computed from.
    struct Inputs
    {
        int freHz, rawGain, qIndex, filterType;
        bool isGeq;
        bool operator==(const Inputs &) const = default;
        static Inputs of(const EqParamVelkor &band);
    };
    void _compute(std::size_t index);
    void _sum();

    std::vector<std::optional<Inputs>> mComputed;
};
