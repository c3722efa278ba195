#pragma once

#include "dialogsVelkor/BaseLibPageVelkor.h"
#include "dialogsVelkor/geq_lib/GeqLibLogic.h"

// The graphic equaliser preset library dialog for one channel: Save and Load address that channel's block.
class GeqLibPage : public BaseLibPageVelkor
{
    Q_OBJECT
public:
    GeqLibPage(int chId, QWidget *parent);

    int chId() const { return mChId; }

private:
    int mChId;
};
