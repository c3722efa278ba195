#pragma once

#include "routes16/home/ch_edit/edit_fx_set/EffectPageLogicVelkor.h"

// Controller of the pitch shift page: Volume, Amount (shown as stored − 24) and the five-step
// Ratio of block bytes 28..30.
class ToneLogic : public EffectPageLogicVelkor
{
    Q_OBJECT
public:
    ToneLogic();
};
