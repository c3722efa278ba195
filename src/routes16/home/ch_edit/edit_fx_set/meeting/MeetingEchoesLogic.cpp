/*
 * Builds the conference echo controller's columns over EffectMeetingModel::mEchoes: five sliders,
 * then the low-cut and high-cut sliders that cutColumns makes for the same block, appended after
 * them.
 */
#include "routes16/home/ch_edit/edit_fx_set/meeting/MeetingEchoesLogic.h"

namespace {

std::vector<EffectColumnVelkor> columns()
{
    using C = EffectColumnVelkor;
    using L = EffectPageLogicVelkor;
    using M = EchoesMeetingModel;
    const auto f = [](int M::*m) { return L::field(&EffectMeetingModel::mEchoes, m); };
    std::vector<EffectColumnVelkor> c = {
        C::slider(QStringLiteral("effVolumeStr"), f(&M::mVolume), 99, L::plainText()),
        C::slider(QStringLiteral("effFeedbackStr"), f(&M::mFeedback), 99, L::plainText()),
        C::slider(QStringLiteral("effDelayStr"), f(&M::mDelay), 250, L::plainText(QStringLiteral("ms"))),
        C::slider(QStringLiteral("effPreDelayStr"), f(&M::mPreDelay), 250, L::plainText(QStringLiteral("ms"))),
        // 1000 + 150 per step, 101 steps up to 16000.
        C::slider(QStringLiteral("highRatioStr"), f(&M::mHighRatio), 100, L::plainText(), 1000, 150),
    };
    for (EffectColumnVelkor &cut : MeetingEchoesLogic::cutColumns(&EffectMeetingModel::mEchoes))
        c.push_back(std::move(cut));
    return c;
}

} // namespace

MeetingEchoesLogic::MeetingEchoesLogic() : EffectPageLogicVelkor(columns(), {}) {}
