/*
 * Builds the echo controller's columns: five sliders over EffectModelVelkor::mEchoes, then the
 * four shelf sliders that shelfColumns makes for the same block.
 */
#include "routes16/home/ch_edit/edit_fx_set/echoes/EchoesLogic.h"

namespace {

std::vector<EffectColumnVelkor> columns()
{
    using C = EffectColumnVelkor;
    using L = EffectPageLogicVelkor;
    using M = EchoesModelVelkor;
    const auto f = [](int M::*m) { return L::field(&EffectModelVelkor::mEchoes, m); };
    std::vector<EffectColumnVelkor> c = {
        C::slider(QStringLiteral("effVolumeStr"), f(&M::mVolume), 99, L::plainText()),
        C::slider(QStringLiteral("effDelayStr"), f(&M::mDelay), 500, L::plainText(QStringLiteral("ms"))),
        C::slider(QStringLiteral("effFeedbackStr"), f(&M::mFeedback), 99, L::plainText()),
        C::slider(QStringLiteral("effPreDelayStr"), f(&M::mPreDelay), 1000, L::plainText(QStringLiteral("ms"))),
        C::slider(QStringLiteral("effDirectStr"), f(&M::mDirect), 99, L::plainText()),
    };
    // The shelves are appended after the five echo sliders, so they take columns 5 to 8 in the
    // order shelfColumns returns them.
    for (EffectColumnVelkor &shelf : EchoesLogic::shelfColumns(&EffectModelVelkor::mEchoes))
        c.push_back(std::move(shelf));
    return c;
}

} // namespace

EchoesLogic::EchoesLogic() : EffectPageLogicVelkor(columns(), {}) {}
