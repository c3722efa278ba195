/*
 * Builds the conference reverb page's columns and passes them to the page-logic base with default
 * options. There are four sliders on the reverb part of the conference model, followed by the cut
 * columns that MeetingEchoesLogic builds for that same part.
 */
#include "routes16/home/ch_edit/edit_fx_set/meeting/MeetingReverberationLogic.h"

#include "routes16/home/ch_edit/edit_fx_set/meeting/MeetingEchoesLogic.h"

namespace {

std::vector<EffectColumnVelkor> columns()
{
    using C = EffectColumnVelkor;
    using L = EffectPageLogicVelkor;
    using M = ReverberationMeetingModel;
    // f pairs a member of the reverb sub-model with mReverberation, so each slider addresses one
    // field inside the conference model.
    const auto f = [](int M::*m) { return L::field(&EffectMeetingModel::mReverberation, m); };
    std::vector<EffectColumnVelkor> c = {
        C::slider(QStringLiteral("effVolumeStr"), f(&M::mVolume), 99, L::plainText()),
        C::slider(QStringLiteral("effTimeStr"), f(&M::mTime), 60, L::scaledText(0, 10, 1)),
        C::slider(QStringLiteral("effPreDelayStr"), f(&M::mPreDelay), 100, L::plainText(QStringLiteral("ms"))),
        C::slider(QStringLiteral("effHdampStr"), f(&M::mHdamp), 100, L::plainText()),
    };
    for (EffectColumnVelkor &cut : MeetingEchoesLogic::cutColumns(&EffectMeetingModel::mReverberation))
        c.push_back(std::move(cut));
    return c;
}

} // namespace

MeetingReverberationLogic::MeetingReverberationLogic() : EffectPageLogicVelkor(columns(), {}) {}
