/*
 * Declares the chorus parameter page; logic() can cast the page controller because the constructor
 * always supplies a ChorusLogic.
 */
#pragma once

#include "routes16/home/ch_edit/edit_fx_set/EffectParamFormVelkor.h"
#include "routes16/home/ch_edit/edit_fx_set/chorus/ChorusLogic.h"

// The chorus page of an FX bus.
class ChorusPage : public EffectParamFormVelkor
{
    Q_OBJECT
public:
    explicit ChorusPage(int chId, QWidget *parent = nullptr);

    ChorusLogic *logic() const { return static_cast<ChorusLogic *>(pageLogic()); }
};
