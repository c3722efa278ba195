#include "routes16/home/ch_edit/edit_fx_set/meeting/MeetingReverberationLogic.h"

#include "routes16/home/ch_edit/edit_fx_set/meeting/MeetingEchoesLogic.h"
#include "velkorManger/DataMangerVelkor.h"

namespace {

ReverberationMeetingModel &block(int bus)
{
    return velkorDataManger().mEffectMeetingList[std::size_t(bus)].mReverberation;
}

auto field(int ReverberationMeetingModel::*m)
{
    return [m](int bus) -> int & { return block(bus).*m; };
}

std::vector<EffectColumnVelkor> columns()
{
    using C = EffectColumnVelkor;
    using L = EffectPageLogicVelkor;
    std::vector<EffectColumnVelkor> c = {
        C::slider(QStringLiteral("effVolumeStr"), field(&ReverberationMeetingModel::mVolume), 99, L::plainText()),
        C::slider(QStringLiteral("effTimeStr"), field(&ReverberationMeetingModel::mTime), 60, L::scaledText(0, 10, 1)),
        C::slider(QStringLiteral("effPreDelayStr"), field(&ReverberationMeetingModel::mPreDelay), 100,
                  L::plainText(QStringLiteral("ms"))),
        C::slider(QStringLiteral("effHdampStr"), field(&ReverberationMeetingModel::mHdamp), 100, L::plainText()),
    };
    for (EffectColumnVelkor &cut : MeetingEchoesLogic::cutColumns<ReverberationMeetingModel>(block))
        c.push_back(std::move(cut));
    return c;
}

} // namespace

MeetingReverberationLogic::MeetingReverberationLogic() : EffectPageLogicVelkor(columns(), {}) {}
