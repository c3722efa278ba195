/*
 * Declares the echo parameter page; logic() can cast the page controller because the constructor
 * always supplies an EchoesLogic.
 */
#pragma once

#include "routes16/home/ch_edit/edit_fx_set/EffectParamFormVelkor.h"
#include "routes16/home/ch_edit/edit_fx_set/echoes/EchoesLogic.h"

// The echo page of an FX bus.
class EchoesPage : public EffectParamFormVelkor
{
    Q_OBJECT
public:
    explicit EchoesPage(int chId, QWidget *parent = nullptr);

    EchoesLogic *logic() const { return static_cast<EchoesLogic *>(pageLogic()); }
};
