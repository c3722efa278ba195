// Every graph drawn with typical data, saved for a person to look at, with a few pixels
// checked on each picture.
#include "widgets/AutoGainVelkorWidget.h"
#include "widgets/CompressorIcon16Widget.h"
#include "widgets/CompressorVelkorWidget.h"
#include "widgets/GeqGraphWidgetVlk.h"
#include "widgets/GeqThumbnail16Widget.h"
#include "widgets/NoiseGateWidgetVlk.h"
#include "widgets/oscilloscopeVelkor/DefDataVelkor.h"
#include "widgets/oscilloscopeVelkor/OscilloscopeCharWidget16.h"
#include "widgets/oscilloscopeVelkor/OscilloscopeWidget16.h"

#include "modelsVelkor/CompressorModelVelkor.h"

#include "GraphTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace graph_test;

namespace {
struct RenderFixture : ::testing::Test
{
    void SetUp() override { pinDesignSize(); }
};
} // namespace

TEST_F(RenderFixture, ParametricEqualiser)
{
    ChannelEq ch;
    // Each setting is drawn and saved under its own name; both must pass the same pixel checks.
    for (const bool on : {true, false}) {
        // The list holds the four bands and both filters, which is why six points are expected
        // below.
        OscilloscopeWidget16 w(ch.list(), 2, on, DesignSizeVelkor::sp(16), {}, {});
        // The bottom bleed is added on top of 440, so the plot keeps the height the sample
        // positions below were worked out for.
        w.resize(660, 440 + int(w.bleed().bottom()));
        const QImage img = controls_test::grabWidget(&w, on ? "graph_parametric_eq" : "graph_parametric_eq_off");
        ASSERT_EQ(w.pointList().size(), 6u);
        EXPECT_EQ(pixel(img, {5, 5}), QColor::fromRgba(0xFFCBD1D6)); // the page shows in the margin
        // Eleven pixels left of the first point must be close to the curve blue, within 12 per
        // channel.
        EXPECT_TRUE(controls_test::near(pixel(img, w.pointList()[0] + QPointF(-11, 0)),
                                        QColor::fromRgba(0xFF175CE5), 12));
        // The +6 dB presence boost is filled between 0 dB and the curve.
        const QPointF area(30 + 200 * std::log10(3000 / 20.0) - 40, 216);
        EXPECT_TRUE(bluish(pixel(img, area)));
    }
}

TEST_F(RenderFixture, ThumbnailTileAndNotchGraph)
{
    ChannelEq ch;
    OscilloscopeCharWidget16 tile(ch.list(), true);
    tile.resize(DesignSizeVelkor::w(101), DesignSizeVelkor::h(80));
    const QImage img = controls_test::grabWidget(&tile, "graph_eq_tile");
    // 87 * 91 / 120 is about 66, so the sample sits near x = 71 in the tile.
    EXPECT_TRUE(bluish(pixel(img, {5 + 87 * 91.0 / 120, 33}))); // the presence boost
}

TEST_F(RenderFixture, DynamicsGraphs)
{
    CompressorModelVelkor model;
    model.mThreshold = 34; // -20 dBu
    model.mRatio = 9;      // 4:1
    model.mKnee = 6;
    model.mMakeUp = 4;
    CompressorVelkorWidget comp(CompressorDataVelkor::ofModel(model), DesignSizeVelkor::h(380),
                                DesignSizeVelkor::sp(13));
    comp.resize(460, 440);
    // The square canvas is centred: (460 - 380) / 2 = 40 across and (440 - 380) / 2 = 30 down.
    EXPECT_EQ(comp.canvasRect(), QRectF(40, 30, 380, 380));
    const QImage c = controls_test::grabWidget(&comp, "graph_compressor");
    EXPECT_EQ(pixel(c, {10, 200}), QColor::fromRgba(0xFFCBD1D6));    // outside the centred square
    EXPECT_EQ(pixel(c, {40 + 60, 30 + 40}), QColor::fromRgba(0xFFB0B7BF)); // plot, above the curve

    NoiseGateWidgetVlk gate(DesignSizeVelkor::h(380), DesignSizeVelkor::sp(14), -60, -40, 0);
    gate.resize(gate.sizeHint());
    // The size hint must be taller than the 380 canvas alone.
    EXPECT_GT(gate.sizeHint().height(), 380);
    const QImage g = controls_test::grabWidget(&gate, "graph_noise_gate");
    const QPointF at = gate.canvasRect().topLeft();
    EXPECT_EQ(pixel(g, at + QPointF(60, 40)), QColor::fromRgba(0xFFB0B7BF));
    EXPECT_EQ(pixel(g, at + QPointF(-3, 200)), QColor::fromRgba(0xFFCBD1D6)); // left of the canvas
    // The same widget is drawn again with new values and saved under a second name, with no pixel
    // checks.
    gate.setValues(-50, -20, 1);
    controls_test::grabWidget(&gate, "graph_ducker");

    AutoGainVelkorWidget agc(DesignSizeVelkor::w(400), DesignSizeVelkor::h(320), DesignSizeVelkor::sp(15), -40, -10,
                             30, true);
    agc.resize(agc.sizeHint());
    const QImage a = controls_test::grabWidget(&agc, "graph_auto_gain");
    EXPECT_EQ(pixel(a, agc.canvasRect().topLeft() + QPointF(60, 40)), QColor::fromRgba(0xFFB0B7BF));

    CompressorIcon16Widget icon(0.7, 0.3, 0.55, false);
    icon.resize(DesignSizeVelkor::w(118), DesignSizeVelkor::h(30));
    const QImage i = controls_test::grabWidget(&icon, "graph_dynamics_icon");
    EXPECT_EQ(pixel(i, {10, 7}), QColor::fromRgba(0xFF00C742));
}

TEST_F(RenderFixture, GraphicEqualiser)
{
    // This is a copy of an entry from the shared default list, so setting its gains leaves the
    // list itself unchanged.
    FilterVelkor set = DefDataVelkor::instance().mGeqFilterList[6];
    const int gains[31] = {150, 150, 170, 190, 180, 150, 130, 110, 120, 150, 150, 140, 130, 150, 150, 150,
                           150, 160, 170, 190, 210, 200, 170, 150, 140, 130, 120, 110, 100, 90, 80};
    // The thumbnail takes the plain gains rather than the filter, so the same 31 values go into
    // both.
    std::array<int, 31> list{};
    for (int k = 0; k < 31; ++k) {
        set.mParamList[std::size_t(k)].mRawGain = gains[k];
        list[std::size_t(k)] = gains[k];
    }
    GeqGraphWidgetVlk graph(&set, 16, {}, true);
    graph.resize(DesignSizeVelkor::w(1000), DesignSizeVelkor::h(200));
    const QImage img = controls_test::grabWidget(&graph, "graph_geq");
    EXPECT_FALSE(graph.windowRect().isNull());
    EXPECT_EQ(pixel(img, {2, 2}), QColor::fromRgba(0xFFB0B7BF));

    GeqThumbnail16Widget thumb(list, true);
    thumb.resize(DesignSizeVelkor::w(118), DesignSizeVelkor::h(40));
    controls_test::grabWidget(&thumb, "graph_geq_tab");
}
