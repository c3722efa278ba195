/*
 * Edits the equaliser of the bound channel inside the shared data manager. Each change writes the
 * model, then sends the scene data and calls update() so the page redraws. Between onReady and
 * onClose it listens on the event bus for link and library changes. The band window is held in
 * mSelIndex and moves two ways: the page reports list scrolling through listViewNotification, and
 * the graph sets a start through changeSelIndex. After a scroll ends, a deferred call through
 * mDefer snaps the list back onto a whole band by way of mListScrollTo.
 */
#include "routes16/home/ch_edit/edit_geq/EditGeqLogic.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "dialogsVelkor/CanCelOkVelkorDialogPage.h"
#include "modelsVelkor/even/ChChangeEven.h"
#include "modelsVelkor/even/LeftBarChangeEven.h"
#include "modelsVelkor/BaseLibModel.h"
#include "modelsVelkor/even/TcpStateEvent.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "utilsVelkor/SliderStepVelkor.h"
#include "velkorManger/DataMangerVelkor.h"
#include "widgets/oscilloscopeVelkor/DefDataVelkor.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {
DataMangerVelkor &dm() { return velkorDataManger(); }

// getCurrentLibName treats this stored slot value as no preset and returns an empty name.
constexpr int kNoPreset = 255;
// These are the channel ids of MAIN L and MAIN R that the left and right buttons bind.
constexpr int kMainL = 24;
constexpr int kMainR = 25;
// These are the equaliser indices of MAIN L and MAIN R that geqIndex returns for them.
constexpr int kMainLGeq = 6;
constexpr int kMainRGeq = 7;
} // namespace

EditGeqLogic::EditGeqLogic()
{
    mDefer = [this](int delayMs, std::function<void()> call) {
        // Because the logic is the context object, Qt drops a pending call if the logic is
        // destroyed first.
        QTimer::singleShot(delayMs, this, std::move(call));
    };
}

EditGeqLogic::~EditGeqLogic()
{
    // This covers destruction without onClose; onClose resets the optional, so the destructor
    // never removes twice.
    if (mEventSubscription)
        eventBusVelkor().remove(*mEventSubscription);
}

void EditGeqLogic::setDefer(Defer defer)
{
    // An empty defer is ignored, so mDefer can always be called in listViewNotification.
    if (defer)
        mDefer = std::move(defer);
}

void EditGeqLogic::onChChange() { update(); }

void EditGeqLogic::onReady()
{
    EditBase16Logic::onReady();
    // The link made again, and library list changes: the preset name may have been renamed or
    // deleted. Mixer-state data redraws every controller (onSceneData).
    mEventSubscription = eventBusVelkor().onEventBus(this, [this](const BusEvent &e) {
        // Any other event type is ignored here.
        if (dynamic_cast<const TcpStateEvent *>(&e) || dynamic_cast<const BaseLibModel *>(&e))
            update();
    });
}

void EditGeqLogic::onClose()
{
    EditBase16Logic::onClose();
    if (mEventSubscription)
        eventBusVelkor().remove(*mEventSubscription);
    // Reset the optional so a later destructor or onClose finds nothing to remove.
    mEventSubscription.reset();
}

// This returns -1 whenever the module is disabled, so every accessor below turns into a no-op or a
// default.
int EditGeqLogic::geqIndex() const { return mFunctionEnable ? DefDataVelkor::geqIndexOfCh(mChId) : -1; }

GeqModelSingle *EditGeqLogic::_geq() const
{
    const int k = geqIndex();
    // Every editing method returns early when this is null.
    if (k < 0 || k >= GeqModelVelkor::GEQ_COUNT)
        return nullptr;
    return &dm().mGeqModel.mGeqList[std::size_t(k)];
}

FilterVelkor *EditGeqLogic::getGeqFilter() const
{
    const int k = geqIndex();
    return k < 0 ? nullptr : DefDataVelkor::instance().geqFilter(k);
}

bool EditGeqLogic::getGeqSwitchState() const
{
    const GeqModelSingle *geq = _geq();
    // Only a stored 1 counts as on.
    return geq && geq->mOn == 1;
}

bool EditGeqLogic::getGeqLinkState() const { return dm().mGeqModel.mMainLink == 1; }

// With the link on, both L and R are lit whichever side is being edited.
bool EditGeqLogic::getMainGeqLState() const { return geqIndex() == kMainLGeq || getGeqLinkState(); }

bool EditGeqLogic::getMainGeqRState() const { return geqIndex() == kMainRGeq || getGeqLinkState(); }

double EditGeqLogic::getGeqGain(int band) const
{
    const GeqModelSingle *geq = _geq();
    if (!geq || band < 0 || band >= kBands)
        return 0.5;
    return SliderStepVelkor::positionOf(geq->mGainList[std::size_t(band)], kGainSteps);
}

QString EditGeqLogic::getGeqGainStr(int band) const
{
    const GeqModelSingle *geq = _geq();
    if (!geq || band < 0 || band >= kBands)
        return {};
    return gainText(geq->mGainList[std::size_t(band)]);
}

QString EditGeqLogic::gainText(int gain)
{
    // The shown step drives the text: a shown value of 175 gives "2.5", 150 gives "0.0" and 0
    // gives "-15.0".
    return QString::number((SliderStepVelkor::shownValue(gain, kGainSteps) - 150) / 10.0, 'f', 1);
}

void EditGeqLogic::setGeqGanPro(int band, double p)
{
    GeqModelSingle *geq = _geq();
    // Non-finite positions are ignored, so the model never stores a step derived from NaN.
    if (!geq || band < 0 || band >= kBands || !std::isfinite(p))
        return;
    // The gain is written first, so the filter sync and the send that follow both read the new
    // value.
    geq->mGainList[std::size_t(band)] = SliderStepVelkor::valueOf(p, kGainSteps);
    dm().mGeqModel.synchronizationFilter();
    dm().checkChLink(mChId);
    _sendGeq();
    eventBusVelkor().emitNew<LeftBarChangeEven>();
    update();
}

void EditGeqLogic::clickGeqeSwitch()
{
    GeqModelSingle *geq = _geq();
    if (!geq)
        return;
    // Any stored value other than 1 becomes 1.
    geq->mOn = geq->mOn == 1 ? 0 : 1;
    dm().checkChLink(mChId);
    _sendGeq();
    update();
}

void EditGeqLogic::clickGeqReset(QWidget *context)
{
    if (!_geq() || !context)
        return;
    // The dialog may outlive the logic; if it does, the QPointer is null and Ok does nothing.
    QPointer<EditGeqLogic> self(this);
    auto *dialog = new CanCelOkVelkorDialogPage(
        trVelkor(QStringLiteral("resetGeqInfoStr")),
        [self] {
            if (self)
                self->resetGeq();
        },
        context);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void EditGeqLogic::resetGeq()
{
    GeqModelSingle *geq = _geq();
    if (!geq)
        return;
    geq->resetGeqData();
    dm().mGeqModel.synchronizationFilter();
    dm().checkChLink(mChId);
    _sendGeq();
    update();
}

void EditGeqLogic::clickGeqLink(QWidget *context)
{
    if (!isMainChannel() || !context)
        return;
    // The link state is read when the dialog opens: with the link on, the dialog asks to cancel
    // it.
    const QString key = getGeqLinkState() ? QStringLiteral("effGeqLinkCancelStr") : QStringLiteral("effGeqLinkSetlStr");
    QPointer<EditGeqLogic> self(this);
    auto *dialog = new CanCelOkVelkorDialogPage(
        trVelkor(key),
        [self] {
            if (self)
                self->toggleGeqLink();
        },
        context);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void EditGeqLogic::toggleGeqLink()
{
    // This runs later, from the dialog, so it checks again that the channel is still a MAIN one.
    if (!isMainChannel())
        return;
    auto &link = dm().mGeqModel.mMainLink;
    link = link == 1 ? 0 : 1;
    dm().checkChLink(mChId);
    // Only the link byte goes to the mixer, addressed with the edited MAIN side.
    dm().mMessagePack.sendSceneData(mChId, kGeqBlock, kLinkOffset);
    update();
}

void EditGeqLogic::clickLeft() { _changeMain(kMainL); }

void EditGeqLogic::clickRight() { _changeMain(kMainR); }

void EditGeqLogic::_changeMain(int chId)
{
    if (!isMainChannel())
        return;
    auto &d = dm();
    d.setBaseChIdByPageIndex(d.mEditPageIndex, d.mEditPosition, chId);
    // The id is read back from the manager instead of assigning chId, so mEditChId matches what
    // the page slot stores.
    d.mEditChId = d.getBaseChIdByPageIndex(d.mEditPageIndex, d.mEditPosition);
    eventBusVelkor().emitNew<ChChangeEven>(true);
}

void EditGeqLogic::clickLib(QWidget *context)
{
    // Nothing happens when there is no equaliser or when no screen has set the hook.
    if (_geq() && sOpenLibDialog)
        sOpenLibDialog(context, mChId);
}

QString EditGeqLogic::getCurrentLibName() const
{
    if (mChId < 0 || mChId >= DataMangerVelkor::CH_COUNT)
        return {};
    // Row 3 of mLibIndexList holds this channel's slot in mGeqLibList.
    const int position = dm().mLibIndexList[3][std::size_t(mChId)];
    if (position == kNoPreset || position < 0 || position >= dm().mGeqLibList.size())
        return {};
    return dm().mGeqLibList.at(position).getNameStr();
}

// --- The band list and the graph's window ---

double EditGeqLogic::bandColumnWidth() { return DesignSizeVelkor::w(kBandColumnDesignWidth); }

int EditGeqLogic::windowStartOf(double offset)
{
    const double width = bandColumnWidth();
    // A width that is zero, negative or NaN, or an offset that is non-finite, gives window start
    // 0.
    if (!std::isfinite(offset) || !(width > 0))
        return 0;
    // The list scrolls by whole pixels, so the offset of a band start lies within half a pixel
    // of start × width: that much short of a column's edge still counts as the column.
    // The graph indexes its band points with the start: it never leaves 0..23.
    return std::clamp(int(std::floor((offset + 0.5) / width)), 0, kMaxWindowStart);
}

bool EditGeqLogic::listViewNotification(const ScrollNotification &notification)
{
    mSelIndex = windowStartOf(notification.offset);
    if (notification.kind == ScrollNotification::Update) {
        // While the graph drags the window it redraws itself, so the scroll reports cause no
        // update.
        if (!mIsSelDragging)
            update();
        return true;
    }
    // The end of a scroll: after a moment the list glides to the whole band at its left edge.
    QPointer<EditGeqLogic> self(this);
    // For example, with a width of 118, an end at offset 400 gives start 3 and glides to 354 over
    // kSnapAnimationMs. The glide then reports Update offsets that keep start 3.
    mDefer(kSnapDelayMs, [self] {
        if (!self)
            return;
        if (self->mListScrollTo)
            self->mListScrollTo(self->mSelIndex * bandColumnWidth(), kSnapAnimationMs);
        if (!self->mIsSelDragging)
            self->update();
    });
    return true;
}

void EditGeqLogic::changeSelIndex(int start, bool dragging)
{
    // The list then jumps at once; its scroll reports come back through listViewNotification with
    // the same start.
    mSelIndex = std::clamp(start, 0, kMaxWindowStart);
    mIsSelDragging = dragging;
    if (mListScrollTo)
        mListScrollTo(mSelIndex * bandColumnWidth(), 0);
}

// This is only called after _geq() was non-null, so geqIndex is in range.
void EditGeqLogic::_sendGeq() { dm().mMessagePack.sendSceneData(0, kGeqBlock, geqIndex()); }
