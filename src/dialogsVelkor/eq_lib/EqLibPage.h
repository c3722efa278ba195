#pragma once

#include "dialogsVelkor/BaseLibPageVelkor.h"
#include "dialogsVelkor/eq_lib/EqLibLogic.h"

// The parametric equaliser preset library dialog for one channel: Save and Load address that channel's block.
class EqLibPage : public BaseLibPageVelkor
{
    Q_OBJECT
public:
    EqLibPage(int chId, QWidget *parent);

    int chId() const { return mChId; }

private:
    int mChId;
};
