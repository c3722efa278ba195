/*
 * Builds the three pitch shift sliders on the tone part of the effect model and gives the
 * page-logic base 200-wide value boxes.
 */
#include "routes16/home/ch_edit/edit_fx_set/tone/ToneLogic.h"

namespace {

std::vector<EffectColumnVelkor> columns()
{
    using C = EffectColumnVelkor;
    using L = EffectPageLogicVelkor;
    using M = ToneModelVelkor;
    const auto f = [](int M::*m) { return L::field(&EffectModelVelkor::mTone, m); };
    return {
        C::slider(QStringLiteral("effVolumeStr"), f(&M::mVolume), 100, L::plainText(QStringLiteral("dB"))),
        C::slider(QStringLiteral("effAmountStr"), f(&M::mAmount), 48, L::scaledText(24, 1, 0)),
        // trunc(x × 40 / 10): five positions, 0..4.
        C::slider(QStringLiteral("effRatioStr"), f(&M::mRatio), 4, L::plainText()),
    };
}

} // namespace

ToneLogic::ToneLogic() : EffectPageLogicVelkor(columns(), {.valueBoxWidth = 200}) {}
