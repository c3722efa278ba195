#include "routes16/home/ch_edit/edit_bus_send/EditBusSendLogic.h"

#include "constansVelkore/ChTitleVelkor.h"
#include "modelsVelkor/MixerModelVelkor.h"
#include "modelsVelkor/even/LeftBarChangeEven.h"
#include "modelsVelkor/even/SceneDataEvent.h"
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

void EditBusSendLogic::onChChange() { update(); }

void EditBusSendLogic::onReady()
{
    mEventSubscription = eventBusVelkor().onEventBus<SceneDataEvent>(this, [this](const SceneDataEvent &) { update(); });
}

void EditBusSendLogic::onClose()
{
    EditBase16Logic::onClose();
    if (mEventSubscription)
        eventBusVelkor().remove(*mEventSubscription);
    mEventSubscription.reset();
}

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

MixerModelVelkor *EditBusSendLogic::_cell(int index) const
{
    if (!isShown(index))
        return nullptr;
    return BusSendCellVelkor::cell(mChId, destinationColumn(index));
}

bool EditBusSendLogic::getBusSwitch(int index) const { return BusSendCellVelkor::isOn(_cell(index)); }

bool EditBusSendLogic::getBusSourceImage(int index) const { return BusSendCellVelkor::isAfl(_cell(index)); }

double EditBusSendLogic::getBusGain(int index) const { return BusSendCellVelkor::gainPro(_cell(index)); }

QString EditBusSendLogic::getBusGainStr(int index) const { return BusSendCellVelkor::gainText(_cell(index)); }

void EditBusSendLogic::setBusGanPro(int index, double position)
{
    _setLevel(index, BusSendCellVelkor::levelFromPro(position));
}

void EditBusSendLogic::doubleClickGain(int index) { _setLevel(index, BusSendCellVelkor::kZeroDbLevel); }

void EditBusSendLogic::_setLevel(int index, int level)
{
    MixerModelVelkor *c = _cell(index);
    if (!c)
        return;
    c->mLevel = level;
    if (destinationColumn(index) == BusSendCellVelkor::kMainR)
        BusSendCellVelkor::cell(mChId, BusSendCellVelkor::kMainL)->mLevel = level;
    _commit();
}

void EditBusSendLogic::clickBusSource(int index)
{
    MixerModelVelkor *c = _cell(index);
    if (!c)
        return;
    c->mTap = BusSendCellVelkor::toggled(c->mTap);
    _commit();
}

void EditBusSendLogic::clickBusSwitch(int index)
{
    MixerModelVelkor *c = _cell(index);
    if (!c)
        return;
    c->mOn = BusSendCellVelkor::toggled(c->mOn);
    _commit();
}

void EditBusSendLogic::_commit()
{
    BusSendCellVelkor::commitRow(mChId);
    update();
    eventBusVelkor().emitNew<LeftBarChangeEven>();
}
