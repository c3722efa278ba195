/*
 * Draws a tick-box row on top of InkCustomWidget's tap handling. The width, height and tap
 * callback reach the ink base through inkParams, while paintContent draws the picture and the
 * caption. imageRect centres the whole row of picture, gap and text. textRect starts one gap right
 * of the picture, so both follow the same measured text width.
 */
#include "widgets/ChooseTextButtonPage.h"

#include "platformVelkor/DesignSizeVelkor.h"
#include "utilsVelkor/ImageUtils16.h"

#include <QFontMetricsF>
#include <QPainter>

InkCustomWidgetParams ChooseTextButtonPage::inkParams(const Params &params)
{
    InkCustomWidgetParams ink;
    ink.width = params.width;
    ink.height = params.height;
    ink.onTap = params.onTap;
    ink.splashColor = QColor::fromRgba(kSplashColor);
    return ink;
}

// inkParams reads params before mParams moves from it, because the base is built before the
// members.
ChooseTextButtonPage::ChooseTextButtonPage(Params params, QWidget *parent)
    : InkCustomWidget(nullptr, inkParams(params), parent), mParams(std::move(params))
{
}

void ChooseTextButtonPage::setParams(Params params)
{
    mParams = std::move(params);
    // The ink base is rebuilt from the new params so that width, height and onTap follow them.
    InkCustomWidget::setParams(inkParams(mParams));
}

void ChooseTextButtonPage::setSelect(bool isSelect)
{
    // Only the flag changes and the ink params do not depend on it, so a repaint is enough.
    mParams.isSelect = isSelect;
    update();
}

QString ChooseTextButtonPage::imagePath() const
{
    if (mParams.exclusive)
        return mParams.isSelect ? QStringLiteral("imagesVelkor/radio_select_sel.png")
                                : QStringLiteral("imagesVelkor/radio_select_nor.png");
    return mParams.isSelect ? QStringLiteral("imagesVelkor/scene_select_sel.png")
                            : QStringLiteral("imagesVelkor/scene_select_nor.png");
}

double ChooseTextButtonPage::spacing() const { return mParams.spacing.value_or(DesignSizeVelkor::w(10)); }

QRectF ChooseTextButtonPage::imageRect(const QSizeF &size) const
{
    // An empty caption measures 0, but the gap is still counted. For example, a box 100 wide with
    // a 20-wide picture and a gap of 10 gives left = (100 - 30) / 2 = 35.
    const double textWidth =
        mParams.text.isEmpty() ? 0.0 : QFontMetricsF(mParams.textStyle.font()).horizontalAdvance(mParams.text);
    const double rowWidth = mParams.imageWidth + spacing() + textWidth;
    const double left = (size.width() - rowWidth) / 2;
    return {left, (size.height() - mParams.imageHeight) / 2, mParams.imageWidth, mParams.imageHeight};
}

QRectF ChooseTextButtonPage::textRect(const QSizeF &size) const
{
    const QRectF img = imageRect(size);
    const double left = img.right() + spacing();
    // The text box runs from after the gap to the right edge at full height, and its width never
    // goes below 0.
    return {left, 0, qMax(0.0, size.width() - left), size.height()};
}

void ChooseTextButtonPage::paintContent(QPainter &p, const QRectF &rect)
{
    // A picture that fails to load is skipped, and the text is still drawn where the layout puts
    // it.
    const QPixmap pm = ImageUtils16::cachedPixmap(imagePath());
    if (!pm.isNull())
        p.drawPixmap(imageRect(rect.size()), pm, QRectF(pm.rect()));
    if (mParams.text.isEmpty())
        return;
    p.setFont(mParams.textStyle.font());
    p.setPen(mParams.textStyle.color());
    p.drawText(textRect(rect.size()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, mParams.text);
}
