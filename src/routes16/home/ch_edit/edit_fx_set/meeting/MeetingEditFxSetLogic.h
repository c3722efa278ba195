#pragma once

#include "routes16/home/ch_edit/edit_fx_set/FxRackLogicVelkor.h"

// Controller of the effects rack on the conference model: echo and reverb of the bus's 60-byte
// conference block, independent of each other.
class MeetingEditFxSetLogic : public FxRackLogicVelkor
{
    Q_OBJECT
public:
    int effectCount() const override;
    bool getModeTypeSwitch(int i) const override;
    QString getCurrentEffName() const override;

protected:
    void _writeSwitch(int i, int value) override;
};
