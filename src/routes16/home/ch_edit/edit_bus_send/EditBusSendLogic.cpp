#include "routes16/home/ch_edit/edit_bus_send/EditBusSendLogic.h"

#include "constansVelkore/ChTitleVelkor.h"
#include "modelsVelkor/MixerModelVelkor.h"
#include "modelsVelkor/even/LeftBarChangeEven.h"
#include "routes16/home/ch_edit/edit_bus_send/BusSendCellVelkor.h"

namespace {

// Positions offered per channel kind, as a range of the destination table; empty when last < first.
struct Range
{
    int first;
    int last;
};

Range destinationsOf(int kind)
{
    switch (kind) {
    case 1: return {0, 10};  // CH: FX1 .. MATRX2
    case 2:                  // STIN
    case 6: return {2, 10};  // FX return: AUX1 .. MATRX2
    case 3: return {8, 10};  // AUX: MAIN, MATRX1, MATRX2
    case 5: return {9, 10};  // MAIN: MATRX1, MATRX2
    default: return {0, -1};
    }
}

} // namespace

bool EditBusSendLogic::isDestinationShown(int kind, int index)
{
    const Range r = destinationsOf(kind);
    return index >= r.first && index <= r.last;
}

int EditBusSendLogic::destinationColumn(int index)
{
    return ChTitleVelkor::IN_BUS_SEND_CHID().value(index, -1);
}

QString EditBusSendLogic::destinationTitle(int index) { return ChTitleVelkor::IN_BUS_SEND().value(index); }

MixerModelVelkor *EditBusSendLogic::cellAt(int index) const
{
    if (!isShown(index))
        return nullptr;
    return BusSendCellVelkor::cell(mChId, destinationColumn(index));
}

void EditBusSendLogic::levelWritten(int index, int level)
{
    if (destinationColumn(index) != BusSendCellVelkor::kMainR)
        return;
    if (MixerModelVelkor *mainL = BusSendCellVelkor::cell(mChId, BusSendCellVelkor::kMainL))
        mainL->mLevel = level;
}

void EditBusSendLogic::commit(int)
{
    BusSendCellVelkor::commitRow(mChId);
    update();
    eventBusVelkor().emitNew<LeftBarChangeEven>();
}
