/*
 * Controller for the scene list. It keeps the selected row, the ticked rows and the "all" state,
 * edits the shared scene list held by the data manager, and queues scene requests through its
 * message pack. Button handlers check the selection, open a prompt from mPrompts and do the work
 * in the prompt's callback. That callback first rechecks that the rows still hold the scenes
 * captured when the prompt opened. onReady subscribes to the event bus, onClose or the destructor
 * removes the subscription, and scene-list and link-state events refresh the view. Export and
 * import go through SceneFileVelkor and report their results through the overlay.
 */
#include "routes16/home/scenesVelkor/ScenesVelkorLogic.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "modelsVelkor/even/TcpStateEvent.h"
#include "platformVelkor/OverlayLogicVelkor.h"
#include "platformVelkor/TimeSourceVelkor.h"
#include "routes16/home/scenesVelkor/SceneFileVelkor.h"
#include "utilsVelkor/LogUtils16.h"
#include "velkorManger/DataMangerVelkor.h"
#include "velkorManger/SocketVelkorManger.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <algorithm>
#include <typeinfo>

namespace {
constexpr int kBatteryModule = 41;  // system module: 1 hides the scene dates
constexpr int kMaxPosition = 255;   // a row position travels as one byte

OverlayLogicVelkor &overlay() { return OverlayLogicVelkor::instance(); }
} // namespace

const QStringList ScenesVelkorLogic::mRightTbName = {
    QStringLiteral("deleteStr"), QStringLiteral("newStr"),    QStringLiteral("copyStr"),
    QStringLiteral("editStr"),   QStringLiteral("importStr"), QStringLiteral("exportStr"),
};
const QString ScenesVelkorLogic::kExtensionFailKey = QStringLiteral("sceneExtensionFailStr");
const QString ScenesVelkorLogic::kFileExistsKey = QStringLiteral("fileExistsStr");
const QString ScenesVelkorLogic::kExportFailKey = QStringLiteral("exportFailedStr");
const QString ScenesVelkorLogic::kExportedToKey = QStringLiteral("exportedToStr");
const QString ScenesVelkorLogic::kWrongFileKey = QStringLiteral("chooseSceneFileStr");
const QString ScenesVelkorLogic::kModelMismatchKey = QStringLiteral("sceneModelMismatchStr");
const QString ScenesVelkorLogic::kImportNoLinkKey = QStringLiteral("importNoLinkStr");

// Starts with the real dialogs; the mPrompts member can be replaced afterwards.
ScenesVelkorLogic::ScenesVelkorLogic() : mPrompts(ScenesPromptsVelkor::dialogs()) {}

ScenesVelkorLogic::~ScenesVelkorLogic()
{
    // Removes the bus subscription so the bus cannot call _onEvent on a destroyed object.
    if (mSubscription)
        eventBusVelkor().remove(*mSubscription);
}

void ScenesVelkorLogic::onReady()
{
    // Once for the life of the process: the controller outlives its page.
    if (mSubscription)
        return;
    // The handle is stored so onClose and the destructor can remove it; after onClose resets it,
    // the next onReady subscribes again.
    mSubscription = eventBusVelkor().onEventBus(this, [this](const BusEvent &e) { _onEvent(e); });
}

void ScenesVelkorLogic::onClose()
{
    if (mSubscription)
        eventBusVelkor().remove(*mSubscription);
    mSubscription.reset();
}

void ScenesVelkorLogic::_onEvent(const BusEvent &event)
{
    // typeid matches the exact dynamic type, so only these two event classes trigger a refresh,
    // not classes derived from them.
    if (typeid(event) == typeid(InfoSceneModel) || typeid(event) == typeid(TcpStateEvent))
        update();
}

// Returns a reference into the data manager's model, so changes made here edit the shared list
// directly.
QList<InfoSceneModel> &ScenesVelkorLogic::sceneList() { return velkorDataManger().mSceneModel.mSceneList; }

bool ScenesVelkorLogic::_isInList(int position) const { return position >= 0 && position < sceneList().size(); }

bool ScenesVelkorLogic::_isLinked()
{
    return SocketVelkorManger::instance().linkState() == SocketVelkorManger::LinkState::Linked;
}

// An out-of-range selection reads as not locked, because getSceneItemLockImage checks the range
// first.
bool ScenesVelkorLogic::_isSelectedLocked() const { return getSceneItemLockImage(mSelectIndex); }

std::optional<int> ScenesVelkorLogic::_confirmedRow(int position, int indexByte) const
{
    // Rechecks a row after a prompt. If row 3 held index byte 7 when the prompt opened but now
    // holds 9, or the list shrank, the user is told to select a scene and nothing is sent.
    if (!_isInList(position) || position > kMaxPosition || sceneList().at(position).mIndex != indexByte) {
        overlay().showInfo(trVelkor(QStringLiteral("pleaseSelectSceneStr")));
        return std::nullopt;
    }
    return position;
}

InfoSceneModel ScenesVelkorLogic::_newRecord(int index, const QString &name)
{
    InfoSceneModel record;
    record.mIndex = index;
    record.setName(name);
    return record;
}

// ---- rows ----

void ScenesVelkorLogic::clickItem(int position)
{
    // Not range-checked here; checkSelectItem and _confirmedRow check it before any request.
    mSelectIndex = position;
    update();
}

void ScenesVelkorLogic::clickExport(int position)
{
    // Ticking or unticking a single row always ends the "all" state.
    if (mIsAllExport)
        mIsAllExport = false;
    if (mExportList.contains(position))
        mExportList.removeAll(position);
    else
        mExportList.append(position);
    // Kept in descending order so the delete can remove higher positions first. With ticks 1 and
    // 4, removing 4 first leaves position 1 pointing at the same scene.
    std::sort(mExportList.begin(), mExportList.end(), std::greater<int>());
    update();
}

void ScenesVelkorLogic::clickAllExport()
{
    mIsAllExport = !mIsAllExport;
    mExportList.clear();
    if (mIsAllExport) {
        // Fills in descending order, for the same reason as clickExport.
        for (int i = int(sceneList().size()) - 1; i >= 0; --i)
            mExportList.append(i);
    }
    update();
}

void ScenesVelkorLogic::clickSceneLock(int position)
{
    if (!_isInList(position))
        return;
    InfoSceneModel &record = sceneList()[position];
    // Toggles between 1 and 0; any value other than 1 becomes 1.
    record.mLock = record.mLock == 1 ? 0 : 1;
    velkorDataManger().mMessagePack.setScenesInfoOperationData(SceneModelVelkor::Modify, {}, &record);
    update();
}

// ---- queries ----

bool ScenesVelkorLogic::getEnable(int index) const { return index != Edit || !_isSelectedLocked(); }

// Save is disabled exactly when the selected row is locked; an invalid selection counts as
// unlocked.
bool ScenesVelkorLogic::getSaveEnable() const { return !_isSelectedLocked(); }

bool ScenesVelkorLogic::getSceneItemLockImage(int position) const
{
    return _isInList(position) && sceneList().at(position).mLock == 1;
}

bool ScenesVelkorLogic::getSysButtonBattery() const
{
    const QByteArray value = velkorDataManger().mSystemModel.getSystemDataByModule(kBatteryModule);
    // An empty module value counts as not set, so the dates are shown.
    return !value.isEmpty() && quint8(value.at(0)) == 1;
}

bool ScenesVelkorLogic::checkSelectItem()
{
    // A position that cannot travel in the request's one byte would address another scene.
    if (_isInList(mSelectIndex) && mSelectIndex <= kMaxPosition)
        return true;
    overlay().showInfo(trVelkor(QStringLiteral("pleaseSelectSceneStr")));
    return false;
}

bool ScenesVelkorLogic::checkManySelect()
{
    if (!mExportList.isEmpty())
        return true;
    overlay().showInfo(trVelkor(QStringLiteral("pleaseSelectDeleteStr")));
    return false;
}

// ---- buttons ----

void ScenesVelkorLogic::clickSaveBt(QWidget *context)
{
    // A locked row is refused silently; only an invalid selection produces a message.
    if (_isSelectedLocked() || !checkSelectItem())
        return;
    _confirmRowOperation(context, QStringLiteral("confirmSaveSceneStr"), SceneModelVelkor::Save);
}

void ScenesVelkorLogic::clickLoadBt(QWidget *context)
{
    if (!checkSelectItem())
        return;
    _confirmRowOperation(context, QStringLiteral("confirmLoadSceneStr"), SceneModelVelkor::Load);
}

void ScenesVelkorLogic::_confirmRowOperation(QWidget *context, const QString &messageKey, int operation)
{
    // Position and index byte are captured now, so the callback can tell whether the list changed
    // while the dialog was open.
    const int position = mSelectIndex;
    // The at() call relies on the checkSelectItem call in both callers having confirmed the
    // position.
    const int indexByte = sceneList().at(position).mIndex;
    mPrompts.confirm(context, trVelkor(messageKey), [self = QPointer(this), position, indexByte, operation] {
        // The QPointer is null if the controller was destroyed before the answer arrived; the
        // request is then dropped.
        const auto row = self ? self->_confirmedRow(position, indexByte) : std::nullopt;
        if (!row)
            return;
        // The home frame's completion message for the answer replaces the busy indicator.
        if (operation == SceneModelVelkor::Load)
            overlay().showBusy(trVelkor(QStringLiteral("sceneLoadingStr")));
        // The request payload is the position as one byte, which fits because _confirmedRow
        // rejected positions above 255.
        velkorDataManger().mMessagePack.setScenesInfoOperationData(operation, QByteArray(1, char(*row)));
        // self is non-null here, because a row is only returned when self was valid.
        self->update();
    });
}

void ScenesVelkorLogic::clickRightBt(QWidget *context, int index)
{
    // Indexes outside these six do nothing.
    switch (index) {
    case Delete: _clickDeleteBt(context); break;
    case New: _clickNewCreateSceneBt(context); break;
    case Copy: _clickCopySceneBt(context); break;
    case Edit: _clickEditSceneBt(context); break;
    case Import: _clickImportBt(context); break;
    case Export: _clickExportBt(context); break;
    default: break;
    }
}

void ScenesVelkorLogic::_clickDeleteBt(QWidget *context)
{
    if (!checkManySelect())
        return;
    // The rows as the user saw them: each ticked position with the scene it held (-1: none).
    QList<std::pair<int, int>> picked;
    // mExportList is in descending order, so picked is too, which the removal loop below depends
    // on.
    for (const int position : std::as_const(mExportList)) {
        // Positions that do not fit the request's byte would delete another scene.
        if (position >= 0 && position <= kMaxPosition)
            picked.append({position, _isInList(position) ? sceneList().at(position).mIndex : -1});
    }
    const qsizetype listSize = sceneList().size();
    mPrompts.confirm(context, trVelkor(QStringLiteral("confirmDeleteSceneStr")), [self = QPointer(this), picked,
                                                                                 listSize] {
        if (!self)
            return;
        // The mixer may have replaced the list while the dialog was open: then the ticked
        // positions may name other scenes, and nothing is deleted.
        const bool unchanged = sceneList().size() == listSize
            && std::all_of(picked.begin(), picked.end(), [](const std::pair<int, int> &row) {
                   // A row with -1 skips the comparison, so at() is only reached for positions
                   // that were in range, and the size has not changed.
                   return row.second < 0 || sceneList().at(row.first).mIndex == row.second;
               });
        // An empty picked, where every tick was above 255, is refused the same way as a changed
        // list.
        if (!unchanged || picked.isEmpty()) {
            overlay().showInfo(trVelkor(QStringLiteral("pleaseSelectSceneStr")));
            self->mExportList.clear();
            self->update();
            return;
        }
        QByteArray positions;
        for (const auto &row : picked) {
            // Removal runs from the highest position down, so each remaining position still names
            // the scene the user ticked.
            if (row.second >= 0)
                sceneList().removeAt(row.first);
            // char() holds the position exactly, because picked only holds values from 0 to 255.
            positions.append(char(row.first));
        }
        velkorDataManger().mMessagePack.setScenesInfoOperationData(SceneModelVelkor::Delete, positions);
        self->mExportList.clear();
        self->update();
    });
}

void ScenesVelkorLogic::_clickNewCreateSceneBt(QWidget *context)
{
    mPrompts.askName(context, trVelkor(QStringLiteral("newSceneNameStr")), [](const QString &name) {
        // A new scene is sent with index byte 0 and only the typed name.
        const InfoSceneModel record = _newRecord(0, name);
        velkorDataManger().mMessagePack.setScenesInfoOperationData(SceneModelVelkor::New, {}, &record);
    });
}

void ScenesVelkorLogic::_clickCopySceneBt(QWidget *context)
{
    if (!checkSelectItem())
        return;
    const int indexByte = sceneList().at(mSelectIndex).mIndex;
    // Only the source scene's index byte is captured; the copy's record carries that index and the
    // new name.
    mPrompts.askName(context, trVelkor(QStringLiteral("copySceneNameStr")), [indexByte](const QString &name) {
        const InfoSceneModel record = _newRecord(indexByte, name);
        velkorDataManger().mMessagePack.setScenesInfoOperationData(SceneModelVelkor::Copy, {}, &record);
    });
}

void ScenesVelkorLogic::_clickEditSceneBt(QWidget *context)
{
    if (_isSelectedLocked() || !checkSelectItem())
        return;
    const int position = mSelectIndex;
    // This reference is used only to fill the dialog; the callback finds its row again through
    // _confirmedRow.
    const InfoSceneModel &record = sceneList().at(position);
    const int indexByte = record.mIndex;
    mPrompts.editScene(context, trVelkor(QStringLiteral("editSceneStr")), record.getNameStr(),
                       QString::number(record.mFadeTime),
                       [self = QPointer(this), position, indexByte](const QString &name, int fadeTime) {
                           const auto row = self ? self->_confirmedRow(position, indexByte) : std::nullopt;
                           if (!row)
                               return;
                           InfoSceneModel &target = sceneList()[*row];
                           // The fade time is clamped to 0..255, so values typed outside that
                           // range are stored at the nearest bound.
                           target.mFadeTime = std::clamp(fadeTime, 0, 255);
                           target.setName(name);
                           velkorDataManger().mMessagePack.setScenesInfoOperationData(SceneModelVelkor::Modify,
                                                                                      {}, &target);
                           self->update();
                       });
}

// ---- scene files ----

void ScenesVelkorLogic::requestPermission()
{
    // Desktop systems let the user's own file choice stand for the permission.
    LogUtils16::d(QStringLiteral("storage permission: granted by the file chooser"));
}

void ScenesVelkorLogic::_clickExportBt(QWidget *context)
{
    requestPermission();
    // The default name goes through the same filter as free text before the dialog suggests it.
    const QString name = SceneFileVelkor::safeFileName(QString::fromLatin1(SceneFileVelkor::kDefaultName));
    mPrompts.chooseSavePath(context, name, [self = QPointer(this)](const QString &path) {
        if (!self || path.isEmpty())
            return;
        // The user can type any name in the save dialog, so the extension is checked after the
        // choice, and nothing is written without it.
        if (!SceneFileVelkor::hasSceneExtension(path)) {
            overlay().showInfo(trVelkor(kExtensionFailKey));
            return;
        }
        self->writeExportSence(path);
    });
}

bool ScenesVelkorLogic::writeExportSence(const QString &path)
{
    const auto &data = velkorDataManger();
    // The model byte appended to the file is the connected device's mDeviceId.
    const QByteArray content = SceneFileVelkor::exportContent(data.getCurrentSceneData(), data.mDeviceId);
    QString error;
    switch (SceneFileVelkor::writeNew(path, content, &error)) {
    case SceneFileVelkor::WriteResult::Ok:
        // The toast shows the path with the platform's own separators.
        overlay().showToast(trVelkor(kExportedToKey) + QDir::toNativeSeparators(path), kExportToastMs);
        return true;
    case SceneFileVelkor::WriteResult::NotCreated:
        LogUtils16::e(QStringLiteral("scene export: cannot create %1: %2").arg(path, error));
        overlay().showError(trVelkor(kFileExistsKey));
        return false;
    case SceneFileVelkor::WriteResult::WriteFailed:
        LogUtils16::e(QStringLiteral("scene export: writing %1 failed: %2").arg(path, error));
        overlay().showError(trVelkor(kExportFailKey));
        return false;
    }
    // Reached only for a WriteResult value outside the three handled above.
    return false;
}

void ScenesVelkorLogic::_clickImportBt(QWidget *context)
{
    mPrompts.chooseOpenPath(context, [self = QPointer(this)](const QString &path) {
        if (self && !path.isEmpty())
            self->importFile(path);
    });
}

void ScenesVelkorLogic::importFile(const QString &path)
{
    // With no link the frame would wait in the queue and be dropped at the next connect.
    if (!_isLinked()) {
        overlay().showError(trVelkor(kImportNoLinkKey));
        return;
    }
    const QString fileName = QFileInfo(path).fileName();
    // Only the file name is checked, so a folder containing dots does not matter.
    if (!SceneFileVelkor::hasSceneExtension(fileName)) {
        overlay().showError(trVelkor(kWrongFileKey));
        return;
    }
    QByteArray sceneData;
    // The file must carry the connected mixer's model byte and that model's exact length.
    switch (SceneFileVelkor::readImport(path, velkorDataManger().mDeviceId, &sceneData)) {
    case SceneFileVelkor::ReadResult::Ok: break;
    case SceneFileVelkor::ReadResult::ModelMismatch: overlay().showError(trVelkor(kModelMismatchKey)); return;
    case SceneFileVelkor::ReadResult::Empty:
    case SceneFileVelkor::ReadResult::TooBig:
    case SceneFileVelkor::ReadResult::Unreadable:
    case SceneFileVelkor::ReadResult::WrongLength:
        LogUtils16::w(QStringLiteral("scene import: refused %1").arg(path));
        overlay().showError(trVelkor(kWrongFileKey));
        return;
    }
    // The imported scene gets index byte 0 and is named after the file name up to its first dot.
    const InfoSceneModel record = _newRecord(0, SceneFileVelkor::importName(fileName));
    // The model is captured so the delayed send can detect that a different mixer was connected
    // during the wait.
    const int model = velkorDataManger().mDeviceId;
    // The lambda captures copies of the record, data and model and no pointer to this object; the
    // link and model are checked again when it runs.
    TimeSourceVelkor::current().singleShot(kImportDelayMs, this, [record, sceneData, model] {
        if (!_isLinked()) {
            overlay().showError(trVelkor(kImportNoLinkKey));
            return;
        }
        // Another mixer may have been connected meanwhile.
        if (velkorDataManger().mDeviceId != model) {
            overlay().showError(trVelkor(kModelMismatchKey));
            return;
        }
        // Sent only when the link is up and the model still matches; the success message follows
        // the queued request.
        velkorDataManger().mMessagePack.setScenesInfoOperationData(SceneModelVelkor::Import, {}, &record, &sceneData);
        overlay().showSuccess(trVelkor(QStringLiteral("successStr")));
    });
}
