/*
 * Builds the reverb page's columns and passes them to the page-logic base with default options.
 * There are six sliders on the reverb part of the effect model, followed by the shelf columns that
 * EchoesLogic builds for that same part.
 */
#include "routes16/home/ch_edit/edit_fx_set/reverberation/ReverberationLogic.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "routes16/home/ch_edit/edit_fx_set/echoes/EchoesLogic.h"

namespace {

std::vector<EffectColumnVelkor> columns()
{
    using C = EffectColumnVelkor;
    using L = EffectPageLogicVelkor;
    using M = ReverberationModelVelkor;
    const auto f = [](int M::*m) { return L::field(&EffectModelVelkor::mReverberation, m); };
    // The pre-high-pass is off at 0.
    const auto preHpText = [](int v) {
        // For example, 0 shows the translated "offStr", and 250 shows "250Hz".
        return v == 0 ? trVelkor(QStringLiteral("offStr")) : QString::number(v) + QStringLiteral("Hz");
    };
    std::vector<EffectColumnVelkor> c = {
        C::slider(QStringLiteral("effVolumeStr"), f(&M::mVolume), 99, L::plainText()),
        C::slider(QStringLiteral("effPreHpStr"), f(&M::mPreHp), 1200, preHpText),
        C::slider(QStringLiteral("effHdampStr"), f(&M::mHdamp), 99, L::plainText()),
        C::slider(QStringLiteral("effTimeStr"), f(&M::mTime), 60, L::scaledText(0, 10, 1)),
        C::slider(QStringLiteral("effPreDelayStr"), f(&M::mPreDelay), 250, L::plainText()),
        C::slider(QStringLiteral("effDirectStr"), f(&M::mDirect), 99, L::plainText()),
    };
    // The shelf columns come after the six sliders, so their column indices start at 6.
    for (EffectColumnVelkor &shelf : EchoesLogic::shelfColumns(&EffectModelVelkor::mReverberation))
        c.push_back(std::move(shelf));
    return c;
}

} // namespace

ReverberationLogic::ReverberationLogic() : EffectPageLogicVelkor(columns(), {}) {}
