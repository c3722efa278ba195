#pragma once

#include "routes16/home/ch_edit/edit_fx_set/EffectPageLogicVelkor.h"

// Controller of the wah page: Lfo_Amount, the two-byte Rate, FiltReso and the FiltType and
// Waveform lists, block bytes 21..26. A tap on any column closes both lists. It stays registered
// for the whole run, so the selection and an open list outlive the page.
class WahLogic : public EffectPageLogicVelkor
{
    Q_OBJECT
public:
    static constexpr int kFiltTypeColumn = 3;
    static constexpr int kWaveformColumn = 4;

    WahLogic();
};
