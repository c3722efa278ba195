#include "routes16/home/ch_edit/edit_fx_set/echoes/EchoesLogic.h"

#include "velkorManger/DataMangerVelkor.h"

namespace {

using C = EffectColumnVelkor;

EchoesModelVelkor &block(int bus) { return velkorDataManger().mEffectList[std::size_t(bus)].mEchoes; }

auto field(int EchoesModelVelkor::*m)
{
    return [m](int bus) -> int & { return block(bus).*m; };
}

std::vector<EffectColumnVelkor> columns()
{
    using L = EffectPageLogicVelkor;
    std::vector<EffectColumnVelkor> c = {
        C::slider(QStringLiteral("effVolumeStr"), field(&EchoesModelVelkor::mVolume), 99, L::plainText()),
        C::slider(QStringLiteral("effDelayStr"), field(&EchoesModelVelkor::mDelay), 500, L::plainText(QStringLiteral("ms"))),
        C::slider(QStringLiteral("effFeedbackStr"), field(&EchoesModelVelkor::mFeedback), 99, L::plainText()),
        C::slider(QStringLiteral("effPreDelayStr"), field(&EchoesModelVelkor::mPreDelay), 1000,
                  L::plainText(QStringLiteral("ms"))),
        C::slider(QStringLiteral("effDirectStr"), field(&EchoesModelVelkor::mDirect), 99, L::plainText()),
    };
    for (EffectColumnVelkor &shelf : EchoesLogic::shelfColumns<EchoesModelVelkor>(block))
        c.push_back(std::move(shelf));
    return c;
}

} // namespace

EchoesLogic::EchoesLogic() : EffectPageLogicVelkor(columns(), {}) {}
