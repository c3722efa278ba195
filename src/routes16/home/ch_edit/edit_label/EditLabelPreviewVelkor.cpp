/*
 * Paints the label preview card: a rounded card, a colour strip clipped to the card's bottom
 * corners, a centred title, a tinted icon sized into the free space, and the elided name.
 * setContent stores the four values and schedules a repaint. stripRect and _nameRect fix the
 * geometry from the widget's current size. Both shownName and paintEvent use _nameRect, so the
 * text that is measured and the text that is drawn always match.
 */
#include "routes16/home/ch_edit/edit_label/EditLabelPreviewVelkor.h"

#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "utilsVelkor/ImageUtils16.h"

#include <QPainter>
#include <QPainterPath>

using DS = DesignSizeVelkor;

namespace {
constexpr QRgb kIconTint = 0xFF333333;
constexpr QRgb kCardFill = 0xFFF7F9FA;
constexpr QRgb kCardBorder = 0xFF9BB2C2;
} // namespace

EditLabelPreviewVelkor::EditLabelPreviewVelkor(QWidget *parent) : QWidget(parent) {}

void EditLabelPreviewVelkor::setContent(const QString &fixedTitle, const QString &iconPath, const QString &name,
                                        QColor color)
{
    mTitle = fixedTitle;
    mIconPath = iconPath;
    mName = name;
    mColor = color;
    update();
}

QRectF EditLabelPreviewVelkor::stripRect() const
{
    // The strip is 14 design units tall and sits 1 px in from the left, right and bottom edges,
    // inside the card's border.
    const double h = DS::h(14);
    return QRectF(1, height() - h - 1, width() - 2, h);
}

QRectF EditLabelPreviewVelkor::_nameRect() const
{
    // The name line is 30 design units tall, ends 4 units above the strip, and is inset 6 units on
    // each side.
    const double lineHeight = DS::h(30);
    return QRectF(DS::w(6), stripRect().top() - lineHeight - DS::h(4), width() - DS::w(12), lineHeight);
}

QString EditLabelPreviewVelkor::shownName() const
{
    // Elides with the same style that paintEvent uses for the name, so the measured width matches
    // the drawn text.
    const QFontMetricsF fm(VelkorKTextStyle::blackVelkorTS19().font());
    return fm.elidedText(mName, Qt::ElideRight, _nameRect().width());
}

void EditLabelPreviewVelkor::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The half-pixel inset centres the 1 px border on pixel rows, so antialiasing does not blur it
    // over two pixels.
    const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = DS::r(10);
    p.setPen(QPen(QColor::fromRgba(kCardBorder), 1));
    p.setBrush(QColor::fromRgba(kCardFill));
    p.drawRoundedRect(card, radius, radius);

    // The colour strip follows the card's rounded bottom corners.
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(card, radius, radius);
    p.setClipPath(clip);
    p.fillRect(stripRect(), mColor);
    p.restore();

    const VelkorKTextStyle titleStyle = VelkorKTextStyle::greyVelkorTS19();
    p.setFont(titleStyle.font());
    p.setPen(titleStyle.color());
    const QRectF titleRect(0, DS::h(6), width(), DS::h(28));
    p.drawText(titleRect, Qt::AlignCenter, mTitle);

    const QRectF name = _nameRect();
    // The icon side is the gap between the title and the name less 4 units, capped at half the
    // width and floored at 0. For example, a 60-unit gap on a 100-wide card gives min(56, 50) =
    // 50.
    const double side = std::max(0.0, std::min(name.top() - titleRect.bottom() - DS::h(4), width() * 0.5));
    // Nothing is drawn when there is no icon path or when the name line leaves no room above it.
    if (!mIconPath.isEmpty() && side > 0) {
        QRectF icon(0, 0, side, side);
        icon.moveCenter(QPointF(width() / 2.0, (titleRect.bottom() + name.top()) / 2));
        // Renders at device pixels so the SVG stays sharp on high-DPI screens; drawPixmap then
        // scales it into the logical rect.
        const QPixmap tinted = ImageUtils16::tintedSvg(mIconPath, (icon.size() * devicePixelRatioF()).toSize(),
                                                       QColor::fromRgba(kIconTint));
        p.drawPixmap(icon, tinted, QRectF(tinted.rect()));
    }
    const VelkorKTextStyle nameStyle = VelkorKTextStyle::blackVelkorTS19();
    p.setFont(nameStyle.font());
    p.setPen(nameStyle.color());
    // Draws the elided form from shownName, not mName, so long names end with an ellipsis instead
    // of being clipped.
    p.drawText(name, Qt::AlignCenter, shownName());
}
