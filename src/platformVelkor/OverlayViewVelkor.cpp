/*
 * Draws the overlay logic's current item in a frameless tool window placed over a host widget.
 * _sync alone decides visibility, geometry and mask; it runs on every changed() of the logic and
 * on the host's move, resize, show, hide and window-state events. layoutFor and positionFor
 * compute geometry without touching the widget. paintEvent draws the box, icon and text from the
 * stored layout, and an 80 ms timer steps the spinner while a busy item shows.
 */
#include "platformVelkor/OverlayViewVelkor.h"

#include "platformVelkor/DesignSizeVelkor.h"

#include <QBitmap>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QTextOption>
#include <cmath>
#include <algorithm>

namespace {
const QColor kBoxColor(0x2B, 0x2F, 0x33);
const QColor kTextColor(0xFF, 0xFF, 0xFF);
const QColor kSuccessColor(0x3D, 0xC7, 0x6B);
const QColor kErrorColor(0xF0, 0x4B, 0x4B);
const QColor kInfoColor(0x4B, 0x9B, 0xF0);

// The design size is truncated to whole pixels but never goes below the minimum: 9.7 with minimum
// 12 gives 12, and 20.6 gives 20.
int scaled(double designPixels, int minimum) { return std::max(minimum, int(designPixels)); }

// Words wrap; a word longer than the line (a file path) breaks anywhere.
QTextOption textOption()
{
    QTextOption option(Qt::AlignHCenter | Qt::AlignTop);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

// Lays the text out line by line at maxWidth. It returns the widest line's natural width and the
// summed line heights, each rounded up; an empty text gives a null size.
QSize wrappedTextSize(const QString &text, const QFont &font, int maxWidth)
{
    if (text.isEmpty())
        return {};
    QTextLayout layout(text, font);
    layout.setTextOption(textOption());
    qreal height = 0;
    qreal width = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(maxWidth);
        line.setPosition(QPointF(0, height));
        height += line.height();
        width = std::max(width, line.naturalTextWidth());
    }
    layout.endLayout();
    return {int(std::ceil(width)), int(std::ceil(height))};
}
} // namespace

OverlayViewVelkor::OverlayViewVelkor(QWidget *host, OverlayLogicVelkor *logic)
    : QWidget(host, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                        Qt::WindowTransparentForInput | Qt::NoDropShadowWindowHint),
      mHost(host), mLogic(logic)
{
    // Together with the window flags these keep the window from being activated, focused or hit by
    // the mouse.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setObjectName(QStringLiteral("overlayVelkor"));
    // Twelve steps of 80 ms make one full turn of the spinner every 960 ms.
    mSpin.setInterval(80);
    connect(&mSpin, &QTimer::timeout, this, [this] {
        mSpinStep = (mSpinStep + 1) % 12;
        update();
    });
    if (mHost)
        mHost->installEventFilter(this);
    if (mLogic)
        connect(mLogic, &OverlayLogicVelkor::changed, this, &OverlayViewVelkor::_sync);
    // Syncing once here shows an item that was already showing before the view was built.
    _sync();
}

QFont OverlayViewVelkor::textFont() const
{
    QFont f = font();
    f.setPixelSize(scaled(DesignSizeVelkor::sp(20), 12));
    return f;
}

OverlayViewVelkor::Layout OverlayViewVelkor::layoutFor(const OverlayLogicVelkor::Item &item, const QSize &hostSize,
                                                      const QFont &font)
{
    using Kind = OverlayLogicVelkor::Kind;
    const QFontMetrics fm(font);
    // Padding follows the line height: a 20 px line gives 15, and any line up to 14 px gives the
    // floor of 10.
    const int pad = std::max(10, fm.height() * 3 / 4);
    // Text wraps at 60% of the host width, never narrower than 120 px; a 1000 px host wraps at
    // 600.
    const int maxTextWidth = std::max(120, hostSize.width() * 6 / 10);
    const QRect textBounds(QPoint(0, 0), wrappedTextSize(item.text, font, maxTextWidth));
    Layout l;
    // Toasts, and the empty item, are text only: one pad on each side, about three quarters of a
    // pad above and below.
    if (item.kind == Kind::Toast || item.kind == Kind::None) {
        l.box = QSize(textBounds.width() + 2 * pad, textBounds.height() + pad * 3 / 2);
        l.text = QRect(pad, pad * 3 / 4, textBounds.width(), textBounds.height());
        return l;
    }
    // Indicator or icon above the text, in a box at least as wide as it is tall.
    const int iconSide = fm.height() * 2;
    const int gap = item.text.isEmpty() ? 0 : pad * 2 / 3;
    const int contentWidth = std::max(iconSide, textBounds.width());
    const int width = std::max(contentWidth + 2 * pad, iconSide + 4 * pad);
    const int height = pad + iconSide + gap + textBounds.height() + pad;
    l.box = QSize(width, std::max(height, iconSide + 2 * pad));
    l.icon = QRect((width - iconSide) / 2, pad, iconSide, iconSide);
    l.text = QRect((width - textBounds.width()) / 2, pad + iconSide + gap, textBounds.width(), textBounds.height());
    return l;
}

QPoint OverlayViewVelkor::positionFor(const OverlayLogicVelkor::Item &item, const QSize &hostSize, const QSize &box)
{
    // The box is always centred horizontally; one wider than the host gets a negative x and
    // overhangs both sides equally.
    const int x = (hostSize.width() - box.width()) / 2;
    if (item.position == OverlayLogicVelkor::Position::Top)
        return {x, std::max(8, hostSize.height() / 12)};
    return {x, (hostSize.height() - box.height()) / 2};
}

bool OverlayViewVelkor::eventFilter(QObject *watched, QEvent *event)
{
    // Only the host's geometry and visibility events trigger a resync; the event is always passed
    // on.
    if (watched == mHost) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::WindowStateChange:
            _sync();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void OverlayViewVelkor::_sync()
{
    // A minimised host counts as hidden, because this separate window would otherwise stay on
    // screen.
    const bool hostShown = mHost && mHost->isVisible() && !(mHost->windowState() & Qt::WindowMinimized);
    const bool showing = mLogic && mLogic->isShowing();
    if (!showing || !hostShown) {
        mSpin.stop();
        hide();
        return;
    }
    const auto &item = mLogic->current();
    const QSize hostSize = mHost->size();
    mLayout = layoutFor(item, hostSize, textFont());
    // The window is top-level, so the position relative to the host is mapped to screen
    // coordinates.
    const QPoint topLeft = mHost->mapToGlobal(positionFor(item, hostSize, mLayout.box));
    setGeometry(QRect(topLeft, mLayout.box));

    // Rounded corners without a translucent window, which some desktops draw black.
    QBitmap mask(mLayout.box);
    mask.fill(Qt::color0);
    {
        QPainter mp(&mask);
        // Antialiasing is off because a bitmap mask holds one bit per pixel; the radius is capped
        // at a third of the height, so a 30 px box gets 10.
        mp.setRenderHint(QPainter::Antialiasing, false);
        mp.setBrush(Qt::color1);
        mp.setPen(Qt::NoPen);
        const int radius = std::min(12, mLayout.box.height() / 3);
        mp.drawRoundedRect(QRect(QPoint(0, 0), mLayout.box), radius, radius);
    }
    setMask(mask);

    if (item.kind == OverlayLogicVelkor::Kind::Busy) {
        if (!mSpin.isActive())
            mSpin.start();
    } else {
        mSpin.stop();
    }
    // raise() after show() puts the overlay back above windows opened since the last sync.
    show();
    raise();
    update();
}

void OverlayViewVelkor::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The whole window is filled; the mask cuts the fill to the rounded outline.
    p.fillRect(rect(), kBoxColor);
    if (!mLogic || !mLogic->isShowing())
        return;
    const auto &item = mLogic->current();
    // Toasts have an empty icon rectangle, so only their text is painted.
    if (!mLayout.icon.isEmpty())
        _paintIcon(p, mLayout.icon);
    p.setPen(kTextColor);
    p.setFont(textFont());
    p.drawText(QRectF(mLayout.text), item.text, textOption());
}

void OverlayViewVelkor::_paintIcon(QPainter &p, const QRect &r) const
{
    using Kind = OverlayLogicVelkor::Kind;
    const qreal side = r.width();
    // The circle is inset 8% per side so its stroke stays inside the rectangle. The stroke is a
    // fourteenth of the side, at least 2 px; a 40 px icon gets about 2.9.
    const QRectF box = QRectF(r).adjusted(side * 0.08, side * 0.08, -side * 0.08, -side * 0.08);
    const qreal stroke = std::max<qreal>(2.0, side / 14.0);
    const Kind kind = mLogic->current().kind;

    if (kind == Kind::Busy) {
        // Twelve spokes, the brightest one walking round.
        p.save();
        p.translate(QRectF(r).center());
        for (int i = 0; i < 12; ++i) {
            // Age counts the steps since the spinner passed spoke i. The current spoke is opaque
            // and each older one loses 1/13 of its alpha, so the oldest still shows at 2/13.
            const int age = (mSpinStep - i + 12) % 12;
            QColor c = kTextColor;
            c.setAlphaF(1.0 - age / 13.0);
            p.setPen(QPen(c, stroke, Qt::SolidLine, Qt::RoundCap));
            // Each spoke runs from 22% to 42% of the side away from the centre before the painter
            // turns 30 degrees.
            p.drawLine(QPointF(0, -side * 0.22), QPointF(0, -side * 0.42));
            p.rotate(30);
        }
        p.restore();
        return;
    }

    // Any kind other than success or error is drawn in the info colour.
    const QColor colour = kind == Kind::Success ? kSuccessColor : kind == Kind::Error ? kErrorColor : kInfoColor;
    p.setPen(QPen(colour, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(box);
    const QPointF c = box.center();
    const qreal u = box.width() / 2;
    if (kind == Kind::Success) {
        QPainterPath tick;
        tick.moveTo(c + QPointF(-u * 0.45, 0.0));
        tick.lineTo(c + QPointF(-u * 0.1, u * 0.35));
        tick.lineTo(c + QPointF(u * 0.5, -u * 0.35));
        p.drawPath(tick);
    } else if (kind == Kind::Error) {
        p.drawLine(c + QPointF(-u * 0.35, -u * 0.35), c + QPointF(u * 0.35, u * 0.35));
        p.drawLine(c + QPointF(u * 0.35, -u * 0.35), c + QPointF(-u * 0.35, u * 0.35));
    } else {
        p.drawLine(c + QPointF(0, -u * 0.05), c + QPointF(0, u * 0.5));
        p.setBrush(colour);
        p.drawEllipse(c + QPointF(0, -u * 0.42), stroke * 0.7, stroke * 0.7);
    }
}
