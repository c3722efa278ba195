#pragma once

#include "dialogsVelkor/VelkorBoxDialog.h"

class FormattedLineEditVelkor;
class QLabel;

// Changes the name and the fade time of one stored scene. The name field keeps letters, digits
// and CJK ideographs, at most 10 characters; the fade field keeps at most two digits. OK closes
// the dialog, then calls back with the name and the fade time (0..60); an empty name, an empty
// fade field or a time above 60 keep it open. Cancel, Escape and back() close it and call nothing.
// The initial texts are shown as they stand, so OK without an edit returns the stored name.
//
//   auto *d = new SceneEditVelkorDialogPage(name, [this](const QString &n, int fade) { ... },
//                                           QString::number(fade), trVelkor("editSceneStr"), this);
//   d->open();
class SceneEditVelkorDialogPage : public VelkorBoxDialog
{
    Q_OBJECT
public:
    static constexpr int kNameMaxLength = 10;
    static constexpr int kFadeMaxLength = 2;
    static constexpr int kFadeMaxSeconds = 60;

    using ResultCall = std::function<void(const QString &name, int fadeTime)>;

    SceneEditVelkorDialogPage(const QString &name, ResultCall callback, const QString &fadeText,
                              const QString &title, QWidget *parent);

    // What OK does (also used by the button and Enter).
    void onOk();

    QLabel *titleLabel() const { return mTitleLabel; }
    FormattedLineEditVelkor *nameField() const { return mNameField; }
    FormattedLineEditVelkor *fadeField() const { return mFadeField; }
    QWidget *cancelButton() const { return mCancel; }
    QWidget *okButton() const { return mOk; }

    void setVisible(bool visible) override;

private:
    QWidget *_row(const QString &labelKey, QWidget *field, const QString &unitKey);

    ResultCall mCallback;
    QLabel *mTitleLabel = nullptr;
    FormattedLineEditVelkor *mNameField = nullptr;
    FormattedLineEditVelkor *mFadeField = nullptr;
    QWidget *mCancel = nullptr;
    QWidget *mOk = nullptr;
};
