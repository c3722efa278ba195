/*
 * Lays out the pop-up title row as a plain-text label, a painted black mark and an image close
 * button. The constructor and every resize call _layout, which reapplies the text style, rescales
 * every size through the design scaling and rebuilds the close button's parameters. paintEvent
 * draws the mark from the same _markRect, so the drawn mark and the title's left edge always
 * agree.
 */
#include "commonVelkor/PopupTitleRowVelkor.h"

#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "widgets/ImageButtonVelkor.h"

#include <QLabel>

#include <algorithm>
#include <QPainter>

using DS = DesignSizeVelkor;

namespace {
// Sizes are in design units, scaled by DS::w horizontally and DS::h vertically each time they are
// used.
constexpr double kSide = 40;
constexpr double kMarkWidth = 6;
constexpr double kMarkHeight = 30;
constexpr double kMarkGap = 14;
constexpr double kClose = 52;
constexpr double kTitleSize = 28;
} // namespace

PopupTitleRowVelkor::PopupTitleRowVelkor(std::function<void()> onClose, QWidget *parent)
    : QWidget(parent), mOnClose(std::move(onClose))
{
    mTitle = new QLabel(this);
    // Plain text, so a title holding markup characters is shown as typed.
    mTitle->setTextFormat(Qt::PlainText);
    mTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mClose = new ImageButtonVelkor(nullptr, {}, this);
    _layout();
}

void PopupTitleRowVelkor::setTitle(const QString &title)
{
    mTitle->setText(title);
}

QString PopupTitleRowVelkor::title() const
{
    return mTitle->text();
}

void PopupTitleRowVelkor::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    _layout();
}

QRectF PopupTitleRowVelkor::_markRect() const
{
    const double mh = DS::h(kMarkHeight);
    return {DS::w(kSide), (height() - mh) / 2, DS::w(kMarkWidth), mh};
}

void PopupTitleRowVelkor::_layout()
{
    const double W = width(), H = height();
    VelkorKTextStyle::make(0xFF000000, kTitleSize).applyTo(mTitle);
    const QRectF mark = _markRect();
    const double cw = DS::w(kClose), ch = DS::h(kClose);
    const double titleLeft = mark.right() + DS::w(kMarkGap);
    // The title takes what is left between the mark and the close button's side margin; the clamp
    // at zero gives a narrow row an empty label rather than a negative width.
    mTitle->setGeometry(QRectF(titleLeft, 0, std::max(0.0, W - titleLeft - cw - DS::w(kSide)), H).toRect());
    mClose->setParams({.normalImage = QStringLiteral("imagesVelkor/close.png"),
                       .width = cw,
                       .height = ch,
                       .onClick = [this](bool) {
                           // Tested at click time, so an empty onClose makes the button do
                           // nothing.
                           if (mOnClose)
                               mOnClose();
                       }});
    mClose->setGeometry(QRectF(W - DS::w(kSide) - cw, (H - ch) / 2, cw, ch).toRect());
}

void PopupTitleRowVelkor::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(_markRect(), Qt::black);
}
