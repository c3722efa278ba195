/*
 * Computes the title row's rectangles from the widget size, working up from the bottom, and draws
 * them: a white backing box, the balance readouts, the elided title with its tinted icon, and the
 * coloured name box. layout is pure and the widget also uses it to place the slider and to
 * hit-test the title, so painting and input use the same rectangles. safeValue and the readout
 * helpers clean up and convert the balance value; elideName shortens text only at grapheme
 * boundaries.
 */
#include "widgets/ch_title_sound/ChTitleSound16Painter.h"

#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "utilsVelkor/ImageUtils16.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>

using DS = DesignSizeVelkor;

namespace {
const QString kEllipsis = QStringLiteral("\u2026");

QFont readoutFont() { return VelkorKTextStyle::make(0xFF000000, 15).font(); }
QFont titleFont() { return VelkorKTextStyle::make(0xFF000000, 17).font(); }

// A rectangle with only the chosen corners rounded.
QPainterPath roundedPath(const QRectF &r, double radius, bool topRounded)
{
    QPainterPath path;
    // The radius is capped at half the smaller side so the corner arcs cannot overlap; for
    // example, a radius of 8 on a box 10 high becomes 5.
    const double rad = std::min({radius, r.width() / 2, r.height() / 2});
    if (topRounded) {
        path.addRoundedRect(r, rad, rad);
        return path;
    }
    // For a square top, the path runs clockwise from the top-left corner and rounds only the two
    // bottom corners with quarter arcs.
    path.moveTo(r.topLeft());
    path.lineTo(r.topRight());
    path.lineTo(r.right(), r.bottom() - rad);
    path.arcTo(QRectF(r.right() - 2 * rad, r.bottom() - 2 * rad, 2 * rad, 2 * rad), 0, -90);
    path.lineTo(r.left() + rad, r.bottom());
    path.arcTo(QRectF(r.left(), r.bottom() - 2 * rad, 2 * rad, 2 * rad), 270, -90);
    path.closeSubpath();
    return path;
}
} // namespace

double ChTitleSound16Painter::_titleRowHeight()
{
    // The row is at least as tall as the 24-unit icon box, and taller when the title font needs
    // more height.
    return std::max(QFontMetricsF(titleFont()).height(), DS::r(24));
}

double ChTitleSound16Painter::preferredHeight()
{
    // This is the sum of the stacked rows; layout pins them to the bottom edge, so the 5-unit gap
    // is the only slack above the balance row.
    return DS::h(5) + DS::h(28) + _titleRowHeight() + DS::h(35);
}

ChTitleSound16Painter::Geometry ChTitleSound16Painter::layout(const QSizeF &size)
{
    Geometry g;
    const double w = size.width();
    const double bottom = size.height();
    g.outer = QRectF(QPointF(0, 0), size);

    // Rows stack upward from the bottom edge, so in a widget shorter than preferredHeight the
    // balance row's top goes above y = 0.
    g.nameBox = QRectF(0, bottom - DS::h(35), w, DS::h(35));
    const double titleH = _titleRowHeight();
    g.titleRow = QRectF(0, g.nameBox.top() - titleH, w, titleH);
    g.balanceRow = QRectF(0, g.titleRow.top() - DS::h(28), w, DS::h(28));

    const double readoutW = DS::w(28);
    g.leftReadout = QRectF(0, g.balanceRow.top(), readoutW, g.balanceRow.height());
    g.rightReadout = QRectF(w - readoutW, g.balanceRow.top(), readoutW, g.balanceRow.height());
    const double sliderH = DS::h(20);
    // The slider fills the space between the two 28-unit readouts and is centred on the balance
    // row; its width is clamped at zero when the row is narrower than both readouts together.
    g.slider = QRectF(readoutW, g.balanceRow.center().y() - sliderH / 2, std::max(0.0, w - 2 * readoutW), sliderH);

    const double box = DS::r(24);
    const double gap = DS::w(5);
    // The icon box sits against the right edge, 5 units in, and is centred on the title row; the
    // 20-unit icon is centred inside it.
    g.iconBox = QRectF(w - gap - box, g.titleRow.center().y() - box / 2, box, box);
    const double icon = DS::r(20);
    g.iconRect = QRectF(g.iconBox.center().x() - icon / 2, g.iconBox.center().y() - icon / 2, icon, icon);
    // The title area runs from the left edge to the icon box, so a tap on the icon does not count
    // as a title tap.
    g.titleRect = QRectF(0, g.titleRow.top(), std::max(0.0, g.iconBox.left()), titleH);
    return g;
}

double ChTitleSound16Painter::safeValue(double v)
{
    // NaN is tested first because std::clamp returns a NaN unchanged; infinities are clamped to 0
    // or 1.
    if (std::isnan(v))
        return 0.5;
    return std::clamp(v, 0.0, 1.0);
}

int ChTitleSound16Painter::rightReadout(double v)
{
    // Rounded to the nearest integer: 0.456 gives 46 on the right and 54 on the left.
    return int(std::lround(100.0 * safeValue(v)));
}

QString ChTitleSound16Painter::elideName(const QString &name, const QFontMetricsF &metrics, double width)
{
    // A name that already fits is returned without walking its boundaries.
    if (metrics.horizontalAdvance(name) <= width)
        return name;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, name);
    // Grow by whole characters while the text with its ellipsis still fits.
    qsizetype fits = 0;
    // toNextBoundary returns −1 past the end, which ends the loop; if even the first grapheme plus
    // the ellipsis is too wide, fits stays 0 and only the ellipsis is shown.
    for (qsizetype next = finder.toNextBoundary(); next > 0; next = finder.toNextBoundary()) {
        if (metrics.horizontalAdvance(name.left(next) + kEllipsis) > width)
            break;
        fits = next;
    }
    return name.left(fits) + kEllipsis;
}

void ChTitleSound16Painter::paint(QPainter &p, const QSizeF &size, const State &state, qreal dpr)
{
    const Geometry g = layout(size);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    // White box: in the channel editor it joins the tile above, so only its foot is rounded.
    p.setBrush(Qt::white);
    // All four corners are rounded outside the editor; in the editor only the foot is rounded.
    p.drawPath(roundedPath(g.outer, DS::r(8), !state.isEdit));

    p.setPen(Qt::black);
    if (state.soundVisible) {
        p.setFont(readoutFont());
        // The readouts are drawn only while the slider is shown, so a hidden balance leaves its
        // row blank.
        p.drawText(g.leftReadout, Qt::AlignCenter, QString::number(leftReadout(state.soundValue)));
        p.drawText(g.rightReadout, Qt::AlignCenter, QString::number(rightReadout(state.soundValue)));
    }

    const QFont font = titleFont();
    const QFontMetricsF metrics(font);
    p.setFont(font);
    p.drawText(g.titleRect, Qt::AlignCenter, elideName(state.title, metrics, g.titleRect.width()));

    // An icon that is missing or cannot be drawn leaves its box empty.
    if (!state.iconPath.isEmpty()) {
        // The icon is requested at device pixels, the logical size times dpr, and tagged with dpr
        // so it fills its logical rectangle without blurring.
        const QSize px = (g.iconRect.size() * dpr).toSize();
        QPixmap icon = ImageUtils16::tintedSvg(state.iconPath, px, iconTint(state.isEdit));
        if (!icon.isNull()) {
            icon.setDevicePixelRatio(dpr);
            p.drawPixmap(g.iconRect, icon, QRectF(QPointF(0, 0), QSizeF(icon.size())));
        }
    }

    p.setPen(Qt::NoPen);
    p.setBrush(state.labelColor);
    // Only the bottom corners are rounded, so the name box sits flush under the title row; the
    // name uses the title font and its metrics.
    p.drawPath(roundedPath(g.nameBox, DS::r(6), false));
    p.setPen(Qt::black);
    p.drawText(g.nameBox, Qt::AlignCenter, elideName(state.chName, metrics, g.nameBox.width()));
    p.restore();
}
