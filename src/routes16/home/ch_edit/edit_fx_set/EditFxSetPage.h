#pragma once

#include "routes16/home/ch_edit/edit_fx_set/EditFxSetLogic.h"
#include "routes16/home/ch_edit/edit_fx_set/FxRackViewVelkor.h"

// The effects rack of the performance model, page 8 of the channel editor: two rows of four
// effect tiles (echo, distortion, wah, pitch shift; reverb, chorus, tremolo, flanger) above the
// selected effect's page.
class EditFxSetPage : public FxRackViewVelkor
{
    Q_OBJECT
public:
    explicit EditFxSetPage(QWidget *parent = nullptr);

    EditFxSetLogic *logic() const { return static_cast<EditFxSetLogic *>(rackLogic()); }

protected:
    QPoint _tileCell(int i) const override { return {i % 2, i / 2}; }
    int _gridColumns() const override { return 4; }
    EffectParamFormVelkor *_currentPage(int i, int ch, QWidget *parent) const override;
};
