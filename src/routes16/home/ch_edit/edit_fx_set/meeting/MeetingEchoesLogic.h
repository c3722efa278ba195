#pragma once

#include "routes16/home/ch_edit/edit_fx_set/EffectPageLogicVelkor.h"

// Controller of the conference echo page: nine sliders over bytes 0..11 of the bus's 60-byte
// conference block.
class MeetingEchoesLogic : public EffectPageLogicVelkor
{
    Q_OBJECT
public:
    MeetingEchoesLogic();

    // The low cut and high cut the conference echo and reverb share: frequency 20..200 Hz and
    // gain (0..360, 180 = 0 dB), then frequency 1.5..15 kHz and gain.
    template <class M>
    static std::vector<EffectColumnVelkor> cutColumns(M EffectMeetingModel::*sub)
    {
        using C = EffectColumnVelkor;
        const auto gainText = scaledText(180, 10, 1, QStringLiteral("dB"));
        return {
            C::slider(QStringLiteral("ls_freStr"), field(sub, &M::mLsFre), 180, plainText(QStringLiteral("Hz")), 20),
            C::slider(QStringLiteral("ls_gainStr"), field(sub, &M::mLsGain), 360, gainText),
            C::slider(QStringLiteral("fs_freStr"), field(sub, &M::mFsFre), 135,
                      scaledText(0, 10, 1, QStringLiteral("KHz")), 15),
            C::slider(QStringLiteral("fs_gainStr"), field(sub, &M::mFsGain), 360, gainText),
        };
    }
};
