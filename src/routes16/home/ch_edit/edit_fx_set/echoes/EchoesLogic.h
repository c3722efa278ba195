#pragma once

#include "routes16/home/ch_edit/edit_fx_set/EffectPageLogicVelkor.h"

// Controller of the echo page: nine sliders over the echo of block bytes 0..12.
class EchoesLogic : public EffectPageLogicVelkor
{
    Q_OBJECT
public:
    EchoesLogic();

    // The two shelves the echo and the reverb share: gain (0..390, 240 = 0 dB) and frequency of
    // the 20..200 Hz shelf, then of the 1.5..15 kHz shelf. The titles are those the mixer's own
    // panel uses ("HiShf" on the lower shelf).
    template <class M>
    static std::vector<EffectColumnVelkor> shelfColumns(M EffectModelVelkor::*sub)
    {
        using C = EffectColumnVelkor;
        const auto gainText = scaledText(240, 10, 1, QStringLiteral("dB"));
        return {
            C::slider(QStringLiteral("effHiShfGainStr"), field(sub, &M::mHiShfGain), 390, gainText),
            C::slider(QStringLiteral("effHiShfFreqStr"), field(sub, &M::mHiShfFreq), 180,
                      plainText(QStringLiteral("Hz")), 20),
            C::slider(QStringLiteral("effLoShfGainStr"), field(sub, &M::mLoShfGain), 390, gainText),
            C::slider(QStringLiteral("effLoShfFreqStr"), field(sub, &M::mLoShfFreq), 135,
                      scaledText(0, 10, 1, QStringLiteral("KHz")), 15),
        };
    }
};
