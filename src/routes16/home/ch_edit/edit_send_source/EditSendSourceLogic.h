#pragma once

#include "routes16/home/ch_edit/edit_bus_send/SendCellsLogicVelkor.h"

#include <QStringList>

// Controller of the send source editor (module 2): the edited bus's column of the send matrix,
// one cell per source channel (CH1..CH16, STIN1..STIN3, FX1, FX2, AUX1..AUX6, MAIN). A change
// belongs to the source's row: it is made consistent by the link synchronisation for that row
// and sent as that whole row.
class EditSendSourceLogic : public SendCellsLogicVelkor
{
    Q_OBJECT
public:
    static constexpr int kModule = 2;
    static constexpr int kSourceCount = 28;

    int funModel() const override { return kModule; }

    // Whether source `index` (0..27) feeds a bus of kind `busKind`: an FX bus CH1..CH16, an aux
    // also STIN1..FX2, MAIN also AUX1..AUX6, a matrix all 28 with MAIN; other kinds none.
    static bool isSourceShown(int busKind, int index);
    // Send-matrix row of source `index` (a stereo input by its L channel), -1 outside 0..27.
    static int sourceRow(int index);
    // Titles of the 28 sources in display order.
    static QStringList inChTitle();
    bool isShown(int index) const override { return isSourceShown(mChType, index); }
    // The matrix column of the bound bus: MAIN L and R both use 25; -1 for a channel that is no bus.
    int busColumn() const;

protected:
    MixerModelVelkor *cellAt(int index) const override;
    void commit(int index) override;
};
