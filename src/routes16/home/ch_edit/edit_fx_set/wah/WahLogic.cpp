#include "routes16/home/ch_edit/edit_fx_set/wah/WahLogic.h"

#include "velkorManger/DataMangerVelkor.h"

namespace {

using C = EffectColumnVelkor;

auto field(int WahModelVelkor::*m)
{
    return [m](int bus) -> int & { return velkorDataManger().mEffectList[std::size_t(bus)].mWah.*m; };
}

std::vector<EffectColumnVelkor> columns()
{
    using L = EffectPageLogicVelkor;
    return {
        C::slider(QStringLiteral("effLfoAmountStr"), field(&WahModelVelkor::mLfoAmount), 99, L::plainText()),
        C::slider(QStringLiteral("effRateStr"), field(&WahModelVelkor::mRate), 2005,
                  L::scaledText(0, 100, 2, QStringLiteral("Hz"))),
        C::slider(QStringLiteral("effFiltResoStr"), field(&WahModelVelkor::mFiltReso), 99, L::plainText()),
        C::list(QStringLiteral("effFiltTypeStr"), field(&WahModelVelkor::mFiltType),
                {QStringLiteral("lpfStr"), QStringLiteral("effBankPassStr")}),
        C::list(QStringLiteral("effWaveformStr"), field(&WahModelVelkor::mWaveform),
                {QStringLiteral("effTriangleStr"), QStringLiteral("effSineStr")}),
    };
}

} // namespace

WahLogic::WahLogic() : EffectPageLogicVelkor(columns(), {.tapClosesAllLists = true}) {}
