#pragma once

#include "dialogsVelkor/VelkorBoxDialog.h"

class QLabel;

// A question with Cancel and OK ("Confirm to delete?"). OK closes the dialog, then calls onOk;
// Cancel, Escape and back() close it and call nothing.
//
//   auto *d = new CanCelOkVelkorDialogPage(trVelkor("resetInfoStr"), [this] { reset(); }, this);
//   d->open();
class CanCelOkVelkorDialogPage : public VelkorBoxDialog
{
    Q_OBJECT
public:
    CanCelOkVelkorDialogPage(const QString &message, std::function<void()> onOk, QWidget *parent);

    QLabel *messageLabel() const { return mMessage; }
    QWidget *cancelButton() const { return mCancel; }
    QWidget *okButton() const { return mOk; }

private:
    std::function<void()> mOnOk;
    QLabel *mMessage = nullptr;
    QWidget *mCancel = nullptr;
    QWidget *mOk = nullptr;
};
