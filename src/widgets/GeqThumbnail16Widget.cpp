/*
 * Keeps a graphic EQ's 31 band gains and its on/off flag, and on each paint hands them to a new
 * GeqThumbnailPainter. The base gets an empty paint size, so the canvas fills the widget.
 */
#include "widgets/GeqThumbnail16Widget.h"

#include "widgets/GeqThumbnailPainter.h"

GeqThumbnail16Widget::GeqThumbnail16Widget(std::array<int, 31> gainList, bool enabled, QWidget *parent)
    : GraphWidgetVelkor({}, parent), mGainList(gainList), mEnabled(enabled)
{
    setAttribute(Qt::WA_TransparentForMouseEvents); // taps belong to the tab
}

void GeqThumbnail16Widget::setValues(std::array<int, 31> gainList, bool enabled)
{
    mGainList = gainList;
    mEnabled = enabled;
    // Only schedules a repaint; paintGraph draws the new values.
    update();
}

void GeqThumbnail16Widget::paintGraph(QPainter &p, const QSizeF &size)
{
    GeqThumbnailPainter(mGainList, mEnabled).paint(p, size);
}
