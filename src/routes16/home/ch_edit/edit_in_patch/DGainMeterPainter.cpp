/*
 * Paints two vertical level bars with a column of dB labels between them, every size taken from
 * design units through DS. barRect centres the bar, scale and bar group horizontally and insets it
 * by kEndMargin at top and bottom; labelY spreads the labels evenly down the left bar; paint draws
 * each bar through SplitLevelSeekBarVelkor and then the labels. The right bar is painted only when
 * a right value was given.
 */
#include "routes16/home/ch_edit/edit_in_patch/DGainMeterPainter.h"

#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "widgets/SplitLevelSeekBarVelkor.h"

#include <QPainter>
#include <algorithm>

using DS = DesignSizeVelkor;

namespace {
const QColor kGreen = QColor::fromRgba(0xFF00C742);
const QColor kBarBg = QColor::fromRgba(0xFF838998);
const QColor kLine = QColor::fromRgba(0xFFF4F6F8);
const QColor kText = QColor::fromRgba(0xFF838998);
} // namespace

const QStringList &DGainMeterPainter::scaleLabels()
{
    static const QStringList labels = {"OVR", "+12", "+6", "+3", "0", "-3", "-6", "-9", "-12", "-16", "-20", "-40", "-60"};
    return labels;
}

DGainMeterPainter::DGainMeterPainter(double left, std::optional<double> right) : mLeft(left), mRight(right) {}

QRectF DGainMeterPainter::barRect(bool left, const QSizeF &size) const
{
    const double bar = DS::w(kBarWidth);
    const double total = 2 * bar + DS::w(kScaleWidth);
    // Example, if DS maps one to one: total = 2 * 24 + 70 = 118, so for a width of 300 the left
    // bar starts at x 91 and the right bar at 91 + 24 + 70 = 185.
    const double x0 = (size.width() - total) / 2;
    const double top = DS::h(kEndMargin);
    // A widget shorter than both margins gets a zero-height bar rather than a negative one.
    const double height = std::max(0.0, size.height() - 2 * top);
    return QRectF(left ? x0 : x0 + bar + DS::w(kScaleWidth), top, bar, height);
}

double DGainMeterPainter::labelY(int i, const QSizeF &size) const
{
    const QRectF bar = barRect(true, size);
    // Dividing by 12 puts label 0 on the bar top and label 12 on its bottom; with a height of 240,
    // label 4 lies 80 below the top.
    return bar.top() + bar.height() * i / 12.0;
}

void DGainMeterPainter::paint(QPainter &p, const QSizeF &size) const
{
    p.setRenderHint(QPainter::Antialiasing);
    auto drawBar = [&](bool left, double value) {
        const QRectF r = barRect(left, size);
        // save and restore keep each bar's translation out of the next bar and out of the label
        // drawing.
        p.save();
        p.translate(r.topLeft());
        SplitLevelSeekBarVelkor(std::clamp(value, 0.0, 1.0), kGreen, kBarBg, kLine, DS::h(kSplitLineWidth),
                                DS::h(kSplitLineY), DS::r(2))
            .paint(p, r.size());
        p.restore();
    };
    drawBar(true, mLeft);
    if (mRight)
        drawBar(false, *mRight);

    const VelkorKTextStyle style = VelkorKTextStyle::make(kText.rgba(), 15);
    p.setFont(style.font());
    p.setPen(kText);
    const QRectF left = barRect(true, size);
    // A line height of twice the margin centres the end labels on the bar edges and keeps them
    // inside the margin: label 0's box starts at y 0.
    const double lineH = DS::h(kEndMargin) * 2;
    for (int i = 0; i < scaleLabels().size(); ++i) {
        // Each label box spans the scale gap, starting at the left bar's right edge.
        const QRectF box(left.right(), labelY(i, size) - lineH / 2, DS::w(kScaleWidth), lineH);
        p.drawText(box, Qt::AlignCenter, scaleLabels().at(i));
    }
}
