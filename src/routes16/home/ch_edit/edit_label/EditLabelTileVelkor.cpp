/*
 * Draws and handles one selectable tile that is either a colour swatch or a tinted icon. The
 * colour constructor leaves the icon path empty, and paintEvent takes the swatch branch on that
 * basis. setSelected changes which tint or overlay is drawn. A tap runs the stored callback only
 * when the pointer is released inside the tile.
 */
#include "routes16/home/ch_edit/edit_label/EditLabelTileVelkor.h"

#include "platformVelkor/DesignSizeVelkor.h"
#include "utilsVelkor/ImageUtils16.h"

#include <QPainter>

using DS = DesignSizeVelkor;

namespace {
constexpr QRgb kUnchosenIcon = 0xFF838998;
} // namespace

EditLabelTileVelkor::EditLabelTileVelkor(QString iconPath, std::function<void()> onTap, QWidget *parent)
    : PointerWidgetVelkor(parent), mIconPath(std::move(iconPath)), mOnTap(std::move(onTap))
{
}

EditLabelTileVelkor::EditLabelTileVelkor(QColor color, std::function<void()> onTap, QWidget *parent)
    : PointerWidgetVelkor(parent), mColor(color), mOnTap(std::move(onTap))
{
}

void EditLabelTileVelkor::setSelected(bool selected)
{
    // Skips the repaint when the state does not change, so refreshing a whole grid repaints only
    // the tiles that flipped.
    if (mSelected == selected)
        return;
    mSelected = selected;
    update();
}

void EditLabelTileVelkor::pointerUp(const QPointF &position, bool released)
{
    // A press that is dragged off the tile before release does not count, and a tile built without
    // a callback ignores taps.
    if (released && rect().contains(position.toPoint()) && mOnTap)
        mOnTap();
}

void EditLabelTileVelkor::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The 2 px inset on every side leaves a gap between neighbouring tiles in the grid.
    const QRectF box = QRectF(rect()).adjusted(2, 2, -2, -2);
    const qreal dpr = devicePixelRatioF();
    // An empty icon path marks a colour tile, since only the icon constructor sets the path.
    if (mIconPath.isEmpty()) {
        p.setPen(Qt::NoPen);
        p.setBrush(mColor);
        p.drawRoundedRect(box, DS::r(6), DS::r(6));
        if (mSelected) {
            const QPixmap overlay = ImageUtils16::cachedPixmap(QStringLiteral("imagesVelkor/edit_color_sel.png"));
            p.drawPixmap(box, overlay, QRectF(overlay.rect()));
        }
        return;
    }
    // The icon fills 62% of the box's shorter side; for example, a 50×40 box gives a side of 24.8.
    const double side = std::min(box.width(), box.height()) * 0.62;
    QRectF icon(0, 0, side, side);
    icon.moveCenter(box.center());
    const QPixmap tinted = ImageUtils16::tintedSvg(mIconPath, (icon.size() * dpr).toSize(),
                                                   mSelected ? QColor(Qt::black) : QColor::fromRgba(kUnchosenIcon));
    p.drawPixmap(icon, tinted, QRectF(tinted.rect()));
    if (mSelected) {
        // The selection frame is a square on the shorter side of the box, centred over the smaller
        // icon.
        const double frameSide = std::min(box.width(), box.height());
        QRectF frame(0, 0, frameSide, frameSide);
        frame.moveCenter(box.center());
        const QPixmap sel = ImageUtils16::cachedPixmap(QStringLiteral("imagesVelkor/icon_sel.png"));
        p.drawPixmap(frame, sel, QRectF(sel.rect()));
    }
}
