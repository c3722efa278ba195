#pragma once

#include "routes16/home/ch_edit/edit_fx_set/EffectParamFormVelkor.h"
#include "routes16/home/ch_edit/edit_fx_set/meeting/MeetingEchoesLogic.h"

// The echo page of an FX bus on the conference model.
class MeetingEchoesPage : public EffectParamFormVelkor
{
    Q_OBJECT
public:
    explicit MeetingEchoesPage(int chId, QWidget *parent = nullptr);

    MeetingEchoesLogic *logic() const { return static_cast<MeetingEchoesLogic *>(pageLogic()); }
};
