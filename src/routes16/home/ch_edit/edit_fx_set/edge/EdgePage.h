#pragma once

#include "routes16/home/ch_edit/edit_fx_set/EffectParamFormVelkor.h"
#include "routes16/home/ch_edit/edit_fx_set/edge/EdgeLogic.h"

// The flanger page of an FX bus.
class EdgePage : public EffectParamFormVelkor
{
    Q_OBJECT
public:
    explicit EdgePage(int chId, QWidget *parent = nullptr);

    EdgeLogic *logic() const { return static_cast<EdgeLogic *>(pageLogic()); }
};
