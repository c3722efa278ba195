/*
 * Builds the text-entry box: a title, a field with the name allow rule followed by either the
 * weighted or the plain length rule, a counter note, and Cancel and OK. OK, and Return in the
 * field, refuse empty text with an overlay message. Otherwise they close the box and pass the text
 * to the callback. mOptions.mEditStr seeds the field and receives its text on each OK attempt.
 */
#include "dialogsVelkor/InputTextVelkorDialogPage.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "constansVelkore/VelkorKTextStyle.h"
#include "dialogsVelkor/CustomizedLengthTextInputFormatter.h"
#include "dialogsVelkor/CustomizedTextInputFormatter.h"
#include "dialogsVelkor/FormattedLineEditVelkor.h"
#include "dialogsVelkor/LengthLimitTextInputFormatter.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "platformVelkor/OverlayLogicVelkor.h"

#include <QLabel>
#include <QVBoxLayout>
#include <cmath>

using DS = DesignSizeVelkor;

InputTextVelkorDialogPage::InputTextVelkorDialogPage(TextCall callback, const QString &title, Options options,
                                                     QWidget *parent)
    : VelkorBoxDialog(QSizeF(DS::w(596), DS::h(300)), parent), mCallback(std::move(callback)),
      mOptions(std::move(options))
{
    mTitleLabel = new QLabel(title, this);
    mTitleLabel->setTextFormat(Qt::PlainText);
    mTitleLabel->setAlignment(Qt::AlignCenter);
    mTitleLabel->setFixedHeight(int(std::round(DS::h(80))));
    VelkorKTextStyle::make(0xFF000000, 25).applyTo(mTitleLabel);

    mField = new FormattedLineEditVelkor(this);
    // The allow rule is first in the chain and the length rule second. A negative mMaxLength is
    // treated as 0.
    TextInputFormatterVelkor::Chain rules{
        std::make_shared<CustomizedTextInputFormatter>(CustomizedTextInputFormatter::nameAllowPattern())};
    if (mOptions.mEnableMixLength)
        rules.push_back(std::make_shared<CustomizedLengthTextInputFormatter>());
    else
        rules.push_back(std::make_shared<LengthLimitTextInputFormatter>(std::max(0, mOptions.mMaxLength)));
    mField->setFormatters(std::move(rules));
    // The initial text bypasses the rules, so a preset mEditStr is shown even if it breaks them.
    mField->setInitialText(mOptions.mEditStr);
    if (mOptions.mObscureText)
        mField->setEchoMode(QLineEdit::Password);
    VelkorKTextStyle::make(0xFF000000, 25).applyTo(mField);
    const int pad = int(std::round(DS::r(10)));
    mField->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; color: #000000;"
                                         " border: 1px solid #000000; border-radius: 4px; padding: %1px;"
                                         " selection-background-color: #9BB2C2; }")
                              .arg(pad));
    // An obscured field gets no context menu at all.
    mField->setContextMenuPolicy(mOptions.mObscureText ? Qt::NoContextMenu : Qt::DefaultContextMenu);
    connect(mField, &QLineEdit::returnPressed, this, &InputTextVelkorDialogPage::onOk);

    // Under the field: the character counter of the plain limit.
    mNote = new QLabel(this);
    mNote->setTextFormat(Qt::PlainText);
    mNote->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    VelkorKTextStyle::make(0xFF838998, 16).applyTo(mNote);
    // With the weighted rule the counter is never connected, and _updateCounter returns early, so
    // the note stays empty.
    if (!mOptions.mEnableMixLength)
        connect(mField, &QLineEdit::textChanged, this, &InputTextVelkorDialogPage::_updateCounter);
    // The connection above is made after setInitialText, so this call shows the count for the
    // initial text.
    _updateCounter();

    mCancel = dialogButton(QStringLiteral("cancelStr"), false, [this] { onCancel(); });
    mOk = dialogButton(QStringLiteral("okStr"), true, [this] { onOk(); });

    column()->addWidget(mTitleLabel);
    column()->addStretch(1);
    column()->addWidget(mField);
    column()->addWidget(mNote);
    column()->addStretch(1);
    column()->addWidget(evenButtonRow(DS::h(80), {mCancel, mOk}));
}

void InputTextVelkorDialogPage::_updateCounter()
{
    if (mOptions.mEnableMixLength)
        return;
    mNote->setText(QStringLiteral("%1/%2")
                       .arg(LengthLimitTextInputFormatter::characterCount(mField->text()))
                       .arg(std::max(0, mOptions.mMaxLength)));
}

void InputTextVelkorDialogPage::onOk()
{
    // The field text is stored before the empty check, so mOptions.mEditStr follows the field even
    // when OK is refused.
    mOptions.mEditStr = mField->text();
    if (mOptions.mEditStr.isEmpty()) {
        OverlayLogicVelkor::instance().showInfo(trVelkor(QStringLiteral("cannotBeEmptyStr")));
        return;
    }
    // The closure gets its own copies of the text and callback and holds no pointer to this
    // dialog, so it runs on its own after the box closes.
    const QString text = mOptions.mEditStr;
    const TextCall callback = mCallback;
    closeThenCall([callback, text] {
        if (callback)
            callback(text);
    });
}

void InputTextVelkorDialogPage::setVisible(bool visible)
{
    VelkorBoxDialog::setVisible(visible);
    // Showing a dialog tabs into its focus widget, which would select the whole initial text.
    if (visible) {
        mField->setFocus(Qt::OtherFocusReason);
        // Leaves the cursor at the end with nothing selected, replacing the selection that
        // focusing made.
        mField->setCursorPosition(int(mField->text().size()));
    }
}
