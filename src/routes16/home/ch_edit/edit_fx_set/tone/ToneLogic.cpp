#include "routes16/home/ch_edit/edit_fx_set/tone/ToneLogic.h"

#include "velkorManger/DataMangerVelkor.h"

namespace {

auto field(int ToneModelVelkor::*m)
{
    return [m](int bus) -> int & { return velkorDataManger().mEffectList[std::size_t(bus)].mTone.*m; };
}

std::vector<EffectColumnVelkor> columns()
{
    using C = EffectColumnVelkor;
    using L = EffectPageLogicVelkor;
    return {
        C::slider(QStringLiteral("effVolumeStr"), field(&ToneModelVelkor::mVolume), 100, L::plainText(QStringLiteral("dB"))),
        C::slider(QStringLiteral("effAmountStr"), field(&ToneModelVelkor::mAmount), 48, L::scaledText(24, 1, 0)),
        // trunc(x × 40 / 10): five positions, 0..4.
        C::slider(QStringLiteral("effRatioStr"), field(&ToneModelVelkor::mRatio), 4, L::plainText()),
    };
}

} // namespace

ToneLogic::ToneLogic() : EffectPageLogicVelkor(columns(), {.valueBoxWidth = 200}) {}
