/*
 * Draws the graphic EQ thumbnail into a box of any size: 31 vertical lines, each with a small
 * marker at its band's gain. lineX gives both the line and its marker the same x, and paint draws
 * each line before its marker so the marker stays on top.
 */
#include "widgets/GeqThumbnailPainter.h"

#include "modelsVelkor/GeqModelSingle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "utilsVelkor/SliderStepVelkor.h"

#include <QPainter>

#include <algorithm>

GeqThumbnailPainter::GeqThumbnailPainter(std::array<int, kBands> gainList, bool enabled)
    : mGainList(gainList), mEnabled(enabled)
{
}

double GeqThumbnailPainter::lineX(int band, const QSizeF &size) const
{
    // Band 0 lands at x=1 and band 30 at width-1; for a width of 62 the step is 2, so band 15 is
    // at x=31.
    return 1 + (size.width() - 2) / 30 * band;
}

QRectF GeqThumbnailPainter::marker(int band, const QSizeF &size) const
{
    const int g = SliderStepVelkor::shownValue(mGainList[std::size_t(std::clamp(band, 0, kBands - 1))],
                                               GeqModelSingle::MAX_GAIN);
    // Gain 0 sits 3 px above the bottom and 400 would sit 3 px below the top; at height 46, a gain
    // of 150 gives (1 - 0.375) * 40 + 3 = 28.
    const double cy = (1 - g / 400.0) * (size.height() - 6) + 3;
    const double w = DesignSizeVelkor::r(3);
    const double h = DesignSizeVelkor::r(2);
    return QRectF(lineX(band, size) - w / 2, cy - h / 2, w, h);
}

void GeqThumbnailPainter::paint(QPainter &p, const QSizeF &size) const
{
    QPen line(QColor::fromRgba(kLineColor), DesignSizeVelkor::r(1));
    // A flat cap ends each line exactly at 3 and height-3, the span the markers use.
    line.setCapStyle(Qt::FlatCap);
    const QColor mark = mEnabled ? QColor::fromRgba(kBlue) : QColor(Qt::white);
    for (int i = 0; i < kBands; ++i) {
        const double x = lineX(i, size);
        p.setPen(line);
        p.drawLine(QPointF(x, 3), QPointF(x, size.height() - 3));
        p.fillRect(marker(i, size), mark);
    }
}
