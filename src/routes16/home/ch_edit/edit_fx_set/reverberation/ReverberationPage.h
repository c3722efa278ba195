/*
 * Declares the reverb page widget; logic() casts the base's pageLogic() to ReverberationLogic.
 */
#pragma once

#include "routes16/home/ch_edit/edit_fx_set/EffectParamFormVelkor.h"
#include "routes16/home/ch_edit/edit_fx_set/reverberation/ReverberationLogic.h"

// The reverb page of an FX bus.
class ReverberationPage : public EffectParamFormVelkor
{
    Q_OBJECT
public:
    explicit ReverberationPage(int chId, QWidget *parent = nullptr);

    ReverberationLogic *logic() const { return static_cast<ReverberationLogic *>(pageLogic()); }
};
