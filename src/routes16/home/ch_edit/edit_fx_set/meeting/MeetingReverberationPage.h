#pragma once

#include "routes16/home/ch_edit/edit_fx_set/EffectParamFormVelkor.h"
#include "routes16/home/ch_edit/edit_fx_set/meeting/MeetingReverberationLogic.h"

// The reverb page of an FX bus on the conference model.
class MeetingReverberationPage : public EffectParamFormVelkor
{
    Q_OBJECT
public:
    explicit MeetingReverberationPage(int chId, QWidget *parent = nullptr);

    MeetingReverberationLogic *logic() const { return static_cast<MeetingReverberationLogic *>(pageLogic()); }
};
