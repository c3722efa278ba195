/*
 * Paints a dialog button from the confirm or cancel picture with its text centred on top. A left
 * press followed by a left release makes one call to onClick.
 */
#include "dialogsVelkor/DialogButtonVelkor.h"

#include "constansVelkore/VelkorKTextStyle.h"
#include "utilsVelkor/ImageUtils16.h"

#include <QMouseEvent>
#include <QPainter>

DialogButtonVelkor::DialogButtonVelkor(const QString &text, bool confirm, std::function<void()> onClick,
                                       QWidget *parent)
    : QWidget(parent), mText(text),
      mPicture(confirm ? QStringLiteral("imagesVelkor/bt/dialog_confirm_bt.png")
                       : QStringLiteral("imagesVelkor/bt/dialog_cancel_bt.png")),
      mOnClick(std::move(onClick))
{
}

void DialogButtonVelkor::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The half opacity covers both the picture and the text while a left press is held.
    p.setOpacity(mPressed ? 0.5 : 1.0);
    const QPixmap pm = ImageUtils16::cachedPixmap(mPicture);
    // If the picture cannot be loaded, only the text is drawn.
    if (!pm.isNull())
        p.drawPixmap(QRectF(rect()), pm, QRectF(pm.rect()));
    const VelkorKTextStyle style = VelkorKTextStyle::make(0xFF000000, 23);
    p.setFont(style.font());
    p.setPen(style.color());
    p.drawText(rect(), Qt::AlignCenter, mText);
}

void DialogButtonVelkor::mousePressEvent(QMouseEvent *event)
{
    // A press with any other button clears mPressed, so it also cancels a pending left press.
    mPressed = event->button() == Qt::LeftButton;
    update();
}

void DialogButtonVelkor::mouseReleaseEvent(QMouseEvent *event)
{
    if (!mPressed || event->button() != Qt::LeftButton)
        return;
    // The pressed look is cleared and repainted before onClick runs, so it does not depend on what
    // the callback does.
    mPressed = false;
    update();
    if (mOnClick)
        mOnClick();
}
