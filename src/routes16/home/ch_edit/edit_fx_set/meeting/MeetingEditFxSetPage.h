#pragma once

#include "routes16/home/ch_edit/edit_fx_set/FxRackViewVelkor.h"
#include "routes16/home/ch_edit/edit_fx_set/meeting/MeetingEditFxSetLogic.h"

// The effects rack of the conference model, page 8 of the channel editor: the echo and reverb
// tiles in the first two of four slots of one row (the tiles keep the performance rack's width)
// above the selected effect's page.
class MeetingEditFxSetPage : public FxRackViewVelkor
{
    Q_OBJECT
public:
    explicit MeetingEditFxSetPage(QWidget *parent = nullptr);

    MeetingEditFxSetLogic *logic() const { return static_cast<MeetingEditFxSetLogic *>(rackLogic()); }

protected:
    QPoint _tileCell(int i) const override { return {0, i}; }
    int _gridColumns() const override { return 4; }
    EffectParamFormVelkor *_currentPage(int i, int ch, QWidget *parent) const override;
};
