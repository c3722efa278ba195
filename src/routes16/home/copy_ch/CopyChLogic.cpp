/*
 * Drives the channel copy screen from the data manager's selected channel. onInit fixes the
 * source, folding a stereo right side onto its left, decides whether it can be copied and which
 * option set applies, and starts the tick list with the source alone. Target taps toggle ids in
 * that list, option taps flip system-model switches and send them at once, and confirm sends the
 * list with the source first. onReady subscribes to system-model and link events, and onClose
 * removes both subscriptions.
 */
#include "routes16/home/copy_ch/CopyChLogic.h"

#include "commonVelkor/PopupCloseVelkor.h"
#include "constansVelkore/ChTitleVelkor.h"
#include "constansVelkore/TextLookupVelkor.h"
#include "modelsVelkor/even/TcpStateEvent.h"
#include "modelsVelkor/SystemModelVelkor.h"
#include "platformVelkor/OverlayLogicVelkor.h"
#include "velkorManger/DataMangerVelkor.h"

namespace {
// Pairs the translation key of an option's caption with the system-model module that option
// switches.
struct FunOption
{
    const char *key;
    int module;
};

// Extra parameters per option set: 0 inputs and stereo inputs, 1 FX buses, 2 AUX buses.
const QList<FunOption> &funOptions(int funType)
{
    static const QList<FunOption> inputs = {{"balanceStr", SystemModelVelkor::CopyBalance},
                                            {"polarityStr", SystemModelVelkor::CopyPolarity},
                                            {"aGainCopyStr", SystemModelVelkor::CopyAGain},
                                            {"dGainCopyStr", SystemModelVelkor::CopyDGain}};
    // FX buses (type 1) and any unknown type get this empty set, so the page shows no options
    // heading and no boxes.
    static const QList<FunOption> none;
    static const QList<FunOption> aux = {{"balanceStr", SystemModelVelkor::CopyBalance},
                                         {"chSourceStr", SystemModelVelkor::CopyChannelSource}};
    switch (funType) {
    case 0:
        return inputs;
    case 2:
        return aux;
    default:
        return none;
    }
}

int selectedCh()
{
    return velkorDataManger().mSelectChId;
}
} // namespace

void CopyChLogic::onInit()
{
    mSourceCh = checkChLR();
    // MAIN (24, 25 folded to 24) and ids above 31 cannot be copied; the page then shows only a
    // notice.
    mIsCopy = (mSourceCh >= 0 && mSourceCh <= 23) || (mSourceCh >= 26 && mSourceCh <= 31);
    // The source stays in the list, so it goes first in the sent list and its own button shows
    // ticked.
    mSelectList = {mSourceCh};
    const int ch = selectedCh();
    // Ids up to 21 (inputs and stereo inputs) use set 0, FX uses set 1 and AUX set 2; any other id
    // falls back to 0.
    if (ch <= 21)
        mFunType = 0;
    else if (ch == 22 || ch == 23)
        mFunType = 1;
    else if (ch >= 26 && ch <= 31)
        mFunType = 2;
    else
        mFunType = 0;
    update();
}

void CopyChLogic::onReady()
{
    // Any system-model event redraws the screen, so the option ticks also follow changes made
    // elsewhere.
    mAllSub = eventBusVelkor().onEventBus(this, [this](const BusEvent &e) {
        if (dynamic_cast<const SystemModelVelkor *>(&e))
            update();
    });
    mTcpSub = eventBusVelkor().onEventBus<TcpStateEvent>(this, [](const TcpStateEvent &) {
        // Ends the copy's busy indicator; a link message shown for the same event stays.
        auto &overlay = OverlayLogicVelkor::instance();
        if (overlay.current().kind == OverlayLogicVelkor::Kind::Busy)
            overlay.dismiss();
    });
}

void CopyChLogic::onClose()
{
    // Resetting the optionals means a second close, or a close before onReady, removes nothing.
    for (auto *sub : {&mAllSub, &mTcpSub}) {
        if (*sub)
            eventBusVelkor().remove(**sub);
        sub->reset();
    }
}

int CopyChLogic::checkChLR() const
{
    const int ch = selectedCh();
    // These are the right sides of STIN1..3 and MAIN; for example 19 gives 18.
    switch (ch) {
    case 17:
    case 19:
    case 21:
    case 25:
        return ch - 1;
    default:
        return ch;
    }
}

const QList<QPair<QString, int>> &CopyChLogic::dItemData()
{
    mItemData.clear();
    const int ch = selectedCh();
    // Names count from 1 and ids step from firstId; STIN uses step 2, so STIN1..3 map to the left
    // sides 16, 18 and 20.
    auto addRange = [this](const char *prefix, int count, int firstId, int idStep) {
        for (int i = 0; i < count; ++i)
            mItemData.append({QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i + 1), firstId + i * idStep});
    };
    if (ch >= 0 && ch <= 15)
        addRange("CH", 16, 0, 1);
    else if (ch >= 16 && ch <= 21)
        addRange("STIN", 3, 16, 2);
    else if (ch == 22 || ch == 23)
        addRange("FX", 2, 22, 1);
    else if (ch >= 26 && ch <= 31)
        addRange("AUX", 6, 26, 1);
    return mItemData;
}

void CopyChLogic::clickItem(int position)
{
    const auto &items = dItemData();
    if (position < 0 || position >= items.size())
        return;
    const int id = items.at(position).second;
    // The source cannot be unticked, so it always stays first.
    if (id == mSourceCh)
        return;
    if (mSelectList.contains(id))
        mSelectList.removeAll(id);
    else
        mSelectList.append(id);
    update();
}

QStringList CopyChLogic::getFunName() const
{
    QStringList names;
    for (const FunOption &o : funOptions(mFunType))
        names.append(trVelkor(QLatin1String(o.key)));
    return names;
}

int CopyChLogic::funModule(int position) const
{
    const auto &options = funOptions(mFunType);
    if (position < 0 || position >= options.size())
        return -1;
    return options.at(position).module;
}

bool CopyChLogic::getFunState(int position) const
{
    const int module = funModule(position);
    // A module counts as on only when its stored value is exactly 1.
    return module >= 0 && velkorDataManger().mSystemModel.getValue(module) == 1;
}

void CopyChLogic::clickFun(int position)
{
    const int module = funModule(position);
    if (module < 0)
        return;
    auto &dm = velkorDataManger();
    // Flips the stored switch, then sends only that module to the mixer.
    dm.mSystemModel.setSystemDataByModule(module, QByteArray(1, char(getFunState(position) ? 0 : 1)));
    dm.mMessagePack.sendVlkSystemData(module);
    update();
}

QString CopyChLogic::getCopySourceTitle() const
{
    const QStringList titles = ChTitleVelkor::CH_FIXED_TITLE();
    if (mSourceCh < 0 || mSourceCh >= titles.size())
        return QStringLiteral("   ");
    return titles.at(mSourceCh);
}

void CopyChLogic::clickConfirm()
{
    // Needs a copyable source and at least one target besides it.
    if (!mIsCopy || mSelectList.size() <= 1)
        return;
    // Source first, then the targets in the order they were ticked; 255 fills the rest.
    QByteArray list(kCopyListLength, char(0xFF));
    // For example, source 0 with CH4 and then CH2 ticked gives 0, 3, 1 followed by fourteen 255s.
    for (int i = 0; i < mSelectList.size() && i < kCopyListLength; ++i)
        list[i] = char(mSelectList.at(i));
    velkorDataManger().mMessagePack.sendCopyData(list, mSourceCh);
    // The busy overlay stays until the next link-state event, which onReady's handler uses to
    // dismiss it.
    OverlayLogicVelkor::instance().showBusy(trVelkor(QStringLiteral("copyingStr")));
}

void CopyChLogic::clickCloseBt()
{
    PopupCloseVelkor::clickCloseBt();
}
