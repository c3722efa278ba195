/*
 * Lays out five rounded bars over the given size and paints every one of them in the unlit colour.
 * The first mLitCount bars are then painted over in their own colours.
 */
#include "widgets/SoundSinglePainter.h"

#include "platformVelkor/DesignSizeVelkor.h"

#include <QPainter>

#include <algorithm>

const quint32 SoundSinglePainter::kLit[kBars] = {0xFFF5C425, 0xFFF5C425, 0xFF00C742, 0xFFE67A2E, 0xFFE03131};

// Clamping to 0..kBars keeps every kLit index read by paint in range.
SoundSinglePainter::SoundSinglePainter(int mLitCount) : mLitCount(std::clamp(mLitCount, 0, kBars)) {}

QRectF SoundSinglePainter::barRect(int i, const QSizeF &size)
{
    const double a = DesignSizeVelkor::w(18);
    // The gap g spreads the bars so the first starts at 0 and the last ends at the full width; for
    // example, a width of 200 and a bar width of 18 give g = 27.5, and bar 4 starts at 182.
    const double g = (size.width() - kBars * a) / (kBars - 1);
    const double cx = g * i + (i + 0.5) * a;
    // Bar i is (0.5 + 0.125·i) of the height, which is half for bar 0 and full for bar 4, and it
    // is centred vertically.
    const double h = size.height() * (0.5 + 0.125 * i);
    return {cx - a / 2, (size.height() - h) / 2, a, h};
}

void SoundSinglePainter::paint(QPainter &p, const QSizeF &size) const
{
    const double radius = DesignSizeVelkor::r(9);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < kBars; ++i) {
        p.setBrush(QColor::fromRgba(kUnlit));
        p.drawRoundedRect(barRect(i, size), radius, radius);
    }
    // Lit bars are drawn over their grey ones, so the count alone decides which colours show.
    for (int i = 0; i < mLitCount; ++i) {
        p.setBrush(QColor::fromRgba(kLit[i]));
        p.drawRoundedRect(barRect(i, size), radius, radius);
    }
    p.restore();
}
