#include "routes16/home/ch_edit/edit_fba/EditFbaLogic.h"

#include "modelsVelkor/LevelModelVelkor.h"
#include "modelsVelkor/even/LeftBarChangeEven.h"
#include "modelsVelkor/even/TcpStateEvent.h"
#include "velkorManger/DataMangerVelkor.h"

namespace {
DataMangerVelkor &dm() { return velkorDataManger(); }
} // namespace

EditFbaLogic::EditFbaLogic() = default;

EditFbaLogic::~EditFbaLogic()
{
    if (mEventSubscription)
        eventBusVelkor().remove(*mEventSubscription);
}

void EditFbaLogic::onChChange() { update(); }

void EditFbaLogic::onReady()
{
    EditBase16Logic::onReady();
    // Meter frames carry the notch frequencies: the curve follows every one of them. Whole
    // states loaded (connected, scene recalled) redraw as well.
    mEventSubscription = eventBusVelkor().onEventBus(this, [this](const BusEvent &e) {
        if (dynamic_cast<const LevelModelVelkor *>(&e) || dynamic_cast<const TcpStateEvent *>(&e))
            update();
    });
}

void EditFbaLogic::onClose()
{
    EditBase16Logic::onClose();
    if (mEventSubscription)
        eventBusVelkor().remove(*mEventSubscription);
    mEventSubscription.reset();
}

FbaModelVelkor *EditFbaLogic::_fba() const
{
    if (!mFunctionEnable || mChIndex < 0 || mChIndex >= int(dm().mFbaList.size()))
        return nullptr;
    return &dm().mFbaList[std::size_t(mChIndex)];
}

std::vector<EqBaseModel *> EditFbaLogic::getAllEqBaseList() const
{
    std::vector<EqBaseModel *> list;
    if (!_fba())
        return list;
    for (EqModelSingle &notch : dm().mFbaNotchList[std::size_t(mChIndex)])
        list.push_back(&notch);
    return list;
}

bool EditFbaLogic::getFbaState() const
{
    const FbaModelVelkor *fba = _fba();
    return fba && fba->mOn == 1;
}

void EditFbaLogic::clickFbaSwitch()
{
    FbaModelVelkor *fba = _fba();
    if (!fba)
        return;
    fba->mOn = fba->mOn == 1 ? 0 : 1;
    _send();
    eventBusVelkor().emitNew<LeftBarChangeEven>();
    update();
}

bool EditFbaLogic::getFbaSpeedState(int v) const
{
    const FbaModelVelkor *fba = _fba();
    return fba && fba->mSpeed == v;
}

void EditFbaLogic::clickFbaSpeed(int v)
{
    FbaModelVelkor *fba = _fba();
    if (!fba || v < 0 || v >= kSpeedCount)
        return;
    // Sent also when the speed is already chosen: the mixer may hold another.
    fba->mSpeed = v;
    dm().updateFbaViewSpeed(mChIndex);
    _send();
    update();
    eventBusVelkor().emitNew<LeftBarChangeEven>();
}

void EditFbaLogic::clickClearBt()
{
    FbaModelVelkor *fba = _fba();
    if (!fba)
        return;
    // The frame is built when it is queued, so it carries the 1; the model keeps 0.
    fba->mClear = 1;
    _send();
    update();
    fba->mClear = 0;
}

void EditFbaLogic::_send() { dm().mMessagePack.sendSceneData(0, kFbaBlock, mChIndex); }
