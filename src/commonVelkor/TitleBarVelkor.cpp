/*
 * Draws a dark bar with a centred white title and lays a painted chevron button over its left end.
 * The title is kept as a string and painted directly, so setTitle only stores it and schedules a
 * repaint. On each resize the back button is kept square at the bar's height, and its click is
 * forwarded as backClicked.
 */
#include "commonVelkor/TitleBarVelkor.h"

#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {
const QColor kBarColor(0x1E, 0x22, 0x26);
const QColor kTitleColor(0xFF, 0xFF, 0xFF);

// The back arrow: a chevron, dimmed while pressed.
class BackArrowButton : public QAbstractButton
{
public:
    using QAbstractButton::QAbstractButton;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QColor c = kTitleColor;
        // Half opacity while held down is the only press feedback; no image is involved.
        if (isDown())
            c.setAlphaF(0.5);
        const qreal s = std::min(width(), height());
        // The stroke scales with the button but never goes under 2 px: a 56 px square gives 56 /
        // 14 = 4.
        p.setPen(QPen(c, std::max<qreal>(2.0, s / 14.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPointF m = QRectF(rect()).center();
        QPainterPath chevron;
        chevron.moveTo(m + QPointF(s * 0.1, -s * 0.22));
        chevron.lineTo(m + QPointF(-s * 0.12, 0));
        chevron.lineTo(m + QPointF(s * 0.1, s * 0.22));
        p.drawPath(chevron);
    }
};
} // namespace

TitleBarVelkor::TitleBarVelkor(QWidget *parent) : QWidget(parent)
{
    mBack = new BackArrowButton(this);
    mBack->setObjectName(QStringLiteral("backButton"));
    mBack->setCursor(Qt::PointingHandCursor);
    mBack->setFocusPolicy(Qt::NoFocus);
    connect(mBack, &QAbstractButton::clicked, this, &TitleBarVelkor::backClicked);
}

void TitleBarVelkor::setTitle(const QString &title)
{
    mTitle = title;
    update();
}

QSize TitleBarVelkor::sizeHint() const
{
    // Width is the full 1280-unit design width; height is kHeight scaled and rounded to whole
    // pixels.
    return {int(DesignSizeVelkor::w(1280)), int(std::lround(DesignSizeVelkor::h(kHeight)))};
}

void TitleBarVelkor::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    mBack->setGeometry(0, 0, height(), height());
}

void TitleBarVelkor::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), kBarColor);
    const VelkorKTextStyle style = VelkorKTextStyle::make(kTitleColor.rgba(), 28);
    const QFont f = style.font();
    p.setFont(f);
    p.setPen(style.color());
    // Clear of the back button on both sides, so that the title stays centred.
    const QRect textArea = rect().adjusted(height(), 0, -height(), 0);
    // Elided to the inset width; on a bar narrower than twice its height the width clamps to zero.
    p.drawText(textArea, Qt::AlignCenter,
               QFontMetrics(f).elidedText(mTitle, Qt::ElideRight, std::max(0, textArea.width())));
}
