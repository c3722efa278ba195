#pragma once

#include "dialogsVelkor/VelkorBoxDialog.h"

class FormattedLineEditVelkor;
class QLabel;

// Asks for one line of text that only holds letters, digits and CJK ideographs. By default the
// text is limited by weight (letters and digits 1, ideographs 3, at most 36: the UTF-8 size of
// the mixer's name fields); with mEnableMixLength false a plain limit of mMaxLength characters
// applies instead. OK with text closes the dialog, then calls back with the text; OK on an empty
// field shows "Cannot be empty" on the message overlay and keeps the dialog open. Cancel, Escape and back() close it
// and call nothing. Enter in the field acts as OK.
//
//   auto *d = new InputTextVelkorDialogPage([this](const QString &name) { rename(name); },
//                                           trVelkor("effRenameStr"), {.mEditStr = current}, this);
//   d->open();
class InputTextVelkorDialogPage : public VelkorBoxDialog
{
    Q_OBJECT
public:
    struct Options
    {
        QString mEditStr{};
        bool mEnableMixLength = true;
        int mMaxLength = 12;
        // Shows dots instead of the typed characters (lock codes).
        bool mObscureText = false;
    };
    using TextCall = std::function<void(const QString &)>;

    InputTextVelkorDialogPage(TextCall callback, const QString &title, Options options, QWidget *parent);

    // What Cancel and OK do (also used by the buttons).
    void onCancel() { reject(); }
    void onOk();

    FormattedLineEditVelkor *field() const { return mField; }
    QLabel *titleLabel() const { return mTitleLabel; }
    QWidget *cancelButton() const { return mCancel; }
    QWidget *okButton() const { return mOk; }
    QString mEditStr() const { return mOptions.mEditStr; }

    void setVisible(bool visible) override;

private:
    void _updateCounter();

    TextCall mCallback;
    Options mOptions;
    QLabel *mTitleLabel = nullptr;
    FormattedLineEditVelkor *mField = nullptr;
    QLabel *mNote = nullptr;
    QWidget *mCancel = nullptr;
    QWidget *mOk = nullptr;
};
