/*
 * Draws a column of equal tiles inside a rounded, bordered box and turns a press and release on
 * the same tile into a tap callback carrying that tile's index. setTiles stores the titles and
 * states and repaints. tileRect is the only geometry, used both for painting and for hit testing
 * through tileAt, so what is drawn and what is hit agree. pointerDown records the pressed tile,
 * and pointerUp compares it with the tile under the release point.
 */
#include "routes16/home/signal_headset/SignalDistributionVelkor.h"

#include "constansVelkore/VelkorKTextStyle.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {
constexpr double kBorder = 1.0;
constexpr double kRadius = 8.0;
const QColor kOnColor = QColor::fromRgba(0xFF407FFF);
const QColor kOffColor = QColor::fromRgba(0xFFCED5DB);
const QColor kLineColor = QColor::fromRgba(0xFF838998);
const QColor kBorderColor = QColor::fromRgba(0xFF23272E);
} // namespace

SignalDistributionVelkor::SignalDistributionVelkor(TapCall onTap, QWidget *parent)
    : PointerWidgetVelkor(parent), mOnTap(std::move(onTap))
{
}

void SignalDistributionVelkor::setTiles(const QStringList &titles, const QVector<bool> &states)
{
    mTitles = titles;
    mStates = states;
    // The states are padded with false or cut down to the number of titles, so every tile has
    // exactly one state.
    mStates.resize(mTitles.size());
    update();
}

void SignalDistributionVelkor::setTextPixelSize(double px)
{
    mTextPx = px;
    update();
}

QRectF SignalDistributionVelkor::tileRect(int index, int count, const QSizeF &size)
{
    // For a bad index or count the rect is empty, which contains no point, so tileAt never reports
    // that tile.
    if (count <= 0 || index < 0 || index >= count)
        return {};
    // The lines between tiles take one pixel each; the tiles share the rest evenly.
    const double inner = size.height() - 2 * kBorder - (count - 1);
    // Example: a height of 100 with 3 tiles gives inner = 100 − 2 − 2 = 96, so h = 32 and the tops
    // are 1, 34 and 67. The last tile ends at 99, just inside the bottom border.
    const double h = std::max(0.0, inner / count);
    const double top = kBorder + index * (h + 1);
    return {kBorder, top, std::max(0.0, size.width() - 2 * kBorder), h};
}

int SignalDistributionVelkor::tileAt(const QPointF &point, int count, const QSizeF &size)
{
    for (int i = 0; i < count; ++i)
        if (tileRect(i, count, size).contains(point))
            return i;
    return -1;
}

void SignalDistributionVelkor::pointerDown(const QPointF &position)
{
    // A press on the border or on a line between tiles stores −1, and no tap can follow from it.
    mPressed = tileAt(position, int(mTitles.size()), QSizeF(size()));
}

void SignalDistributionVelkor::pointerUp(const QPointF &position, bool released)
{
    // mPressed is cleared before the checks, so a press that ends without a tap leaves nothing
    // behind for a later release.
    const int pressed = mPressed;
    mPressed = -1;
    // A tap is a press and release on the same tile; a lost pointer changes nothing.
    if (!released || pressed < 0 || tileAt(position, int(mTitles.size()), QSizeF(size())) != pressed)
        return;
    if (mOnTap)
        mOnTap(pressed);
}

void SignalDistributionVelkor::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QSizeF size = this->size();
    const int count = int(mTitles.size());
    const QRectF box(QPointF(0, 0), size);

    QPainterPath clip;
    clip.addRoundedRect(box.adjusted(kBorder, kBorder, -kBorder, -kBorder), kRadius, kRadius);
    p.save();
    p.setClipPath(clip);
    // The whole clipped box is filled with the line colour first; the one-pixel gaps between tiles
    // stay in this colour and form the dividing lines.
    p.fillRect(box, kLineColor);
    QFont font = VelkorKTextStyle::themeFont();
    // The stored size is rounded and kept at 1 pixel or more.
    font.setPixelSize(std::max(1, int(std::lround(mTextPx))));
    p.setFont(font);
    for (int i = 0; i < count; ++i) {
        const QRectF tile = tileRect(i, count, size);
        const bool on = mStates.value(i);
        p.fillRect(tile, on ? kOnColor : kOffColor);
        p.setPen(on ? Qt::white : Qt::black);
        p.drawText(tile, Qt::AlignCenter, mTitles.at(i));
    }
    p.restore();

    // The border is drawn after restore so the clip does not cut it. Insetting by half the pen
    // width keeps the stroke inside the widget.
    QPen border(kBorderColor, kBorder);
    border.setJoinStyle(Qt::MiterJoin);
    p.setPen(border);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(box.adjusted(kBorder / 2, kBorder / 2, -kBorder / 2, -kBorder / 2), kRadius, kRadius);
}
