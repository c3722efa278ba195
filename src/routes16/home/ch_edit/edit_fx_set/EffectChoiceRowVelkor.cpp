/*
 * Draws one selectable list row on InkCustomWidget. setMarked swaps the row's decoration between a
 * fill and transparent, and paintContent draws the centred text and, when marked, a check mark.
 */
#include "routes16/home/ch_edit/edit_fx_set/EffectChoiceRowVelkor.h"

#include "platformVelkor/DesignSizeVelkor.h"

#include <QPainter>

namespace {
const QColor kMarkedFill = QColor::fromRgba(0xFF82B1FF);
}

EffectChoiceRowVelkor::EffectChoiceRowVelkor(const QString &text, VelkorKTextStyle style, double height,
                                             std::function<void()> onTap, QWidget *parent)
    : InkCustomWidget(nullptr, {.height = height, .onTap = std::move(onTap)}, parent), mText(text), mStyle(style)
{
}

void EffectChoiceRowVelkor::setMarked(bool marked)
{
    // Setting the same value does nothing, so the decoration is not rebuilt.
    if (mMarked == marked)
        return;
    mMarked = marked;
    BoxDecorationVelkor deco;
    deco.color = marked ? kMarkedFill : QColor(Qt::transparent);
    // Keeps the other ink parameters and replaces only the decoration.
    Params params = inkParams();
    params.decoration = deco;
    setParams(params);
    update();
}

void EffectChoiceRowVelkor::paintContent(QPainter &p, const QRectF &rect)
{
    // The check mark is half the row height, capped at 22 design units.
    const double check = std::min(rect.height() * 0.5, DesignSizeVelkor::w(22));
    const double margin = DesignSizeVelkor::w(10);
    // The text is inset by the check width plus two margins on both sides, so it stays centred and
    // clear of the mark. For example, with check 20 and margin 10, the inset is 40 each side.
    const QRectF textBox = rect.adjusted(check + 2 * margin, 0, -(check + 2 * margin), 0);
    p.setFont(mStyle.font());
    p.setPen(mMarked ? QColor(Qt::white) : mStyle.color());
    // Text too wide for the box is cut at the right.
    p.drawText(textBox, Qt::AlignCenter, p.fontMetrics().elidedText(mText, Qt::ElideRight, int(textBox.width())));
    if (!mMarked)
        return;
    // The stroke is a seventh of the check size, but at least 2 pixels.
    QPen pen(Qt::white, std::max(2.0, check / 7));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setRenderHint(QPainter::Antialiasing);
    const double right = rect.right() - margin;
    const double cy = rect.center().y();
    p.drawPolyline(QPolygonF({QPointF(right - check, cy), QPointF(right - check * 0.6, cy + check * 0.35),
                              QPointF(right, cy - check * 0.4)}));
}
