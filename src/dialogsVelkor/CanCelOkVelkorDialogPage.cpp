/*
 * Builds a confirmation box on VelkorBoxDialog. The message sits under a fixed top gap, with an
 * even row of Cancel and OK below it. The callback stays in mOnOk until OK is tapped; Cancel only
 * rejects.
 */
#include "dialogsVelkor/CanCelOkVelkorDialogPage.h"

#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"

#include <QLabel>
#include <QVBoxLayout>
#include <cmath>

using DS = DesignSizeVelkor;

CanCelOkVelkorDialogPage::CanCelOkVelkorDialogPage(const QString &message, std::function<void()> onOk,
                                                   QWidget *parent)
    : VelkorBoxDialog(QSizeF(DS::w(596), DS::h(300)), parent), mOnOk(std::move(onOk))
{
    mMessage = new QLabel(message, this);
    mMessage->setTextFormat(Qt::PlainText); // messages may quote names from the mixer
    mMessage->setWordWrap(true);
    mMessage->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    VelkorKTextStyle::make(0xFF000000, 25).applyTo(mMessage);

    mCancel = dialogButton(QStringLiteral("cancelStr"), false, [this] { reject(); });
    mOk = dialogButton(QStringLiteral("okStr"), true, [this] { closeThenCall(mOnOk); });

    column()->addSpacing(int(std::round(DS::h(63))));
    // Stretch factor 1 gives the message all the spare height, so long text wraps downward while
    // the button row stays at the bottom.
    column()->addWidget(mMessage, 1);
    column()->addWidget(evenButtonRow(DS::h(80), {mCancel, mOk}));
}
