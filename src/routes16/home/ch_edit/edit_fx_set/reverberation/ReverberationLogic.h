#pragma once

#include "routes16/home/ch_edit/edit_fx_set/EffectPageLogicVelkor.h"

// Controller of the reverb page: ten sliders over the reverb of block bytes 32..44.
class ReverberationLogic : public EffectPageLogicVelkor
{
    Q_OBJECT
public:
    ReverberationLogic();
};
