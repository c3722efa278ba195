/*
 * Builds the wah page's five columns on the wah part of the effect model and passes them to the
 * page-logic base. There are three sliders and two lists of two translated choices each. The lists
 * sit at indices 3 and 4, matching the constants in the header.
 */
#include "routes16/home/ch_edit/edit_fx_set/wah/WahLogic.h"

namespace {

std::vector<EffectColumnVelkor> columns()
{
    using C = EffectColumnVelkor;
    using L = EffectPageLogicVelkor;
    using M = WahModelVelkor;
    const auto f = [](int M::*m) { return L::field(&EffectModelVelkor::mWah, m); };
    return {
        C::slider(QStringLiteral("effLfoAmountStr"), f(&M::mLfoAmount), 99, L::plainText()),
        C::slider(QStringLiteral("effRateStr"), f(&M::mRate), 2005, L::scaledText(0, 100, 2, QStringLiteral("Hz"))),
        C::slider(QStringLiteral("effFiltResoStr"), f(&M::mFiltReso), 99, L::plainText()),
        C::list(QStringLiteral("effFiltTypeStr"), f(&M::mFiltType),
                {QStringLiteral("lpfStr"), QStringLiteral("effBankPassStr")}),
        C::list(QStringLiteral("effWaveformStr"), f(&M::mWaveform),
                {QStringLiteral("effTriangleStr"), QStringLiteral("effSineStr")}),
    };
}

} // namespace

// tapClosesAllLists is the only option set here; the other options keep their defaults.
WahLogic::WahLogic() : EffectPageLogicVelkor(columns(), {.tapClosesAllLists = true}) {}
