/*
 * Builds the scene edit dialog on VelkorBoxDialog's column: a title, a name row and a fade-time
 * row made by _row, then Cancel and OK. Each field runs its formatter chain, with the pattern
 * formatter first and the length limit second. onOk checks the name, then the fade text, then the
 * fade range. It shows an overlay message and stops at the first failure. Otherwise it closes
 * through closeThenCall and passes the name and seconds to the callback. setVisible puts focus in
 * the name field with both cursors at the end.
 */
#include "dialogsVelkor/SceneEditVelkorDialogPage.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "constansVelkore/VelkorKTextStyle.h"
#include "dialogsVelkor/CustomizedInputFormatter.h"
#include "dialogsVelkor/FormattedLineEditVelkor.h"
#include "dialogsVelkor/LengthLimitTextInputFormatter.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "platformVelkor/OverlayLogicVelkor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <cmath>

using DS = DesignSizeVelkor;

namespace {
constexpr double kLabelWidth = 150;
constexpr double kUnitWidth = 40;
constexpr double kRowHeight = 76;

// Rounds design-size doubles to the whole pixels that Qt's int sizes take.
int px(double v) { return int(std::round(v)); }

FormattedLineEditVelkor *makeField(QWidget *parent, TextInputFormatterVelkor::Chain rules, const QString &text)
{
    auto *field = new FormattedLineEditVelkor(parent);
    field->setFormatters(std::move(rules));
    field->setInitialText(text);
    VelkorKTextStyle::make(0xFF000000, 25).applyTo(field);
    // Only the padding scales with the design size; the border stays one pixel.
    field->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; color: #000000;"
                                        " border: 1px solid #000000; border-radius: 4px; padding: %1px;"
                                        " selection-background-color: #9BB2C2; }")
                             .arg(px(DS::r(8))));
    return field;
}
} // namespace

SceneEditVelkorDialogPage::SceneEditVelkorDialogPage(const QString &name, ResultCall callback,
                                                     const QString &fadeText, const QString &title, QWidget *parent)
    : VelkorBoxDialog(QSizeF(DS::w(596), DS::h(380)), parent), mCallback(std::move(callback))
{
    mTitleLabel = new QLabel(title, this);
    mTitleLabel->setTextFormat(Qt::PlainText);
    mTitleLabel->setAlignment(Qt::AlignCenter);
    mTitleLabel->setFixedHeight(px(DS::h(80)));
    VelkorKTextStyle::make(0xFF000000, 25).applyTo(mTitleLabel);

    // applyChain runs the formatters in order, so the length limit sees the text that the pattern
    // formatter returned.
    mNameField = makeField(this,
                           {std::make_shared<CustomizedInputFormatter>(CustomizedInputFormatter::nameAllowPattern()),
                            std::make_shared<LengthLimitTextInputFormatter>(kNameMaxLength)},
                           name);
    mFadeField = makeField(this,
                           {std::make_shared<CustomizedInputFormatter>(QRegularExpression(QStringLiteral("[0-9]"))),
                            std::make_shared<LengthLimitTextInputFormatter>(kFadeMaxLength)},
                           fadeText);
    // The digits-only hint only affects the on-screen keyboard; the [0-9] formatter is what limits
    // the text.
    mFadeField->setInputMethodHints(Qt::ImhDigitsOnly);
    // Enter in either field runs the same checks as the OK button.
    connect(mNameField, &QLineEdit::returnPressed, this, &SceneEditVelkorDialogPage::onOk);
    connect(mFadeField, &QLineEdit::returnPressed, this, &SceneEditVelkorDialogPage::onOk);

    // Cancel rejects the dialog and never calls the callback.
    mCancel = dialogButton(QStringLiteral("cancelStr"), false, [this] { reject(); });
    mOk = dialogButton(QStringLiteral("okStr"), true, [this] { onOk(); });

    column()->addWidget(mTitleLabel);
    column()->addStretch(1);
    column()->addWidget(_row(QStringLiteral("titleStr"), mNameField, QString()));
    column()->addWidget(_row(QStringLiteral("fadeTimeStr"), mFadeField, QStringLiteral("secondStr")));
    column()->addStretch(1);
    column()->addWidget(evenButtonRow(DS::h(80), {mCancel, mOk}));
}

QWidget *SceneEditVelkorDialogPage::_row(const QString &labelKey, QWidget *field, const QString &unitKey)
{
    auto *row = new QWidget(this);
    row->setFixedHeight(px(DS::h(kRowHeight)));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(px(DS::w(12)));
    auto *label = new QLabel(trVelkor(labelKey), row);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFixedWidth(px(DS::w(kLabelWidth)));
    VelkorKTextStyle::make(0xFF000000, 23).applyTo(label);
    layout->addWidget(label);
    layout->addWidget(field, 1);
    // The unit column is kept on both rows so the two fields line up.
    auto *unit = new QLabel(unitKey.isEmpty() ? QString() : trVelkor(unitKey), row);
    unit->setTextFormat(Qt::PlainText);
    unit->setFixedWidth(px(DS::w(kUnitWidth)));
    VelkorKTextStyle::make(0xFF000000, 23).applyTo(unit);
    layout->addWidget(unit);
    return row;
}

void SceneEditVelkorDialogPage::onOk()
{
    const QString name = mNameField->text();
    if (name.isEmpty()) {
        OverlayLogicVelkor::instance().showInfo(trVelkor(QStringLiteral("cannotBeEmptyStr")));
        return;
    }
    const QString fadeText = mFadeField->text();
    if (fadeText.isEmpty()) {
        OverlayLogicVelkor::instance().showInfo(trVelkor(QStringLiteral("cannotBeEmptyStr")));
        return;
    }
    bool ok = false;
    const int fade = fadeText.toInt(&ok);
    // A two-digit field can still hold up to 99, so for example "75" reaches this check: it shows
    // a toast at the top and keeps the dialog open.
    if (!ok || fade < 0 || fade > kFadeMaxSeconds) {
        OverlayLogicVelkor::instance().showToast(trVelkor(QStringLiteral("timeLimitInfoStr")),
                                                 OverlayLogicVelkor::kToastMs, OverlayLogicVelkor::Position::Top);
        return;
    }
    // The callback, name and fade are captured by value because the dialog deletes itself on close
    // and may be gone before the queued call runs.
    const ResultCall callback = mCallback;
    closeThenCall([callback, name, fade] {
        if (callback)
            callback(name, fade);
    });
}

void SceneEditVelkorDialogPage::setVisible(bool visible)
{
    // The base class shows the dialog first; focus and cursors are set only after that.
    VelkorBoxDialog::setVisible(visible);
    // Showing a dialog tabs into its focus widget, which would select the whole initial text.
    if (visible) {
        mNameField->setFocus(Qt::OtherFocusReason);
        mNameField->setCursorPosition(int(mNameField->text().size()));
        mFadeField->setCursorPosition(int(mFadeField->text().size()));
    }
}
