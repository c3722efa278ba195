#pragma once

#include "routes16/home/ch_edit/edit_fx_set/EffectParamFormVelkor.h"
#include "routes16/home/ch_edit/edit_fx_set/wah/WahLogic.h"

// The wah page of an FX bus. Its controller stays registered once created, so its selection and
// open list survive leaving the page.
class WahPage : public EffectParamFormVelkor
{
    Q_OBJECT
public:
    explicit WahPage(int chId, QWidget *parent = nullptr);

    WahLogic *logic() const { return static_cast<WahLogic *>(pageLogic()); }
};
