/*
 * Drives a preset library dialog: view clicks change the selection and the tick list, and buttons
 * turn into library frames sent through the subclass's send() and sendEntry(). Mixer answers come
 * back over the event bus between onReady() and onClose(); each answer for this library may drop
 * the row state, shows a success toast and calls update(). Confirmations and name prompts go
 * through mPrompts, and their callbacks hold a QPointer so a controller destroyed meanwhile does
 * nothing.
 */
#include "dialogsVelkor/BaseLibLogicVelkor.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "modelsVelkor/BaseLibModel.h"
#include "platformVelkor/OverlayLogicVelkor.h"

#include <QPointer>
#include <algorithm>

// Text keys in RightButton order: Delete 0, New 1, Rename 2.
const QStringList BaseLibLogicVelkor::mRightTbName = {
    QStringLiteral("deleteStr"),
    QStringLiteral("newStr"),
    QStringLiteral("effRenameStr"),
};

BaseLibLogicVelkor::~BaseLibLogicVelkor()
{
    // Without this the bus would keep calling _onEvent on a destroyed controller.
    if (mSubscription)
        eventBusVelkor().remove(*mSubscription);
}

void BaseLibLogicVelkor::onReady()
{
    // A second onReady() must not add a second subscription.
    if (mSubscription)
        return;
    mSubscription = eventBusVelkor().onEventBus(this, [this](const BusEvent &e) { _onEvent(e); });
}

void BaseLibLogicVelkor::onClose()
{
    if (mSubscription)
        eventBusVelkor().remove(*mSubscription);
    // Reset so a later onReady() subscribes again.
    mSubscription.reset();
}

QString BaseLibLogicVelkor::toastKeyFor(int replyKind)
{
    switch (replyKind) {
    case BaseLibModel::Save:
    case BaseLibModel::Load: return QStringLiteral("effOperationComStr");
    case BaseLibModel::Delete: return QStringLiteral("effDeleteComStr");
    case BaseLibModel::Rename: return QStringLiteral("effRenameSuccStr");
    case BaseLibModel::New: return QStringLiteral("effNewComStr");
    // Reset and any unknown kind get no toast.
    default: return {};
    }
}

void BaseLibLogicVelkor::_onEvent(const BusEvent &event)
{
    if (!isOwnEntry(event))
        return;
    // The static_cast assumes an event that isOwnEntry accepts is a BaseLibModel.
    const int kind = static_cast<const BaseLibModel &>(event).mOperation;
    // A different list: the selected and ticked positions would now name other presets.
    if (_listKey() != mShownList) {
        _forgetRows();
        rememberList();
    }
    const QString key = toastKeyFor(kind);
    if (!key.isEmpty())
        OverlayLogicVelkor::instance().showSuccess(trVelkor(key));
    // Called for every own answer, even when the list key is unchanged.
    update();
}

void BaseLibLogicVelkor::rememberList() { mShownList = _listKey(); }

QList<QByteArray> BaseLibLogicVelkor::_listKey() const
{
    // Id and name make a preset; a new date alone (a save) leaves the rows where they were.
    QList<QByteArray> key;
    key.reserve(listSize());
    for (int i = 0; i < listSize(); ++i) {
        const BaseLibModel &e = entryAt(i);
        // One byte of id (its low 8 bits) plus the name bytes: id 3 named "Vocal" gives
        // "\x03Vocal". The date is left out.
        key.append(QByteArray(1, char(e.mId)) + e.mName);
    }
    return key;
}

void BaseLibLogicVelkor::_forgetRows()
{
    // Selection, ticks and the select-all flag are cleared together so the header tick matches the
    // rows.
    mSelectIndex = -1;
    mExportIdList.clear();
    mIsAllExport = false;
}

bool BaseLibLogicVelkor::_isAddressable(int position) const
{
    // Non-negative, fits one byte and exists now: 300 fails even in a 400-row list.
    return position >= 0 && position <= kMaxPosition && position < listSize();
}

// ---- rows ----

void BaseLibLogicVelkor::clickLibItemSelect(int position)
{
    if (!_isAddressable(position))
        return;
    mSelectIndex = position;
    update();
}

void BaseLibLogicVelkor::clickExportButton(int position)
{
    // Only the byte range is checked here; rows missing from the list are skipped when Delete
    // runs.
    if (position < 0 || position > kMaxPosition)
        return;
    // Any single toggle clears the select-all state.
    mIsAllExport = false;
    if (mExportIdList.contains(position))
        mExportIdList.removeAll(position);
    else
        mExportIdList.append(position);
    // Ticking 2, 7 and 4 gives [7, 4, 2].
    std::sort(mExportIdList.begin(), mExportIdList.end(), std::greater<int>());
    update();
}

void BaseLibLogicVelkor::clickAllExportButton()
{
    mIsAllExport = !mIsAllExport;
    mExportIdList.clear();
    if (mIsAllExport) {
        // 3 rows give [2, 1, 0]; 300 rows give 255 down to 0, since the list is capped at
        // kMaxPosition + 1.
        for (int i = std::min(listSize(), kMaxPosition + 1) - 1; i >= 0; --i)
            mExportIdList.append(i);
    }
    update();
}

bool BaseLibLogicVelkor::checkSelectItem() const { return _isAddressable(mSelectIndex); }

bool BaseLibLogicVelkor::checkExportIdListVelkor()
{
    if (!mExportIdList.isEmpty())
        return true;
    OverlayLogicVelkor::instance().showInfo(trVelkor(QStringLiteral("deletEffLibInfoStr")));
    return false;
}

// ---- buttons ----

void BaseLibLogicVelkor::clickRightButton(QWidget *context, int index)
{
    // Indexes outside RightButton do nothing.
    switch (index) {
    case Delete: _clickDeleteButton(context); break;
    case New: _clickNewCreateLib(context); break;
    case Rename: _clickResetName(context); break;
    default: break;
    }
}

void BaseLibLogicVelkor::_clickDeleteButton(QWidget *context)
{
    if (!checkExportIdListVelkor())
        return;
    // The ticks are read when the user confirms, not when the dialog opens.
    mPrompts.confirm(context, trVelkor(QStringLiteral("effComfirmDeleteStr")), [self = QPointer(this)] {
        if (!self)
            return;
        // The ticks as they stand now: a list the mixer replaced meanwhile has dropped them.
        QByteArray positions;
        for (const int p : std::as_const(self->mExportIdList)) {
            if (!self->_isAddressable(p))
                continue;
            self->removeAt(p);  // highest first, so the lower positions stay valid
            // Positions go out in the same highest-first order: ticks [7, 4, 2] send bytes 7, 4, 2
            // with offset 0.
            positions.append(char(p));
        }
        // Nothing is sent when none of the ticks is still addressable.
        if (!positions.isEmpty())
            self->send(BaseLibModel::Delete, positions, 0);
        self->_forgetRows();
        // Stores the locally shortened list, so an answer that matches it is not taken as a
        // different list.
        self->rememberList();
        self->update();
    });
}

void BaseLibLogicVelkor::_clickNewCreateLib(QWidget *context)
{
    // A new preset is asked for with an empty name and sent with id 0.
    mPrompts.askName(context, trVelkor(QStringLiteral("effNewEffNameStr")), QString(),
                     [self = QPointer(this)](const QString &name) {
                         if (self)
                             self->_sendNamed(BaseLibModel::New, 0, name);
                     });
}

void BaseLibLogicVelkor::_clickResetName(QWidget *context)
{
    if (!checkSelectItem())
        return;
    // Position and id are captured now: if the list is replaced before the answer, mSelectIndex
    // becomes -1 and nothing is sent.
    const int position = mSelectIndex;
    const int id = entryAt(position).mId;
    mPrompts.askName(context, trVelkor(QStringLiteral("effRenameStr")), entryAt(position).getNameStr(),
                     [self = QPointer(this), position, id](const QString &name) {
                         // The row must still be the selected preset the user renamed.
                         if (!self || self->mSelectIndex != position || !self->checkSelectItem()
                             || self->entryAt(position).mId != id)
                             return;
                         self->_sendNamed(BaseLibModel::Rename, id, name);
                     });
}

void BaseLibLogicVelkor::_sendNamed(int module, int id, const QString &name)
{
    // The date stays at its default; only id and name are filled.
    BaseLibModel entry;
    entry.mId = id;
    entry.setName(name);
    sendEntry(module, entry, 0);
}

void BaseLibLogicVelkor::clickSaveBt()
{
    // The payload is the selected position as one byte; the toast comes later with the mixer's
    // answer.
    if (checkSelectItem())
        send(BaseLibModel::Save, QByteArray(1, char(mSelectIndex)), mOffset);
}

void BaseLibLogicVelkor::clickLoadBt()
{
    if (checkSelectItem())
        send(BaseLibModel::Load, QByteArray(1, char(mSelectIndex)), mOffset);
}

void BaseLibLogicVelkor::clickResetPresetBt(QWidget *context)
{
    // Reset carries no payload and offset 0, and is sent only after the user confirms.
    mPrompts.confirm(context, trVelkor(QStringLiteral("resetInfoStr")), [self = QPointer(this)] {
        if (self)
            self->send(BaseLibModel::Reset, {}, 0);
    });
}
