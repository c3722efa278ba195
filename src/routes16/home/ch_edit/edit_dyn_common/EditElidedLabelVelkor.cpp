/*
 * Paints the label's text cut with a right-side ellipsis to the current width; the Ignored
 * horizontal policy lets layouts make the label narrower than its text.
 */
#include "routes16/home/ch_edit/edit_dyn_common/EditElidedLabelVelkor.h"

#include <QPainter>

EditElidedLabelVelkor::EditElidedLabelVelkor(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

QString EditElidedLabelVelkor::shownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, width());
}

void EditElidedLabelVelkor::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(rect(), int(alignment()) | Qt::AlignVCenter, shownText());
}
