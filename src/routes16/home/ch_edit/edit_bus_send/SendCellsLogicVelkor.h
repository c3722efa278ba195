#pragma once

#include "routes16/home/ch_edit/EditBase16Logic.h"
#include "utilsVelkor/EventBusUtilsVelkor.h"

#include <QString>
#include <optional>

class MixerModelVelkor;

// What the two send editors share: a table of send-matrix cells, each shown as on switch, tap
// point and level, read and changed by table position. The bus send editor walks one row of the
// matrix, the send source editor one column; each says which cell a position is and how a
// change is made consistent and sent. Both redraw on every change the mixer pushes.
class SendCellsLogicVelkor : public EditBase16Logic
{
    Q_OBJECT
public:
    void onChChange() override;

    // Whether position `index` is a send of the edited channel.
    virtual bool isShown(int index) const = 0;

    bool getBusSwitch(int index) const;
    bool getBusSourceImage(int index) const;
    double getBusGain(int index) const;
    QString getBusGainStr(int index) const;
    void setBusGanPro(int index, double position);
    void doubleClickGain(int index);
    void clickBusSource(int index);
    void clickBusSwitch(int index);

protected:
    // The cell of a shown position; null for a position the edited channel does not offer.
    virtual MixerModelVelkor *cellAt(int index) const = 0;
    // After a level was written into the cell, before the change is committed.
    virtual void levelWritten(int index, int level);
    // After every change: link synchronisation, the row to the mixer, redraw.
    virtual void commit(int index) = 0;

private:
    void _setLevel(int index, int level);

};
