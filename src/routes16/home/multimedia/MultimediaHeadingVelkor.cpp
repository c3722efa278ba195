/*
 * Paints a heading string centred between 1-pixel rules on its top and bottom edges, eliding
 * overlong text at the right.
 */
#include "routes16/home/multimedia/MultimediaHeadingVelkor.h"

#include "constansVelkore/VelkorKTextStyle.h"

#include <QPainter>

namespace {
const QColor kRule = QColor::fromRgba(0xFF838998);
} // namespace

MultimediaHeadingVelkor::MultimediaHeadingVelkor(QWidget *parent) : QWidget(parent) {}

void MultimediaHeadingVelkor::setText(const QString &text)
{
    // Equal text skips the repaint request.
    if (text == mText)
        return;
    mText = text;
    update();
}

void MultimediaHeadingVelkor::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(QRectF(0, 0, width(), 1), kRule);
    p.fillRect(QRectF(0, height() - 1, width(), 1), kRule);
    const VelkorKTextStyle style = VelkorKTextStyle::blackVelkorTS23();
    p.setFont(style.font());
    p.setPen(style.color());
    // Eliding to the full width keeps centred text from being clipped at both ends.
    p.drawText(rect(), Qt::AlignCenter, p.fontMetrics().elidedText(mText, Qt::ElideRight, width()));
}
