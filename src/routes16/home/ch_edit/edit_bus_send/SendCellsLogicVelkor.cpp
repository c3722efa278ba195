/*
 * Reads and edits one send cell per destination index on top of the subclass's cellAt,
 * levelWritten and commit. Readers pass a possibly null cell to BusSendCellVelkor. Each edit
 * writes the cell, lets levelWritten mirror a level, then calls commit.
 */
#include "routes16/home/ch_edit/edit_bus_send/SendCellsLogicVelkor.h"

#include "modelsVelkor/MixerModelVelkor.h"
#include "routes16/home/ch_edit/edit_bus_send/BusSendCellVelkor.h"

void SendCellsLogicVelkor::onChChange() { update(); }

bool SendCellsLogicVelkor::getBusSwitch(int index) const { return BusSendCellVelkor::isOn(cellAt(index)); }

bool SendCellsLogicVelkor::getBusSourceImage(int index) const { return BusSendCellVelkor::isAfl(cellAt(index)); }

double SendCellsLogicVelkor::getBusGain(int index) const { return BusSendCellVelkor::gainPro(cellAt(index)); }

QString SendCellsLogicVelkor::getBusGainStr(int index) const { return BusSendCellVelkor::gainText(cellAt(index)); }

void SendCellsLogicVelkor::setBusGanPro(int index, double position)
{
    _setLevel(index, BusSendCellVelkor::levelFromPro(position));
}

// A double tap sets the 0 dB level, 80.
void SendCellsLogicVelkor::doubleClickGain(int index) { _setLevel(index, BusSendCellVelkor::kZeroDbLevel); }

void SendCellsLogicVelkor::levelWritten(int, int) {}

void SendCellsLogicVelkor::_setLevel(int index, int level)
{
    MixerModelVelkor *c = cellAt(index);
    if (!c)
        return;
    c->mLevel = level;
    // Mirroring runs before commit so the committed row already carries it; the base version does
    // nothing.
    levelWritten(index, level);
    commit(index);
}

void SendCellsLogicVelkor::clickBusSource(int index)
{
    if (MixerModelVelkor *c = cellAt(index)) {
        c->mTap = BusSendCellVelkor::toggled(c->mTap);
        commit(index);
    }
}

void SendCellsLogicVelkor::clickBusSwitch(int index)
{
    if (MixerModelVelkor *c = cellAt(index)) {
        c->mOn = BusSendCellVelkor::toggled(c->mOn);
        commit(index);
    }
}
