/*
 * Draws a left and a right level bar, each painted by a SplitLevelSeekBarVelkor in its own third
 * of the widget. Levels are sanitised before they are stored, and a repaint happens only when they
 * change.
 */
#include "routes16/home/multimedia/MultimediaMetersVelkor.h"

#include "constansVelkore/VelkorKColor.h"
#include "widgets/SplitLevelSeekBarVelkor.h"

#include <QPainter>
#include <cmath>

namespace {
const QColor kMeterGreen = QColor::fromRgba(0xFF00C742);
const QColor kMeterBg = QColor::fromRgba(0xFF838998);

// NaN or infinity becomes 0, and finite values are clamped: 1.4 gives 1.0 and −0.2 gives 0.0.
double held(double v) { return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0; }
} // namespace

MultimediaMetersVelkor::MultimediaMetersVelkor(QWidget *parent) : QWidget(parent)
{
    // Mouse events pass through to whatever lies beneath the meters.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void MultimediaMetersVelkor::setLevels(double left, double right)
{
    left = held(left);
    right = held(right);
    if (left == mLeft && right == mRight)
        return;
    mLeft = left;
    mRight = right;
    update();
}

QRectF MultimediaMetersVelkor::barRect(const QSizeF &size, bool left)
{
    // Two bars, each a third of the width, with a third between them.
    const double w = size.width() / 3;
    // For a box 90 wide, the bars span 0..30 and 60..90.
    return QRectF(left ? 0 : 2 * w, 0, w, size.height());
}

void MultimediaMetersVelkor::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (const bool isLeft : {true, false}) {
        const QRectF box = barRect(size(), isLeft);
        const SplitLevelSeekBarVelkor bar(isLeft ? mLeft : mRight, kMeterGreen, kMeterBg,
                                          VelkorKColor::funBgColor(), 4, 10, 2);
        p.save();
        // Translating lets the bar paint from 0,0 in its own box; save/restore undoes this for the
        // next bar.
        p.translate(box.topLeft());
        bar.paint(p, box.size());
        p.restore();
    }
}
