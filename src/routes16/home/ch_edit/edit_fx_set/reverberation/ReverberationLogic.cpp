#include "routes16/home/ch_edit/edit_fx_set/reverberation/ReverberationLogic.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "routes16/home/ch_edit/edit_fx_set/echoes/EchoesLogic.h"
#include "velkorManger/DataMangerVelkor.h"

namespace {

using C = EffectColumnVelkor;

ReverberationModelVelkor &block(int bus) { return velkorDataManger().mEffectList[std::size_t(bus)].mReverberation; }

auto field(int ReverberationModelVelkor::*m)
{
    return [m](int bus) -> int & { return block(bus).*m; };
}

std::vector<EffectColumnVelkor> columns()
{
    using L = EffectPageLogicVelkor;
    // The pre-high-pass is off at 0.
    const auto preHpText = [](int v) {
        return v == 0 ? trVelkor(QStringLiteral("offStr")) : QString::number(v) + QStringLiteral("Hz");
    };
    std::vector<EffectColumnVelkor> c = {
        C::slider(QStringLiteral("effVolumeStr"), field(&ReverberationModelVelkor::mVolume), 99, L::plainText()),
        C::slider(QStringLiteral("effPreHpStr"), field(&ReverberationModelVelkor::mPreHp), 1200, preHpText),
        C::slider(QStringLiteral("effHdampStr"), field(&ReverberationModelVelkor::mHdamp), 99, L::plainText()),
        C::slider(QStringLiteral("effTimeStr"), field(&ReverberationModelVelkor::mTime), 60, L::scaledText(0, 10, 1)),
        C::slider(QStringLiteral("effPreDelayStr"), field(&ReverberationModelVelkor::mPreDelay), 250, L::plainText()),
        C::slider(QStringLiteral("effDirectStr"), field(&ReverberationModelVelkor::mDirect), 99, L::plainText()),
    };
    for (EffectColumnVelkor &shelf : EchoesLogic::shelfColumns<ReverberationModelVelkor>(block))
        c.push_back(std::move(shelf));
    return c;
}

} // namespace

ReverberationLogic::ReverberationLogic() : EffectPageLogicVelkor(columns(), {}) {}
