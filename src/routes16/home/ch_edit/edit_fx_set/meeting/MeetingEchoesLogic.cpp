#include "routes16/home/ch_edit/edit_fx_set/meeting/MeetingEchoesLogic.h"

#include "velkorManger/DataMangerVelkor.h"

namespace {

EchoesMeetingModel &block(int bus) { return velkorDataManger().mEffectMeetingList[std::size_t(bus)].mEchoes; }

auto field(int EchoesMeetingModel::*m)
{
    return [m](int bus) -> int & { return block(bus).*m; };
}

std::vector<EffectColumnVelkor> columns()
{
    using C = EffectColumnVelkor;
    using L = EffectPageLogicVelkor;
    std::vector<EffectColumnVelkor> c = {
        C::slider(QStringLiteral("effVolumeStr"), field(&EchoesMeetingModel::mVolume), 99, L::plainText()),
        C::slider(QStringLiteral("effFeedbackStr"), field(&EchoesMeetingModel::mFeedback), 99, L::plainText()),
        C::slider(QStringLiteral("effDelayStr"), field(&EchoesMeetingModel::mDelay), 250, L::plainText(QStringLiteral("ms"))),
        C::slider(QStringLiteral("effPreDelayStr"), field(&EchoesMeetingModel::mPreDelay), 250,
                  L::plainText(QStringLiteral("ms"))),
        // 1000 + 150 per step, 101 steps up to 16000.
        C::slider(QStringLiteral("highRatioStr"), field(&EchoesMeetingModel::mHighRatio), 100, L::plainText(), 1000, 150),
    };
    for (EffectColumnVelkor &cut : MeetingEchoesLogic::cutColumns<EchoesMeetingModel>(block))
        c.push_back(std::move(cut));
    return c;
}

} // namespace

MeetingEchoesLogic::MeetingEchoesLogic() : EffectPageLogicVelkor(columns(), {}) {}
