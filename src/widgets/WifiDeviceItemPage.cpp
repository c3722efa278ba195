/*
 * Builds and draws one list row on top of InkCustomWidget. The static inkParams helper turns the
 * background and the named parameters into the base widget's height, tap handler and fill colour,
 * and both the constructor and setContent pass its result on. The row keeps its own texts and
 * styles. paintContent draws the title in the left part and the state text in a fixed right
 * column, each cut short on the right when too long.
 */
#include "widgets/WifiDeviceItemPage.h"

#include "platformVelkor/DesignSizeVelkor.h"

#include <QFontMetricsF>
#include <QPainter>

InkCustomWidgetParams WifiDeviceItemPage::inkParams(QColor background, const Params &params)
{
    InkCustomWidgetParams ink;
    ink.height = params.itemHeight.value_or(DesignSizeVelkor::h(66));
    ink.onTap = params.onTap;
    // A selected row takes the connect colour, or kConnectBlue when none is given; an unselected
    // row, or one with isSel unset, uses the passed background.
    ink.decoration.color =
        params.isSel.value_or(false) ? params.itemBgConnectColor.value_or(QColor::fromRgba(kConnectBlue)) : background;
    return ink;
}

// The title defaults to black at 23 design units and the state text to kConnectBlue at 23;
// setContent repeats both defaults, so a rebuild without styles falls back the same way.
WifiDeviceItemPage::WifiDeviceItemPage(const QString &title, QColor background,
                                       std::optional<VelkorKTextStyle> titleStyle, const QString &stateText,
                                       Params params, QWidget *parent)
    : InkCustomWidget(nullptr, inkParams(background, params), parent), mTitle(title),
      mTitleStyle(titleStyle.value_or(VelkorKTextStyle::make(0xFF000000, 23))), mStateText(stateText),
      mStateStyle(params.stateTextStyle.value_or(VelkorKTextStyle::make(kConnectBlue, 23)))
{
}

void WifiDeviceItemPage::setContent(const QString &title, QColor background,
                                    std::optional<VelkorKTextStyle> titleStyle, const QString &stateText,
                                    Params params)
{
    mTitle = title;
    mTitleStyle = titleStyle.value_or(VelkorKTextStyle::make(0xFF000000, 23));
    mStateText = stateText;
    mStateStyle = params.stateTextStyle.value_or(VelkorKTextStyle::make(kConnectBlue, 23));
    // The parameters go through the same inkParams as in the constructor, so height, tap handler
    // and row colour follow the new isSel; update() then asks for a repaint with the new texts.
    setParams(inkParams(background, params));
    update();
}

// Reads the colour back from the base widget's parameters, so it gives the last inkParams result
// (the connect colour when selected) rather than the raw background.
QColor WifiDeviceItemPage::rowColor() const { return InkCustomWidget::inkParams().decoration.color; }

QRectF WifiDeviceItemPage::stateRect(const QSizeF &size) const
{
    // The column is anchored to the right edge: with w(150) = 150 and a row width of 400 it spans
    // x 250 to 400.
    const double column = DesignSizeVelkor::w(150);
    return {size.width() - column, 0, column, size.height()};
}

QRectF WifiDeviceItemPage::titleRect(const QSizeF &size) const
{
    // The title takes the remaining width, clamped at zero, so the two boxes meet at width −
    // w(150) and a row narrower than the column gives an empty title box.
    return {0, 0, qMax(0.0, size.width() - DesignSizeVelkor::w(150)), size.height()};
}

void WifiDeviceItemPage::paintContent(QPainter &p, const QRectF &rect)
{
    auto draw = [&p](const QString &text, const VelkorKTextStyle &style, const QRectF &box) {
        p.setFont(style.font());
        p.setPen(style.color());
        // Each text is elided to its own box width before centring, so a long title cannot run
        // into the state column.
        const QString shown = QFontMetricsF(p.font()).elidedText(text, Qt::ElideRight, box.width());
        p.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, shown);
    };
    draw(mTitle, mTitleStyle, titleRect(rect.size()));
    draw(mStateText, mStateStyle, stateRect(rect.size()));
}
