/*
 * Tests the EQ thumbnail painter on the channel editor's 101 x 80 tile, with a 5 px margin on each
 * side. A gain from +20 dB down to -20 dB maps linearly from y = 5 to y = 75. The tests check the
 * layout numbers, that switched-off filters add nothing, the fill colour for EQ on and off,
 * clipping of responses outside the range, and that the widget wrapper lets mouse events pass
 * through.
 */
#include "widgets/oscilloscopeVelkor/OscilloscopeCharPainter16.h"
#include "widgets/oscilloscopeVelkor/OscilloscopeCharWidget16.h"

#include "widgets/GraphTestSupport.h"

#include <gtest/gtest.h>

using namespace graph_test;

namespace {
const QSizeF kTile(101, 80); // the channel editor's tile at design size
}

TEST(OscilloscopeCharPainter16, FlatResponseShowsOnlyTheBackground)
{
    pinDesignSize();
    // Both an empty band list and four bands at gain 200 must give a curve that encloses no area
    // and leaves only background pixels.
    for (const bool withBands : {false, true}) {
        EqModelVelkor flat;
        for (auto &band : flat.mBandList)
            band.setGain(200); // 0 dB
        std::vector<EqBaseModel *> list;
        if (withBands)
            list = {&flat.mBandList[0], &flat.mBandList[1], &flat.mBandList[2], &flat.mBandList[3]};
        OscilloscopeCharPainter16 painter(list, true);
        const QImage img = controls_test::paintToImage(kTile.toSize(), [&](QPainter &p, const QSizeF &s) {
            painter.paint(p, s);
        });
        EXPECT_NEAR(painter.wrapPath().boundingRect().height(), 0, 1e-9);
        // 0 dB maps to y = 75 - 20 x 70 / 40 = 40.
        EXPECT_DOUBLE_EQ(painter.calcPointY(0, kTile), 40); // half-way between 5 and 75
        EXPECT_EQ(pixel(img, {50, 40}), QColor::fromRgba(0xFFB0B8BF));
        EXPECT_EQ(pixel(img, {1, 1}), QColor::fromRgba(0xFFB0B8BF));
    }
}

TEST(OscilloscopeCharPainter16, GeometryColoursAndClip)
{
    pinDesignSize();
    ChannelEq ch;
    ch.hpf.mState = 0;
    ch.lpf.mState = 0;
    OscilloscopeCharPainter16 on(ch.list(), true);
    on.layout(kTile);
    // The drawable area is the tile less 5 px on each side: 101 - 10 = 91 wide and 80 - 10 = 70
    // high.
    EXPECT_DOUBLE_EQ(on.mDrawWidth, 91);
    EXPECT_DOUBLE_EQ(on.mDrawHeight, 70);
    EXPECT_DOUBLE_EQ(on.mXList.front(), 5);
    EXPECT_DOUBLE_EQ(on.mXList.back(), 96);
    EXPECT_DOUBLE_EQ(on.calcPointY(20, kTile), 5);
    EXPECT_DOUBLE_EQ(on.calcPointY(-20, kTile), 75);
    // The last curve point and the closing point share x = W - 5.
    const QPainterPath path = on.wrapPath();
    const auto last = path.elementAt(path.elementCount() - 2);
    EXPECT_DOUBLE_EQ(last.x, 96);
    // The clip rect starts at x = 5 and reaches the tile's right edge, 5 + 96 = 101. It runs from
    // the top edge down to y = 75, so boosts can rise into the top margin but cuts stop at the
    // bottom of the plot.
    EXPECT_EQ(on.clipRect(), QRectF(5, 0, 96, 75));
    // Filters that are off add nothing: the sum equals the four bands alone.
    OscilloscopeCharPainter16 bandsOnly({&ch.band(0), &ch.band(1), &ch.band(2), &ch.band(3)}, true);
    bandsOnly.layout(kTile);
    for (std::size_t i = 0; i < on.mYList.size(); ++i)
        EXPECT_NEAR(on.mYList[i], bandsOnly.mYList[i], 1e-9);

    // Same response, other colour when the EQ is off. The +6 dB presence peak at 3 kHz is filled.
    const double x3k = 5 + 87 * 91.0 / 120;
    const QPointF inside(x3k, on.calcPointY(3, kTile));
    const QImage imgOn = controls_test::paintToImage(kTile.toSize(), [&](QPainter &p, const QSizeF &s) {
        OscilloscopeCharPainter16(ch.list(), true).paint(p, s);
    });
    const QImage imgOff = controls_test::paintToImage(kTile.toSize(), [&](QPainter &p, const QSizeF &s) {
        OscilloscopeCharPainter16(ch.list(), false).paint(p, s);
    });
    EXPECT_TRUE(bluish(pixel(imgOn, inside)));
    // With the EQ off, the same filled area is drawn lighter than the background and not blue.
    EXPECT_GT(pixel(imgOff, inside).lightness(), QColor::fromRgba(0xFFB0B8BF).lightness());
    EXPECT_FALSE(bluish(pixel(imgOff, inside)));
}

TEST(OscilloscopeCharPainter16, ResponseAboveTwentyDecibelsReachesTheTopEdgeAndBelowIsCut)
{
    pinDesignSize();
    EqModelSingle a, b;
    for (EqModelSingle *band : {&a, &b}) {
        // The two bands are identical peaks at grid index 68 with Q index 16, so their gains add.
        band->mType = 0;
        band->mFre = 68;
        band->mQ = 16;
    }
    a.setGain(380);
    b.setGain(380);
    OscilloscopeCharPainter16 up({&a, &b}, true);
    up.layout(kTile);
    // At gain 380 each, the sum rises above +20 dB, and the y value at index 68 is kept rather
    // than clamped.
    EXPECT_LT(up.mYList[68], 5); // not clamped
    const QImage img = controls_test::paintToImage(kTile.toSize(), [&](QPainter &p, const QSizeF &s) {
        OscilloscopeCharPainter16({&a, &b}, true).paint(p, s);
    });
    // The clip starts at y = 0, so the filled area above the plot still shows at y = 2.
    EXPECT_TRUE(bluish(pixel(img, {5 + 68 * 91.0 / 120, 2})));

    a.setGain(20);
    b.setGain(20); // -36 dB: cut at y = H - 5 by the clip
    const QImage low = controls_test::paintToImage(kTile.toSize(), [&](QPainter &p, const QSizeF &s) {
        OscilloscopeCharPainter16({&a, &b}, true).paint(p, s);
    });
    EXPECT_TRUE(bluish(pixel(low, {5 + 68 * 91.0 / 120, 70})));
    // Fill shows at y = 70, but y = 77 lies below the clip's bottom at 75 and stays background.
    EXPECT_EQ(pixel(low, {5 + 68 * 91.0 / 120, 77}), QColor::fromRgba(0xFFB0B8BF));
}

TEST(OscilloscopeCharWidget16, PaintsItsBandsAndLetsTapsThrough)
{
    pinDesignSize();
    ChannelEq ch;
    OscilloscopeCharWidget16 w(ch.list(), true);
    w.resize(kTile.toSize());
    // The widget is transparent to mouse events, so taps reach whatever lies beneath it.
    EXPECT_TRUE(w.testAttribute(Qt::WA_TransparentForMouseEvents));
    const QImage img = controls_test::grabWidget(&w, QStringLiteral("graph_eq_thumbnail"));
    EXPECT_EQ(pixel(img, {1, 1}), QColor::fromRgba(0xFFB0B8BF));
}
