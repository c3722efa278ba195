/*
 * Paints two equal-height rows, each a rounded frame around a letter followed by that side's text
 * elided to the remaining width. setTexts repaints only when either text changes.
 */
#include "routes16/home/multimedia/MultimediaSideLabelsVelkor.h"

#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"

#include <QPainter>

using DS = DesignSizeVelkor;

MultimediaSideLabelsVelkor::MultimediaSideLabelsVelkor(QWidget *parent) : QWidget(parent) {}

void MultimediaSideLabelsVelkor::setTexts(const QString &left, const QString &right)
{
    if (left == mLeft && right == mRight)
        return;
    mLeft = left;
    mRight = right;
    update();
}

void MultimediaSideLabelsVelkor::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const VelkorKTextStyle style = VelkorKTextStyle::blackVelkorTS19();
    p.setFont(style.font());
    const double rowH = height() / 2.0;
    // The letter frame is a square that leaves DS::h(8) of the row spare and never exceeds
    // DS::r(32), so short rows shrink it.
    const double box = std::min(rowH - DS::h(8), DS::r(32));
    for (int i = 0; i < 2; ++i) {
        const double top = i * rowH;
        // Frames are centred vertically in their row: with rowH 50 and box 32, the top frame
        // starts (50 − 32) / 2 = 9 down.
        const QRectF frame(DS::w(2), top + (rowH - box) / 2, box, box);
        p.setPen(QPen(QColor::fromRgba(0xFF23272E), 1.5));
        p.setBrush(Qt::white);
        p.drawRoundedRect(frame, DS::r(4), DS::r(4));
        p.setPen(style.color());
        p.drawText(frame, Qt::AlignCenter, i == 0 ? QStringLiteral("L") : QStringLiteral("R"));
        // The text starts DS::w(10) right of the frame and runs to the widget's right edge.
        const QRectF textBox(frame.right() + DS::w(10), top, width() - frame.right() - DS::w(10), rowH);
        const QString text = p.fontMetrics().elidedText(i == 0 ? mLeft : mRight, Qt::ElideRight, int(textBox.width()));
        p.drawText(textBox, Qt::AlignVCenter | Qt::AlignLeft, text);
    }
}
