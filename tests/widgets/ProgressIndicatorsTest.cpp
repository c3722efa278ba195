/*
 * Checks the ring, bus, horizontal and signal-bar indicators, both by their geometry helpers and
 * by the pixels their widgets paint. For the ring, a table first pins the start angle and sweep of
 * the value arc. The arc helper then builds a real widget at its size hint and grabs it, and
 * ringPixelInside samples that image at a screen angle just inside the ring. The other indicators
 * are resized, grabbed and sampled at points on either side of the expected fill edge.
 */
#include "widgets/ArcProgressWidget.h"
#include "widgets/BusProgressWidget.h"
#include "widgets/ProgressHorizontalWidget16.h"
#include "widgets/SoundSingle16Widget.h"
#include "widgets/SoundSinglePainter.h"

#include "platformVelkor/DesignSizeVelkor.h"

#include "ControlTestSupport.h"

#include <QtMath>
#include <gtest/gtest.h>

using namespace controls_test;

namespace {
// kTrack is the unfilled track colour and kBlue the ring's value colour; the samples compare
// against both.
const QColor kTrack = QColor::fromRgba(0xFF838998);
const QColor kBlue = QColor::fromRgba(0xFF0075EB);

// The widget and the sampler must share this stroke width, since ringPixelInside removes exactly
// this margin from the image.
constexpr double kStroke = 16;

// The ring as its widget shows it, grabbed at the widget's own size (area + stroke).
QImage arc(double v, bool fromStart, QSize area = {100, 100})
{
    ArcProgressWidget ring(QSizeF(area), v, kStroke, kTrack, QString(), fromStart,
                           VelkorKTextStyle::make(0xFF000000, 15));
    // The size hint is the area plus the stroke, so the outer half of the stroke is not clipped.
    ring.resize(ring.sizeHint());
    return grabWidget(&ring);
}

// The ring's pixel at a clockwise screen angle (degrees from +x); the stroke straddles the
// bounding circle, so sample just inside it.
QColor ringPixelInside(const QImage &img, double angleDeg)
{
    // For a 116x116 grab, the ring rectangle comes from 100x100 and is shifted by 8, giving a
    // circle centred at (58, 58).
    const QRectF ring = ArcProgressPaint::ringRect(QSizeF(img.size()) - QSizeF(kStroke, kStroke))
                            .translated(kStroke / 2, kStroke / 2);
    // Sampling 4 inside the radius (46 for a 100 ring) keeps the point within the stroke.
    const double r = ring.width() / 2 - 4;
    const double a = qDegreesToRadians(angleDeg);
    // Screen y grows downward, so a positive angle turns clockwise and -90 is the top.
    return img.pixelColor(qRound(ring.center().x() + r * std::cos(a)), qRound(ring.center().y() + r * std::sin(a)));
}
} // namespace

TEST(ArcProgressPaint, ArcsFromStartAndFromTheCentre)
{
    struct Row { double v; bool fromStart; double start; double sweep; };
    // The rows fit a sweep of 300·v from -240 in start mode, and a sweep of 300·(v − 0.5) from -90
    // in centre mode, e.g. 0.75 gives 75.
    const Row rows[] = {{1.0, true, -240, 300}, {0.5, true, -240, 150}, {0.5, false, -90, 0},
                        {1.0, false, -90, 150}, {0.0, false, -90, -150}, {0.75, false, -90, 75}};
    for (const Row &r : rows) {
        const auto a = ArcProgressPaint(r.v, 10, kTrack, r.fromStart).valueArc();
        EXPECT_DOUBLE_EQ(a.start, r.start);
        EXPECT_DOUBLE_EQ(a.sweep, r.sweep);
    }

    const QImage full = arc(1.0, true);
    EXPECT_TRUE(near(ringPixelInside(full, -90), kBlue));
    EXPECT_TRUE(near(ringPixelInside(full, 170), kBlue));
    // Even at full value, the bottom of the ring is left open and shows the background.
    EXPECT_TRUE(near(ringPixelInside(full, 90), QColor::fromRgba(0xFFCBD1D6))); // the gap at the bottom

    const QImage centre = arc(0.5, false);
    // At 0.5 in centre mode the sweep is zero, so both sides of the top show only the track.
    EXPECT_TRUE(near(ringPixelInside(centre, -80), kTrack));
    EXPECT_TRUE(near(ringPixelInside(centre, -100), kTrack));
    const QImage right = arc(1.0, false);
    EXPECT_TRUE(near(ringPixelInside(right, 0), kBlue));
    EXPECT_TRUE(near(ringPixelInside(right, 180), kTrack));
    const QImage left = arc(0.0, false);
    EXPECT_TRUE(near(ringPixelInside(left, 180), kBlue));
    EXPECT_TRUE(near(ringPixelInside(left, 0), kTrack));

    const QImage wide = arc(1.0, true, {200, 100}); // diameter = height, centred
    // On a wide area the ring's diameter equals the height, centred horizontally: (200 − 100) / 2
    // = 50.
    EXPECT_EQ(ArcProgressPaint::ringRect(QSizeF(200, 100)), QRectF(50, 0, 100, 100));
    EXPECT_TRUE(near(ringPixelInside(wide, -90), kBlue));
}

// The ring's stroke straddles the circle of mSize, so the widget is larger than mSize by the
// stroke and shows the stroke's outer edge, painted at the widget's own size.
TEST(ArcProgressPaint, TheWidgetHoldsTheWholeStroke)
{
    ArcProgressWidget ring(QSizeF(100, 100), 1.0, 16, kTrack, QString(), true, VelkorKTextStyle::make(0xFF000000, 15));
    ring.resize(ring.sizeHint());
    // 100 plus the 16 stroke gives 116 on each side, so 58 is the centre and rows 1 and 114 lie on
    // the outer edge.
    ASSERT_EQ(ring.size(), QSize(116, 116));
    const QImage img = grabWidget(&ring, QStringLiteral("arc_ring_full"));
    EXPECT_TRUE(near(img.pixelColor(58, 1), kBlue));   // top of the ring, outer edge
    EXPECT_TRUE(near(img.pixelColor(1, 58), kBlue));   // left
    EXPECT_TRUE(near(img.pixelColor(114, 58), kBlue)); // right
    EXPECT_TRUE(near(img.pixelColor(58, 58), QColor::fromRgba(0xFFCBD1D6)));
}

TEST(ProgressIndicators, BusBarPlainBarAndSignalBars)
{
    DesignSizeVelkor::setWindowSize({1280, 800});
    waitForImages();
    BusProgressWidget bus(0.0, solidImage({4, 4}, Qt::red));
    bus.resize(200, bus.height());
    EXPECT_EQ(bus.height(), 8);
    EXPECT_TRUE(near(grabWidget(&bus).pixelColor(10, 4), kTrack));
    // At 0.5 over 200 px the picture fill ends near x = 100, so x = 90 is filled and x = 110 shows
    // the track.
    bus.setValue(0.5, solidImage({4, 4}, Qt::red));
    QImage img = grabWidget(&bus);
    EXPECT_TRUE(near(img.pixelColor(90, 4), Qt::red));
    EXPECT_TRUE(near(img.pixelColor(110, 4), kTrack));
    // A null picture leaves only the track, even at full value.
    bus.setValue(1.0, QImage()); // picture not decoded yet: the background only
    EXPECT_TRUE(near(grabWidget(&bus).pixelColor(150, 4), kTrack));

    // At 0.25 over 200 px the fill ends near x = 50; row 2 lies outside the bar, so the background
    // shows there.
    ProgressHorizontalWidget16 gate(0.25, 8, kTrack, QColor::fromRgba(0xFFE67A2E));
    gate.resize(200, 20);
    img = grabWidget(&gate);
    EXPECT_TRUE(near(img.pixelColor(40, 10), QColor::fromRgba(0xFFE67A2E)));
    EXPECT_TRUE(near(img.pixelColor(60, 10), kTrack));
    EXPECT_TRUE(near(img.pixelColor(60, 2), QColor::fromRgba(0xFFCBD1D6)));

    // Five bars span the whole 200 width and grow from half the height for the first bar to the
    // full height for the last.
    EXPECT_DOUBLE_EQ(SoundSinglePainter::barRect(0, {200, 100}).left(), 0);
    EXPECT_DOUBLE_EQ(SoundSinglePainter::barRect(4, {200, 100}).right(), 200);
    EXPECT_DOUBLE_EQ(SoundSinglePainter::barRect(0, {200, 100}).height(), 50);
    EXPECT_DOUBLE_EQ(SoundSinglePainter::barRect(4, {200, 100}).height(), 100);
    SoundSingle16Widget signal(3, 120, QColor::fromRgba(0xFFCBD1D6), 10);
    // The extra 20 in each dimension is a 10 padding on every side, so the bars fill an inner
    // 200x100 area, and samples are shifted by (10, 10).
    signal.resize(220, 120);
    img = grabWidget(&signal);
    // With three bars lit, each lit bar takes its own colour by index and the unlit bars show the
    // track.
    const QColor expected[] = {QColor::fromRgba(0xFFF5C425), QColor::fromRgba(0xFFF5C425), QColor::fromRgba(0xFF00C742),
                               kTrack, kTrack};
    for (int i = 0; i < 5; ++i) {
        const QPoint c = SoundSinglePainter::barRect(i, {200, 100}).center().toPoint() + QPoint(10, 10);
        EXPECT_TRUE(near(img.pixelColor(c), expected[i])) << i;
    }
    // With all five lit, the last bar takes its own colour.
    signal.setLitCount(5);
    const QPoint last = SoundSinglePainter::barRect(4, {200, 100}).center().toPoint() + QPoint(10, 10);
    EXPECT_TRUE(near(grabWidget(&signal).pixelColor(last), QColor::fromRgba(0xFFE03131)));
}
