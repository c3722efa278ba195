#pragma once

#include "routes16/home/ch_edit/edit_fx_set/EffectPageLogicVelkor.h"

// Controller of the conference reverb page: eight sliders over bytes 13..22 of the bus's
// 60-byte conference block.
class MeetingReverberationLogic : public EffectPageLogicVelkor
{
    Q_OBJECT
public:
    MeetingReverberationLogic();
};
