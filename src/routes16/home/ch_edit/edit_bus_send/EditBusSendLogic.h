#pragma once

#include "routes16/home/ch_edit/edit_bus_send/SendCellsLogicVelkor.h"

// Controller of the bus send editor (module 7): the edited channel's row of the send matrix, one
// cell per destination bus (FX1, FX2, AUX1..AUX6, MAIN, MATRX1, MATRX2 in that order). Every
// change is written into the row, made consistent by the link synchronisation and sent as the
// whole row; the MAIN level is written into both MAIN cells.
class EditBusSendLogic : public SendCellsLogicVelkor
{
    Q_OBJECT
public:
    static constexpr int kModule = 7;
    static constexpr int kDestCount = 11;

    int funModel() const override { return kModule; }

    // Whether destination `index` (0..10) is offered to a channel of kind `kind`: an input all
    // eleven, a stereo input or FX return AUX1..MATRX2, an aux MAIN and the matrices, MAIN the
    // matrices; other kinds none.
    static bool isDestinationShown(int kind, int index);
    // Send-matrix column of destination `index`, -1 outside 0..10.
    static int destinationColumn(int index);
    static QString destinationTitle(int index);
    bool isShown(int index) const override { return isDestinationShown(mChType, index); }

protected:
    MixerModelVelkor *cellAt(int index) const override;
    void levelWritten(int index, int level) override;
    void commit(int index) override;
};
