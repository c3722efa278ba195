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
    static std::vector<EffectColumnVelkor> shelfColumns(std::function<M &(int)> block)
    {
        using C = EffectColumnVelkor;
        const auto f = [block](int M::*m) { return [block, m](int bus) -> int & { return block(bus).*m; }; };
        return {
            C::slider(QStringLiteral("effHiShfGainStr"), f(&M::mHiShfGain), 390, scaledText(240, 10, 1, QStringLiteral("dB"))),
            C::slider(QStringLiteral("effHiShfFreqStr"), f(&M::mHiShfFreq), 180, plainText(QStringLiteral("Hz")), 20),
            C::slider(QStringLiteral("effLoShfGainStr"), f(&M::mLoShfGain), 390, scaledText(240, 10, 1, QStringLiteral("dB"))),
            C::slider(QStringLiteral("effLoShfFreqStr"), f(&M::mLoShfFreq), 135, scaledText(0, 10, 1, QStringLiteral("KHz")), 15),
        };
    }
};
