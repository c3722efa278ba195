#pragma once

#include "dialogsVelkor/BaseLibPageVelkor.h"
#include "dialogsVelkor/compressor_lib/CompressorLibLogic.h"

// The compressor preset library dialog for one channel: Save and Load address that channel's block.
class CompressorLibPage : public BaseLibPageVelkor
{
    Q_OBJECT
public:
    CompressorLibPage(int chId, QWidget *parent);

    int chId() const { return mChId; }

private:
    int mChId;
};
