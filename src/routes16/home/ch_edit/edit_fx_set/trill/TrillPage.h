#pragma once

#include "routes16/home/ch_edit/edit_fx_set/EffectParamFormVelkor.h"
#include "routes16/home/ch_edit/edit_fx_set/trill/TrillLogic.h"

// The tremolo page of an FX bus. Its controller stays registered once created, so its selected
// column survives leaving the page.
class TrillPage : public EffectParamFormVelkor
{
    Q_OBJECT
public:
    explicit TrillPage(int chId, QWidget *parent = nullptr);

    TrillLogic *logic() const { return static_cast<TrillLogic *>(pageLogic()); }
};
