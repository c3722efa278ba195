#pragma once

#include "routes16/home/ch_edit/EditBase16Logic.h"

// Controller of the automatic gain editor (module 11). It also owns the dynamics meter slot: the
// meter frame's compressor and automatic-gain lists are indexed by slot, not by channel id, and
// the compressor tile, the compressor editor and this editor all read them through it.
class EditAutoGainLogic : public EditBase16Logic
{
    Q_OBJECT
public:
    static constexpr int kModule = 11;

    int funModel() const override { return kModule; }
    void onChChange() override { update(); }

    // Dynamics meter slot of a channel id: MAIN L/R 30/31, AUX1..MTRX2 id - 4, any other id
    // itself (callers check the slot against the list they index).
    static int changeChidByChids(int chId);
    // Gain-reduction bar position 0..1 of a signed level byte (its magnitude in dB): 0..18 dB
    // fill three quarters, 18..30 dB the last quarter. The "nothing received" value reads as no
    // reduction.
    static double gainReductionPro(int levelByte);
};
