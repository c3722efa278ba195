#pragma once

#include "widgets/oscilloscopeVelkor/eqModels/EqParamVelkor.h"

#include <vector>

// An ordered set of bands and the sum of their dB curves, the curve a graph draws.
class FilterVelkor
{
public:
    std::vector<double> mSumDbList = std::vector<double>(EqGridVelkor::kFinePoints, 0.0);
    std::vector<EqParamVelkor> mParamList;

    // Recomputes band `index`, or every band when index is outside the list, then the sum.
    void refreshPointVlk(int index);
    // The band's routine by its type; a 20 Hz high-pass and a 20 kHz low-pass count as off,
    // and an unknown type keeps the band's lists as they are.
    static void calculationByType(EqParamVelkor &band);
};
