#pragma once

#include "routes16/home/ch_edit/edit_fx_set/EffectPageLogicVelkor.h"

// Controller of the tremolo page: Rate (1..21 Hz), Depth and Shape of block bytes 53..55. It
// stays registered for the whole run, so the selected column outlives the page.
class TrillLogic : public EffectPageLogicVelkor
{
    Q_OBJECT
public:
    TrillLogic();
};
