/*
 * Declares the distortion parameter page; logic() can cast the page controller because the
 * constructor always supplies a DistortionLogic.
 */
#pragma once

#include "routes16/home/ch_edit/edit_fx_set/EffectParamFormVelkor.h"
#include "routes16/home/ch_edit/edit_fx_set/distortion/DistortionLogic.h"

// The distortion page of an FX bus.
class DistortionPage : public EffectParamFormVelkor
{
    Q_OBJECT
public:
    explicit DistortionPage(int chId, QWidget *parent = nullptr);

    DistortionLogic *logic() const { return static_cast<DistortionLogic *>(pageLogic()); }
};
