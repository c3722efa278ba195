/*
 * Implements the rack behaviour shared by the performance and conference racks. It selects an
 * effect, toggles its on byte and sends the bus's effect block, switches between the two FX buses,
 * and reads or writes the bus's mute and fader gain. While ready, it listens on the event bus for
 * library changes. Subclasses supply the effect count, on states, preset name and the switch
 * write.
 */
#include "routes16/home/ch_edit/edit_fx_set/FxRackLogicVelkor.h"

#include "modelsVelkor/even/LeftBarChangeEven.h"
#include "modelsVelkor/BaseLibModel.h"
#include "utilsVelkor/FaderStepVelkor.h"
#include "utilsVelkor/LogUtils16.h"
#include "velkorManger/DataMangerVelkor.h"

#include <cmath>

namespace {

constexpr int kFx1 = 22;
constexpr int kFx2 = 23;

FxRackLogicVelkor::LibraryOpener &libraryOpener()
{
    // A function-local static, so the one opener set at registration is shared by every rack.
    static FxRackLogicVelkor::LibraryOpener opener;
    return opener;
}

} // namespace

int FxRackLogicVelkor::bus() const
{
    return mChId == kFx1 || mChId == kFx2 ? mChId - kFx1 : -1;
}

void FxRackLogicVelkor::initCh(int chId)
{
    EditBase16Logic::initCh(chId);
    if (mIsChangeMode)
        velkorDataManger().mFxEditCh = chId;
    update();
}

void FxRackLogicVelkor::onReady()
{
    EditBase16Logic::onReady();
    mSubscription = eventBusVelkor().onEventBus(this, [this](const BusEvent &e) {
        // A library list changed: the preset name shown may have been renamed or deleted.
        if (dynamic_cast<const BaseLibModel *>(&e))
            update();
    });
    update();
}

void FxRackLogicVelkor::onClose()
{
    EditBase16Logic::onClose();
    // onClose may run without an earlier subscription; the reset lets a later onReady subscribe
    // afresh.
    if (mSubscription)
        eventBusVelkor().remove(*mSubscription);
    mSubscription.reset();
}

void FxRackLogicVelkor::onChChange()
{
    update();
}

void FxRackLogicVelkor::clickFxItem(int i)
{
    if (i < 0 || i >= effectCount() || i == mSelectIndex)
        return;
    mSelectIndex = i;
    update();
}

void FxRackLogicVelkor::clickModeTypeSwitch(int i)
{
    if (i < 0 || i >= effectCount() || bus() < 0) {
        LogUtils16::e(QStringLiteral("effects rack: no effect %1 on channel %2").arg(i).arg(mChId));
        return;
    }
    // Flips the on byte and sends the whole block for this bus. Toggling an effect other than the
    // selected one also selects it, and clickFxItem then redraws.
    _writeSwitch(i, getModeTypeSwitch(i) ? 0 : 1);
    velkorDataManger().mMessagePack.sendSceneData(0, kEffectModule, bus());
    eventBusVelkor().emitNew<LeftBarChangeEven>();
    if (i == mSelectIndex)
        update();
    else
        clickFxItem(i);
}

void FxRackLogicVelkor::clickChChange()
{
    // Any channel other than FX1, including an unset one, switches to FX1.
    initCh(mChId == kFx1 ? kFx2 : kFx1);
}

bool FxRackLogicVelkor::getFxMute() const
{
    return velkorDataManger().mMuteModel.getMuteState(mChId) == 1;
}

void FxRackLogicVelkor::clickFxMute()
{
    velkorDataManger().mMuteModel.setValueByChId(mChId, getFxMute() ? 0 : 1, true);
    update();
}

double FxRackLogicVelkor::getFxGainPro() const
{
    return FaderStepVelkor::positionOf(int(velkorDataManger().getChGainValue(mChId)));
}

QString FxRackLogicVelkor::getFxGainStr() const
{
    return QString::number(FaderStepVelkor::dbOf(int(velkorDataManger().getChGainValue(mChId))));
}

void FxRackLogicVelkor::setFxGain(double x)
{
    const auto step = FaderStepVelkor::stepOf(x);
    // An empty step means the position maps to no fader step, and nothing is written.
    if (!step)
        return;
    velkorDataManger().setChGainValue(mChId, *step, true);
    update();
}

void FxRackLogicVelkor::setLibraryOpener(LibraryOpener opener)
{
    libraryOpener() = std::move(opener);
}

void FxRackLogicVelkor::clickLib(QWidget *context)
{
    if (bus() >= 0 && libraryOpener())
        libraryOpener()(context, bus());
}
