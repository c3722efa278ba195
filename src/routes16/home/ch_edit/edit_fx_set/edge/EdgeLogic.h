#pragma once

#include "routes16/home/ch_edit/edit_fx_set/EffectPageLogicVelkor.h"

// Controller of the flanger page: the chorus page's columns on block bytes 57..62, its Delay
// shown in "Hz" and its list titled Waveform. Only slider movements send.
class EdgeLogic : public EffectPageLogicVelkor
{
    Q_OBJECT
public:
    static constexpr int kTypeColumn = 5;

    EdgeLogic();

    bool mTypeShow() const { return mTypeShowList[kTypeColumn]; }
    void clickTypeShowHide() { EffectPageLogicVelkor::clickTypeShowHide(kTypeColumn); }
    void clickSingleType(int value) { EffectPageLogicVelkor::clickSingleType(kTypeColumn, value); }
    QString getTypeStr() const { return EffectPageLogicVelkor::getTypeStr(kTypeColumn); }
};
