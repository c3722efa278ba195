#pragma once

#include "dialogsVelkor/LibPromptsVelkor.h"
#include "platformVelkor/BaseLogicVelkor.h"
#include "utilsVelkor/EventBusUtilsVelkor.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <optional>

class BaseLibModel;
class BusEvent;
class QWidget;

// Controller of a preset library dialog. The mixer owns the library: every button sends one
// library operation and the mixer's answer brings the change back (only Delete removes its rows
// from the local list at once). The list itself lives in the mixer state; LibLogicOfVelkor binds
// this controller to one library's list, entry class and frame type.
//
// Positions travel as one byte, so rows from 256 on can be neither ticked nor selected. The
// selection and the ticks name rows of the list as the user saw it: they are dropped when the
// mixer sends a different list, and every operation checks them again when it is sent.
class BaseLibLogicVelkor : public BaseLogicVelkor
{
    Q_OBJECT
public:
    enum RightButton { Delete = 0, New = 1, Rename = 2 };
    static const QStringList mRightTbName;
    static constexpr int kMaxPosition = 255;

    ~BaseLibLogicVelkor() override;

    void onReady() override;
    void onClose() override;

    // Replaces the prompts (tests answer them directly).
    void setPrompts(LibPromptsVelkor prompts) { mPrompts = std::move(prompts); }

    // --- State ---
    bool mIsAllExport = false;
    int mSelectIndex = -1;
    std::optional<EventBusUtilsVelkor::Subscription> mSubscription;
    // Offset byte of Save and Load: the channel id, or the FX bus (0, 1) for the effect library.
    int mOffset = 0;
    // Ticked positions, without repeats, highest first.
    QList<int> mExportIdList;

    // --- The library's list ---
    virtual int listSize() const = 0;
    virtual const BaseLibModel &entryAt(int position) const = 0;

    // --- What the view calls ---
    void clickLibItemSelect(int position);
    void clickExportButton(int position);
    void clickAllExportButton();
    // A selected row that exists and can be addressed.
    bool checkSelectItem() const;
    // Some row ticked; else "Please tick the library to be removed".
    bool checkExportIdListVelkor();
    void clickRightButton(QWidget *context, int index);
    void _clickDeleteButton(QWidget *context);
    void _clickNewCreateLib(QWidget *context);
    void _clickResetName(QWidget *context);
    void clickSaveBt();
    void clickLoadBt();
    void clickResetPresetBt(QWidget *context);

    // The success toast for an answer of the given reply kind (the frame's module); empty: none.
    static QString toastKeyFor(int replyKind);

protected:
    BaseLibLogicVelkor() = default;

    virtual void removeAt(int position) = 0;
    virtual bool isOwnEntry(const BusEvent &event) const = 0;
    virtual void send(int module, const QByteArray &payload, int offset) = 0;
    virtual void sendEntry(int module, const BaseLibModel &entry, int offset) = 0;

    // Remembers the list as shown, to tell a different list from a repeated one later.
    void rememberList();

private:
    bool _isAddressable(int position) const;
    QList<QByteArray> _listKey() const;
    void _forgetRows();
    void _onEvent(const BusEvent &event);
    // An entry to send: the given id, the name (cut at a character boundary to its field), no date.
    void _sendNamed(int module, int id, const QString &name);

    LibPromptsVelkor mPrompts = LibPromptsVelkor::dialogs();
    QList<QByteArray> mShownList;
};
