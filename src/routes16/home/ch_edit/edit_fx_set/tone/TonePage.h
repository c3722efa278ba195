#pragma once

#include "routes16/home/ch_edit/edit_fx_set/EffectParamFormVelkor.h"
#include "routes16/home/ch_edit/edit_fx_set/tone/ToneLogic.h"

// The pitch shift page of an FX bus.
class TonePage : public EffectParamFormVelkor
{
    Q_OBJECT
public:
    explicit TonePage(int chId, QWidget *parent = nullptr);

    ToneLogic *logic() const { return static_cast<ToneLogic *>(pageLogic()); }
};
