#include "routes16/home/ch_edit/edit_send_source/EditSendSourceLogic.h"

#include "constansVelkore/ChTitleVelkor.h"
#include "modelsVelkor/MixerModelVelkor.h"
#include "routes16/home/ch_edit/edit_bus_send/BusSendCellVelkor.h"

namespace {

// The last source position that feeds a bus of the kind; -1 for a kind that is no bus.
int lastSourceOf(int busKind)
{
    switch (busKind) {
    case 6: return 15;  // FX: CH1 .. CH16
    case 3: return 20;  // AUX: up to FX2
    case 5: return 26;  // MAIN: up to AUX6
    case 4: return 27;  // MTRX: MAIN as well
    default: return -1;
    }
}

} // namespace

bool EditSendSourceLogic::isSourceShown(int busKind, int index)
{
    return index >= 0 && index <= lastSourceOf(busKind);
}

int EditSendSourceLogic::sourceRow(int index) { return ChTitleVelkor::IN_SEND_SOURCE_CHID().value(index, -1); }

QStringList EditSendSourceLogic::inChTitle()
{
    QStringList titles;
    for (int i = 1; i <= 16; ++i)
        titles << QStringLiteral("CH%1").arg(i);
    titles << QStringLiteral("STIN1") << QStringLiteral("STIN2") << QStringLiteral("STIN3") << QStringLiteral("FX1")
           << QStringLiteral("FX2");
    for (int i = 1; i <= 6; ++i)
        titles << QStringLiteral("AUX%1").arg(i);
    titles << QStringLiteral("MAIN");
    return titles;
}

int EditSendSourceLogic::busColumn() const
{
    if (lastSourceOf(mChType) < 0)
        return -1;
    return mChId == BusSendCellVelkor::kMainL ? BusSendCellVelkor::kMainR : mChId;
}

MixerModelVelkor *EditSendSourceLogic::cellAt(int index) const
{
    if (!isShown(index))
        return nullptr;
    return BusSendCellVelkor::cell(sourceRow(index), busColumn());
}

void EditSendSourceLogic::commit(int index)
{
    BusSendCellVelkor::commitRow(sourceRow(index));
    update();
}
