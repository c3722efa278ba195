/*
 * Paints a black mark and a title in one text style, and reports where the title ends so hosts can
 * place controls after it. titleEnd() and paintEvent use the same offset and font, so the reported
 * end matches the drawn text.
 */
#include "widgets/EditTitleBarVelkor.h"

#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

using DS = DesignSizeVelkor;

namespace {
constexpr double kMarkLeft = 20;
constexpr double kMarkWidth = 6;
constexpr double kMarkHeight = 30;
constexpr double kTitleGap = 12;

VelkorKTextStyle titleStyle() { return VelkorKTextStyle::blackVelkorTS23(); }
} // namespace

EditTitleBarVelkor::EditTitleBarVelkor(const QString &title, QWidget *parent) : QWidget(parent), mTitle(title) {}

void EditTitleBarVelkor::setTitle(const QString &title)
{
    // An unchanged title skips the repaint.
    if (mTitle == title)
        return;
    mTitle = title;
    update();
}

double EditTitleBarVelkor::titleEnd() const
{
    return DS::w(kMarkLeft + kMarkWidth + kTitleGap) + QFontMetricsF(titleStyle().font()).horizontalAdvance(mTitle);
}

void EditTitleBarVelkor::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The mark keeps its design height but never exceeds the widget height, and is centred
    // vertically.
    const double markHeight = std::min(DS::h(kMarkHeight), double(height()));
    p.fillRect(QRectF(DS::w(kMarkLeft), (height() - markHeight) / 2, DS::w(kMarkWidth), markHeight), Qt::black);
    const VelkorKTextStyle style = titleStyle();
    p.setFont(style.font());
    p.setPen(style.color());
    const double x = DS::w(kMarkLeft + kMarkWidth + kTitleGap);
    // The text box starts after the mark and the gap, and its width is held at zero in a widget
    // too narrow for it.
    p.drawText(QRectF(x, 0, std::max(0.0, width() - x), height()), Qt::AlignLeft | Qt::AlignVCenter, mTitle);
}
