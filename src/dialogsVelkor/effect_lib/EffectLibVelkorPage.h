#pragma once

#include "dialogsVelkor/BaseLibPageVelkor.h"
#include "dialogsVelkor/effect_lib/EffectLibVelkorLogic.h"

// The effect preset library dialog. The effects rack that opens it gives the controller the FX
// bus (0 FX1, 1 FX2) before the dialog is shown: see openFor().
class EffectLibVelkorPage : public BaseLibPageVelkor
{
    Q_OBJECT
public:
    explicit EffectLibVelkorPage(QWidget *parent);

    // Opens the dialog over context for the FX bus `offset`.
    static EffectLibVelkorPage *openFor(QWidget *context, int offset);
};
