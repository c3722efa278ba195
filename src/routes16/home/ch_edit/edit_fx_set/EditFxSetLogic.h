#pragma once

#include "routes16/home/ch_edit/edit_fx_set/FxRackLogicVelkor.h"

// Controller of the effects rack on the performance model: the eight effects of the bus's
// 100-byte effect block (echo, reverb, distortion, chorus, wah, tremolo, pitch shift, flanger),
// chorus and flanger never on together.
class EditFxSetLogic : public FxRackLogicVelkor
{
    Q_OBJECT
public:
    int effectCount() const override;
    bool getModeTypeSwitch(int i) const override;
    QString getCurrentEffName() const override;

protected:
    void _writeSwitch(int i, int value) override;
};
