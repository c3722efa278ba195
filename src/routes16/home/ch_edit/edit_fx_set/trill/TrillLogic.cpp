#include "routes16/home/ch_edit/edit_fx_set/trill/TrillLogic.h"

#include "velkorManger/DataMangerVelkor.h"

namespace {

auto field(int TrillModelVelkor::*m)
{
    return [m](int bus) -> int & { return velkorDataManger().mEffectList[std::size_t(bus)].mTrill.*m; };
}

std::vector<EffectColumnVelkor> columns()
{
    using C = EffectColumnVelkor;
    using L = EffectPageLogicVelkor;
    return {
        C::slider(QStringLiteral("effRateStr"), field(&TrillModelVelkor::mRate), 20, L::plainText(QStringLiteral("Hz")), 1),
        C::slider(QStringLiteral("effDepthStr"), field(&TrillModelVelkor::mDepth), 99, L::plainText()),
        C::slider(QStringLiteral("effShapeStr"), field(&TrillModelVelkor::mShape), 99, L::plainText()),
    };
}

} // namespace

TrillLogic::TrillLogic() : EffectPageLogicVelkor(columns(), {.valueBoxWidth = 200}) {}
