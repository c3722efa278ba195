#include "widgets/MeterCanvasVelkor.h"
#include "widgets/SplitLevelSeekBarVelkor.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <vector>

namespace {

const QColor kPage = QColor::fromRgba(0xFFF4F6F8);

// Static parts with text and lines, and bars of both kinds: square ones (copied) and rounded
// ones (painted over the static parts of their rows).
struct Bar
{
    QRectF rect;
    double radius;
};
const std::vector<Bar> kBars = {{{10.4, 20, 6, 120}, 0}, {{30.6, 20.5, 12.5, 120}, 0}, {{60, 22, 10, 118}, 2}};

void paintStatic(QPainter &p)
{
    p.fillRect(QRect(0, 0, 100, 160), kPage);
    p.setPen(Qt::black);
    p.drawLine(QPointF(0, 80.5), QPointF(100, 80.5));
    p.drawText(QRectF(0, 145, 100, 15), Qt::AlignCenter, QStringLiteral("dB -12"));
}

SplitLevelSeekBarVelkor barAt(const Bar &b, double v)
{
    return {v, QColor::fromRgba(0xFF00C742), QColor::fromRgba(0xFF838998), kPage, 2, 10, b.radius};
}

// What painting every bar over the static parts draws: the widgets' drawing before the picture.
QImage painted(qreal dpr, const std::vector<double> &values)
{
    QImage img(QSize(100, 160) * dpr, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::transparent);
    QPainter p(&img);
    paintStatic(p);
    for (std::size_t i = 0; i < kBars.size(); ++i) {
        p.save();
        p.translate(kBars[i].rect.topLeft());
        barAt(kBars[i], values[i]).paint(p, kBars[i].rect.size());
        p.restore();
    }
    return img;
}

// Frame after frame, bars drawn into the picture only where they moved leave it as painting
// them all from scratch does, at either pixel ratio.
TEST(MeterCanvasVelkor, BarsDrawnWhereTheyMovedMatchBarsPaintedWhole)
{
    for (qreal dpr : {1.0, 2.0}) {
        MeterCanvasVelkor canvas;
        std::vector<double> values = {0.2, 0.5, 0.7};
        std::vector<int> drawn(kBars.size());
        canvas.render({100, 160}, dpr, "k", paintStatic, [&] {
            for (std::size_t i = 0; i < kBars.size(); ++i) {
                canvas.drawBar(barAt(kBars[i], values[i]), kBars[i].rect);
                drawn[i] = SplitLevelSeekBarVelkor::drawnHeight(values[i], kBars[i].rect.height(), dpr);
            }
        });
        EXPECT_EQ(canvas.picture(), painted(dpr, values)) << "dpr " << dpr;
        for (int frame = 1; frame < 8; ++frame) {
            for (std::size_t i = 0; i < kBars.size(); ++i) {
                values[i] = ((frame * 37 + int(i) * 23) % 100) / 100.0;
                const int now = SplitLevelSeekBarVelkor::drawnHeight(values[i], kBars[i].rect.height(), dpr);
                const QRect rows =
                    SplitLevelSeekBarVelkor::changedRect(kBars[i].rect, drawn[i], now, kBars[i].radius, dpr);
                canvas.drawBar(barAt(kBars[i], values[i]), kBars[i].rect, rows);
                drawn[i] = now;
            }
            EXPECT_EQ(canvas.picture(), painted(dpr, values)) << "dpr " << dpr << " frame " << frame;
        }
    }
}

} // namespace
