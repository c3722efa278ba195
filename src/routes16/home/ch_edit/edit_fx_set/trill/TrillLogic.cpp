/*
 * Builds the tremolo page's three sliders, Rate, Depth and Shape, on the trill part of the effect
 * model. It gives them 200-wide value boxes.
 */
#include "routes16/home/ch_edit/edit_fx_set/trill/TrillLogic.h"

namespace {

std::vector<EffectColumnVelkor> columns()
{
    using C = EffectColumnVelkor;
    using L = EffectPageLogicVelkor;
    using M = TrillModelVelkor;
    const auto f = [](int M::*m) { return L::field(&EffectModelVelkor::mTrill, m); };
    return {
        C::slider(QStringLiteral("effRateStr"), f(&M::mRate), 20, L::plainText(QStringLiteral("Hz")), 1),
        C::slider(QStringLiteral("effDepthStr"), f(&M::mDepth), 99, L::plainText()),
        C::slider(QStringLiteral("effShapeStr"), f(&M::mShape), 99, L::plainText()),
    };
}

} // namespace

TrillLogic::TrillLogic() : EffectPageLogicVelkor(columns(), {.valueBoxWidth = 200}) {}
