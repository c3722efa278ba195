#include "widgets/LevelSeekVelkorBar.h"
#include "widgets/SplitLevelSeekBarVelkor.h"

#include "ControlTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace controls_test;

namespace {
const QColor kGreen = QColor::fromRgba(0xFF00C742);
const QColor kBg = QColor::fromRgba(0xFF838998);
const QColor kStrip = QColor::fromRgba(0xFFE1E8EE);
const QColor kYellow = QColor::fromRgba(0xFFFFEB3B);
const QColor kDeepOrange = QColor::fromRgba(0xFFFF6E40);

QColor mix(QColor a, QColor b, double t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

// Pixel at a height fraction (0 bottom, 1 top) in the middle column of a 20 × 240 bar.
QColor at(const QImage &img, double fraction) { return img.pixelColor(10, qRound(240 * (1 - fraction)) - 1); }

QImage split(double v)
{
    const SplitLevelSeekBarVelkor bar(v, kGreen, kBg, kStrip, 4, 10, 2);
    return paintToImage({20, 240}, [&](QPainter &p, const QSizeF &s) { bar.paint(p, s); });
}
} // namespace

TEST(SplitLevelSeekBarVelkor, ColourStopsBelongToHeights)
{
    const QImage full = split(1.0);
    EXPECT_TRUE(near(at(full, 0.3), kGreen));
    EXPECT_TRUE(near(at(full, 0.74), kGreen));
    EXPECT_TRUE(near(at(full, 0.7917), mix(kGreen, kYellow, 0.5), 10));
    EXPECT_TRUE(near(at(full, 0.834), kYellow, 10));
    EXPECT_TRUE(near(full.pixelColor(10, 3), mix(kYellow, kDeepOrange, 0.95), 12)); // top segment, above the line
    EXPECT_TRUE(near(full.pixelColor(10, 10), kStrip));                            // separator line

    const QImage threeQuarters = split(0.75);
    EXPECT_TRUE(near(at(threeQuarters, 0.72), kGreen)); // plain colour up to 3/4
    EXPECT_TRUE(near(threeQuarters.pixelColor(10, 40), kBg));
    EXPECT_TRUE(near(threeQuarters.pixelColor(10, 58), kBg)); // just above the fill's top at y = 60
    EXPECT_TRUE(near(threeQuarters.pixelColor(10, 62), kGreen));

    const QImage empty = split(0.0);
    EXPECT_TRUE(near(at(empty, 0.1), kBg));
    EXPECT_TRUE(near(empty.pixelColor(10, 10), kStrip)); // the line is drawn at every value
    EXPECT_EQ(SplitLevelSeekBarVelkor(0.5, kGreen, kBg, kStrip, 4, 10, 0).fillRect({20, 240}), QRectF(0, 120, 20, 120));
}

// The blitted bar matches the bar drawn as shapes, the fill's rounded top corners included, when
// the fill's top falls on a whole pixel (elsewhere the blit rounds it to one).
TEST(SplitLevelSeekBarVelkor, BlittedBarMatchesTheShapes)
{
    for (double radius : {0.0, 2.0, 6.0}) {
        for (double v : {0.0, 1 / 240.0, 0.1, 0.5, 0.75, 0.9, 239 / 240.0, 1.0}) {
            const SplitLevelSeekBarVelkor bar(v, kGreen, kBg, kStrip, 4, 10, radius);
            const QImage blit = paintToImage({20, 240}, [&](QPainter &p, const QSizeF &s) { bar.paint(p, s); });
            // Nothing is painted outside the bar, whatever the value.
            const QImage framed = paintToImage({40, 280}, [&](QPainter &p, const QSizeF &) {
                p.translate(10, 20);
                bar.paint(p, {20, 240});
            });
            int outside = 0;
            for (int y = 0; y < 280; ++y)
                for (int x = 0; x < 40; ++x)
                    outside += !QRect(10, 20, 20, 240).contains(x, y) && framed.pixel(x, y) != framed.pixel(0, 0);
            EXPECT_EQ(outside, 0) << "radius " << radius << " value " << v;
            const QImage shapes =
                paintToImage({20, 240}, [&](QPainter &p, const QSizeF &s) { bar.paintShapes(p, s); });
            int worst = 0;
            for (int y = 0; y < 240; ++y) {
                for (int x = 0; x < 20; ++x) {
                    const QColor a = blit.pixelColor(x, y), b = shapes.pixelColor(x, y);
                    worst = std::max({worst, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                      std::abs(a.blue() - b.blue())});
                }
            }
            EXPECT_LE(worst, 12) << "radius " << radius << " value " << v;
        }
    }
    // A painter that scales draws the shapes, and the cache stays bounded over many sizes.
    const QImage scaled = paintToImage({40, 480}, [&](QPainter &p, const QSizeF &) {
        p.scale(2, 2);
        SplitLevelSeekBarVelkor(1.0, kGreen, kBg, kStrip, 4, 10, 2).paint(p, {20, 240});
    });
    EXPECT_TRUE(near(scaled.pixelColor(20, 300), kGreen));
    const SplitLevelSeekBarVelkor half(0.5, kGreen, kBg, kStrip, 4, 10, 2);
    for (int h = 100; h < 300; ++h)
        paintToImage({8, h}, [&](QPainter &p, const QSizeF &s) { half.paint(p, s); });
    EXPECT_LE(SplitLevelSeekBarVelkor::cachedSprites(), 48);
}

// A bar that fills from the top, in the plainer meter's colours: blitted, it is the plainer
// meter turned by half a turn (as the dynamics editors drew their gain reduction), and a repaint
// of some rows leaves what a whole one does.
TEST(SplitLevelSeekBarVelkor, BarFromTheTopIsThePlainMeterTurned)
{
    const QColor orange = QColor::fromRgba(0xFFE67A2E);
    // Values whose fill ends on a whole pixel (elsewhere the blit rounds it to one).
    for (double v : {0.0, 1 / 240.0, 3 / 240.0, 0.1, 0.5, 0.9, 237 / 240.0, 239 / 240.0, 1.0}) {
        const SplitLevelSeekBarVelkor bar =
            SplitLevelSeekBarVelkor(v, orange, Qt::black, Qt::black, 0, 0, 2)
                .setStops(LevelSeekVelkorBar::gradientStops(orange))
                .setFromTop(true);
        const QImage blit = paintToImage({20, 240}, [&](QPainter &p, const QSizeF &s) { bar.paint(p, s); });
        const QImage turned = paintToImage({20, 240}, [&](QPainter &p, const QSizeF &s) {
            p.translate(s.width(), s.height());
            p.rotate(180);
            LevelSeekVelkorBar(v, true, orange, Qt::black).paint(p, s);
        });
        int worst = 0;
        for (int y = 0; y < 240; ++y) {
            for (int x = 0; x < 20; ++x) {
                const QColor a = blit.pixelColor(x, y), b = turned.pixelColor(x, y);
                worst = std::max({worst, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                  std::abs(a.blue() - b.blue()), std::abs(a.alpha() - b.alpha())});
            }
        }
        EXPECT_LE(worst, 12) << "value " << v;
        // Rows 100 to 140 painted over a bar at 0.3 give the bar at v there.
        QImage parts = paintToImage({20, 240}, [&](QPainter &p, const QSizeF &s) {
            SplitLevelSeekBarVelkor(0.3, orange, Qt::black, Qt::black, 0, 0, 2)
                .setStops(LevelSeekVelkorBar::gradientStops(orange))
                .setFromTop(true)
                .paint(p, s);
            p.setClipRect(0, 100, 20, 40);
            bar.paint(p, s, QRectF(0, 100, 20, 40));
        });
        EXPECT_EQ(parts.copy(0, 100, 20, 40), blit.copy(0, 100, 20, 40)) << "value " << v;
    }
}

// A bar copied row by row into an image holds the bytes paint() leaves there, at the place
// paint() puts it, whole or only the rows between two tops (a rounded fill's corners included);
// the rows of rounded ends, which blend with what lies under them, are left to paint().
TEST(SplitLevelSeekBarVelkor, CopiedRowsAreThePaintedBar)
{
    struct Case
    {
        qreal dpr;
        QPointF at;
        QSizeF size;
        double radius;
    };
    for (const Case c : {Case{1, {3.4, 5}, {6, 40}, 0}, Case{1, {10.6, 2.5}, {13, 300}, 0}, Case{2, {4.25, 3}, {6.5, 41}, 0},
                         Case{1, {3, 5}, {12, 200}, 2}, Case{2, {4.5, 3}, {10, 150}, 2}}) {
        const QSize device = (QSizeF(40, 320) * c.dpr).toSize();
        auto canvas = [&] {
            QImage img(device, QImage::Format_ARGB32_Premultiplied);
            img.setDevicePixelRatio(c.dpr);
            img.fill(QColor::fromRgba(0xFFCBD1D6));
            return img;
        };
        auto bar = [&](double v) { return SplitLevelSeekBarVelkor(v, kGreen, kBg, kStrip, 4, 10, c.radius); };
        auto painted = [&](double v) {
            QImage img = canvas();
            QPainter p(&img);
            p.translate(c.at);
            bar(v).paint(p, c.size);
            return img;
        };
        const QPoint at(qRound(c.at.x() * c.dpr), qRound(c.at.y() * c.dpr));
        const int h = int(std::lround(c.size.height() * c.dpr));
        // Rows of the rounded corners and one spare (none for a square bar).
        const int ends = c.radius > 0 ? int(std::ceil(c.radius * c.dpr)) + 1 : 0;
        for (double v : {0.0, 0.1, 0.5, 0.83, 1.0}) {
            if (c.radius == 0) {
                QImage copied = canvas();
                ASSERT_TRUE(bar(v).copyRows(copied, at, c.size, 0, h));
                EXPECT_EQ(copied, painted(v)) << "dpr " << c.dpr << " value " << v;
            } else {
                QImage copied = canvas();
                EXPECT_FALSE(bar(v).copyRows(copied, at, c.size, 0, h)) << "rounded ends blend";
            }
            // From another value, only the rows between the two tops and the corners under them.
            QImage moved = painted(0.3);
            const int top = h - int(std::lround(v * h)), before = h - int(std::lround(0.3 * h));
            const int first = std::min(top, before);
            const int last = std::max(top, before) + ends;
            if (first < ends || last > h - ends)
                continue; // a change that reaches a rounded end is painted
            ASSERT_TRUE(bar(v).copyRows(moved, at, c.size, first, last)) << "dpr " << c.dpr << " to " << v;
            EXPECT_EQ(moved, painted(v)) << "dpr " << c.dpr << " radius " << c.radius << " from 0.3 to " << v;
        }
    }
}

TEST(LevelSeekVelkorBar, ZonesOnlyWithTheGradientFlag)
{
    const QColor orange = QColor::fromRgba(0xFFE67A2E);
    const QColor red = QColor::fromRgba(0xFFF44336);
    auto draw = [&](bool gradient, double v) {
        const LevelSeekVelkorBar bar(v, gradient, orange, Qt::black);
        return paintToImage({20, 240}, [&](QPainter &p, const QSizeF &s) { bar.paint(p, s); });
    };
    const QImage zones = draw(true, 1.0);
    EXPECT_TRUE(near(at(zones, 0.3), orange));
    EXPECT_TRUE(near(at(zones, 0.6), mix(orange, kYellow, 0.5), 10));
    EXPECT_TRUE(near(at(zones, 0.875), mix(kYellow, red, 0.5), 10));
    const QImage plain = draw(false, 1.0);
    EXPECT_TRUE(near(at(plain, 0.95), orange));
    const QImage half = draw(true, 0.5);
    EXPECT_TRUE(near(at(half, 0.6), Qt::black));
}

