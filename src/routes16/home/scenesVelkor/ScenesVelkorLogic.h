#pragma once

#include "modelsVelkor/InfoSceneModel.h"
#include "platformVelkor/BaseLogicVelkor.h"
#include "routes16/home/scenesVelkor/ScenesPromptsVelkor.h"
#include "utilsVelkor/EventBusUtilsVelkor.h"

#include <QList>
#include <QStringList>
#include <optional>

class QWidget;

// Controller of the scene list (home page 8). The mixer owns the stored scenes: every change is
// one scene operation frame, and the list comes back from the mixer. Registered as permanent,
// so the selected row and the ticks survive closing and reopening the screen.
class ScenesVelkorLogic : public BaseLogicVelkor
{
    Q_OBJECT
public:
    // Right-hand column, top to bottom (mRightTbName).
    enum RightButton { Delete = 0, New = 1, Copy = 2, Edit = 3, Import = 4, Export = 5 };
    static const QStringList mRightTbName;
    static constexpr int kImportDelayMs = 400;
    static constexpr int kExportToastMs = 2000;
    // Translation keys of the file operations' messages.
    static const QString kExtensionFailKey;
    static const QString kFileExistsKey;
    static const QString kExportFailKey;
    static const QString kExportedToKey;
    static const QString kWrongFileKey;
    static const QString kModelMismatchKey;
    static const QString kImportNoLinkKey;

    ScenesVelkorLogic();
    ~ScenesVelkorLogic() override;

    void onReady() override;
    void onClose() override;

    // Replaces the prompts (tests answer them directly).
    void setPrompts(ScenesPromptsVelkor prompts) { mPrompts = std::move(prompts); }
    ScenesPromptsVelkor &prompts() { return mPrompts; }

    // --- State ---
    int selectIndex() const { return mSelectIndex; }
    const QList<int> &exportList() const { return mExportList; }
    bool isAllExport() const { return mIsAllExport; }
    bool isSubscribed() const { return mSubscription.has_value(); }

    // --- What the view calls ---
    void clickItem(int position);
    void clickSaveBt(QWidget *context);
    void clickLoadBt(QWidget *context);
    void clickRightBt(QWidget *context, int index);
    void clickExport(int position);
    void clickAllExport();
    void clickSceneLock(int position);

    bool getEnable(int index) const;
    bool getSaveEnable() const;
    bool getSceneItemLockImage(int position) const;
    bool getSysButtonBattery() const;
    bool checkSelectItem();
    bool checkManySelect();

    // --- Scene files ---
    void requestPermission();
    // Creates the file at `path` and writes the scene file into it; false (with a message shown)
    // when it cannot.
    bool writeExportSence(const QString &path);
    // The import steps after the user chose a file.
    void importFile(const QString &path);

    void _clickDeleteBt(QWidget *context);
    void _clickNewCreateSceneBt(QWidget *context);
    void _clickCopySceneBt(QWidget *context);
    void _clickEditSceneBt(QWidget *context);
    void _clickImportBt(QWidget *context);
    void _clickExportBt(QWidget *context);

private:
    static QList<InfoSceneModel> &sceneList();
    bool _isInList(int position) const;
    bool _isSelectedLocked() const;
    // The link is up: a frame queued now reaches the mixer.
    static bool _isLinked();
    // The row the user confirmed is still the scene they picked (the list may have been replaced
    // by the mixer while a dialog was open); otherwise "Please select scene" and none.
    std::optional<int> _confirmedRow(int position, int indexByte) const;
    // Save or load of the selected row once the user confirmed.
    void _confirmRowOperation(QWidget *context, const QString &messageKey, int operation);
    static InfoSceneModel _newRecord(int index, const QString &name);
    void _onEvent(const BusEvent &event);

    int mSelectIndex = -1;
    QList<int> mExportList;
    bool mIsAllExport = false;
    std::optional<EventBusUtilsVelkor::Subscription> mSubscription;
    ScenesPromptsVelkor mPrompts;
};
