#pragma once

#include "routes16/home/ch_edit/edit_fx_set/EffectPageLogicVelkor.h"

// Controller of the distortion page: Bias, OutBright, Volume, InBright, Drive and the list of
// twelve distortion types, block bytes 14..19.
class DistortionLogic : public EffectPageLogicVelkor
{
    Q_OBJECT
public:
    static constexpr int kTypeColumn = 5;

    DistortionLogic();

    bool mTypeShow() const { return mTypeShowList[kTypeColumn]; }
    void clickTypeShowHide() { EffectPageLogicVelkor::clickTypeShowHide(kTypeColumn); }
    void clickSingleType(int value) { EffectPageLogicVelkor::clickSingleType(kTypeColumn, value); }
    QString getTypeStr() const { return EffectPageLogicVelkor::getTypeStr(kTypeColumn); }
};
