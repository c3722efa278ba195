#include "utilsVelkor/HexUtils16.h"
#include "widgets/oscilloscopeVelkor/EqGraphFrameVelkor.h"
#include "widgets/oscilloscopeVelkor/OscilloscopeCharPainter16.h"
#include "widgets/oscilloscopeVelkor/OscilloscopePainterVlk.h"

#include "widgets/GraphTestSupport.h"
#include "DrawnTextVelkor.h"

#include <gtest/gtest.h>

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace graph_test;

namespace {

// Plot 600 x 400 at (49, 20): the dB labels' 30 px column and a handle's reach at the left.
const QSizeF kSize(679, 440);

double xOf(double f) { return 49 + 200 * std::log10(f / 20); }
double yOfDb(double db) { return 420 - (db + 20) * 10; }

struct PainterFixture : ::testing::Test
{
    void SetUp() override { pinDesignSize(); }
};

} // namespace

TEST_F(PainterFixture, EmptyListIsAFlatCurveOnZeroDbWithNoHandles)
{
    std::vector<QSizeF> sizes;
    std::vector<double> ws, hs;
    int pointCalls = 0;
    std::vector<QPointF> reported{QPointF(1, 1)};
    OscilloscopePainterVlk painter({}, 0, true, 16,
                                   [&](const QSizeF &s, double w, double h) {
                                       sizes.push_back(s);
                                       ws.push_back(w);
                                       hs.push_back(h);
                                   },
                                   [&](const std::vector<QPointF> &pts) {
                                       ++pointCalls;
                                       reported = pts;
                                   });
    const QImage img = controls_test::paintToImage(kSize.toSize(), [&](QPainter &p, const QSizeF &s) {
        painter.paint(p, s);
    });
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(sizes[0], kSize);
    EXPECT_EQ(ws[0], 600);
    EXPECT_EQ(hs[0], 400);
    EXPECT_EQ(pointCalls, 1);
    EXPECT_TRUE(reported.empty());
    ASSERT_EQ(painter.mYList.size(), 121u);
    for (double y : painter.mYList)
        EXPECT_DOUBLE_EQ(y, 220);
    EXPECT_DOUBLE_EQ(painter.mXList.front(), 49);
    EXPECT_DOUBLE_EQ(painter.mXList.back(), 649);
    // A flat response encloses no area.
    EXPECT_NEAR(painter.shadowPath().boundingRect().height(), 0, 1e-9);
    EXPECT_TRUE(painter.handleDrawOrder().empty());
    // The flat curve lies on the 0 dB grid line in the EQ-on blue.
    EXPECT_TRUE(bluish(pixel(img, {200, 220})));
    EXPECT_EQ(pixel(img, {200, 150}), QColor::fromRgba(0xFFB0B8BF));
}

TEST_F(PainterFixture, GridLinesLabelsAndMapping)
{
    OscilloscopePainterVlk painter({}, 0, false, 16);
    painter.layout(QSizeF(660, 443)); // h/8 is not a whole number here
    EXPECT_DOUBLE_EQ(painter.mYLineStep, 403.0 / 8);
    const auto ys = EqGraphFrameVelkor::yLines(QSizeF(660, 443), painter.mDrawHeight);
    EXPECT_DOUBLE_EQ(ys[0], 20);
    EXPECT_DOUBLE_EQ(ys[4], 20 + 4 * 403.0 / 8);
    EXPECT_DOUBLE_EQ(ys[8], 443 - 20); // the last line lies exactly on the bottom edge
    EXPECT_EQ(painter.mYTitleList.at(4), "0dB");
    EXPECT_EQ(painter.mXTitleList.at(5), "1k");

    painter.layout(kSize);
    EXPECT_NEAR(painter.calcPointXVlk(20), 49, 1e-9);
    EXPECT_NEAR(painter.calcPointXVlk(20000), 649, 1e-9);
    EXPECT_NEAR(painter.calcPointXVlk(1000), xOf(1000), 1e-9);
    EXPECT_DOUBLE_EQ(painter.calcPointYVlk(20, kSize), 20);
    EXPECT_DOUBLE_EQ(painter.calcPointYVlk(-20, kSize), 420);
    // The display grid is spaced 40 points per decade, so curve x and handle x agree.
    for (int i : {0, 28, 68, 120})
        EXPECT_NEAR(painter.mXList[std::size_t(i)], painter.calcPointXVlk(EqBaseModel::mFreValueListVlk[std::size_t(i)]),
                    1.5);
}

TEST_F(PainterFixture, HandleCentresByType)
{
    ChannelEq ch;
    ch.hpf.mState = 0; // off: contributes nothing but keeps its handle
    ch.band(2).mType = 3; // a low-pass band sits on the 0 dB line
    ch.band(2).mType3Fre = 100;
    OscilloscopePainterVlk painter(ch.list(), 1, true, 16);
    painter.layout(kSize);
    ASSERT_EQ(painter.mPointList.size(), 6u);
    EXPECT_NEAR(painter.mPointList[0].x(), xOf(80), 1e-9);
    EXPECT_NEAR(painter.mPointList[0].y(), yOfDb(4), 1e-9);
    EXPECT_NEAR(painter.mPointList[1].y(), yOfDb(-5), 1e-9);
    EXPECT_NEAR(painter.mPointList[2].x(), xOf(6300), 1e-9);
    EXPECT_NEAR(painter.mPointList[2].y(), yOfDb(0), 1e-9);
    EXPECT_NEAR(painter.mPointList[4].x(), xOf(63), 1e-9);
    EXPECT_NEAR(painter.mPointList[4].y(), yOfDb(0), 1e-9);
    EXPECT_NEAR(painter.mPointList[5].y(), yOfDb(0), 1e-9);

    // The switched-off high-pass adds 0 dB: at 20 Hz only the low shelf's +4 dB remains.
    const auto sum = painter.updateAllEqDataPoint(-1);
    EXPECT_NEAR(sum[0], 4, 0.2);
    for (double v : ch.hpf.mDbList)
        EXPECT_EQ(v, 0.0);

    EXPECT_EQ(OscilloscopePainterVlk::handleLabel(&ch.band(0), 0), "L");
    EXPECT_EQ(OscilloscopePainterVlk::handleLabel(&ch.hpf, 4), "HPF");
    EXPECT_EQ(OscilloscopePainterVlk::handleLabel(&ch.lpf, 5), "LPF");
    ch.band(3).mBandIndex = 7; // no name: its list position + 1
    EXPECT_EQ(OscilloscopePainterVlk::handleLabel(&ch.band(3), 3), "4");
    EqModelSingle notch(true);
    notch.mType = 11;
    EXPECT_EQ(OscilloscopePainterVlk::handleLabel(&notch, 0), "");
}

TEST_F(PainterFixture, BoostsBeyondThePlotRunAlongTheTopEdge)
{
    EqModelSingle a, b;
    for (EqModelSingle *band : {&a, &b}) {
        band->mType = 0;
        band->mFre = 68;
        band->mQ = 16;
        band->setGain(380); // +18 dB each
    }
    OscilloscopePainterVlk painter({&a, &b}, 0, true, 16);
    painter.layout(kSize);
    EXPECT_LT(painter.mYList[68], 20); // +36 dB: above the plot
    EXPECT_DOUBLE_EQ(painter.mPointList[0].y(), yOfDb(18));
    for (const QPointF &pt : lineEnds(painter.frequencyCurvePath())) {
        EXPECT_GE(pt.y(), 20);
        EXPECT_LE(pt.y(), 420);
    }
    const QRectF area = painter.shadowPath().boundingRect();
    EXPECT_DOUBLE_EQ(area.top(), 20);
    EXPECT_DOUBLE_EQ(area.bottom(), 220);
    // The stretch above the plot is held to the top line and continues from where it returns.
    bool onTop = false;
    for (const QPointF &pt : lineEnds(painter.frequencyCurvePath()))
        onTop = onTop || pt.y() == 20;
    EXPECT_TRUE(onTop);
}

TEST_F(PainterFixture, HeldCurveMovesAlongAStretchOutsideAndLinesWhereItCrosses)
{
    // in, above, above, in, below, below, in
    const std::vector<double> xs{0, 1, 2, 3, 4, 5, 6};
    const std::vector<double> ys{50, 5, 0, 50, 99, 120, 50};
    const QPainterPath path = EqGraphFrameVelkor::heldCurvePath(xs, ys, 20, 90);
    ASSERT_EQ(path.elementCount(), 7);
    const struct { bool line; double x, y; } expected[] = {
        {false, 0, 50}, {true, 1, 20}, {false, 2, 20}, {true, 3, 50}, {true, 4, 90}, {false, 5, 90}, {true, 6, 50},
    };
    for (int i = 0; i < 7; ++i) {
        const auto e = path.elementAt(i);
        EXPECT_EQ(e.isLineTo(), expected[i].line) << i;
        EXPECT_EQ(e.x, expected[i].x) << i;
        EXPECT_EQ(e.y, expected[i].y) << i;
    }
}

TEST_F(PainterFixture, CurveColourFollowsTheSwitchAndSelectedHandleIsDrawnLast)
{
    ChannelEq ch;
    OscilloscopePainterVlk on(ch.list(), 2, true, 16);
    OscilloscopePainterVlk off(ch.list(), 2, false, 16);
    EXPECT_EQ(on.curveColor(), QColor::fromRgba(0xFF73A1FF));
    EXPECT_EQ(off.curveColor(), QColor(Qt::white));
    on.layout(kSize);
    EXPECT_EQ(on.handleDrawOrder(), (std::vector<int>{0, 1, 3, 4, 5, 2}));

    // A selected index outside the list draws every handle as a normal one.
    OscilloscopePainterVlk stray(ch.list(), 9, true, 16);
    stray.layout(kSize);
    EXPECT_EQ(stray.handleDrawOrder(), (std::vector<int>{0, 1, 2, 3, 4, 5}));

    const QImage img = controls_test::paintToImage(kSize.toSize(), [&](QPainter &p, const QSizeF &s) {
        OscilloscopePainterVlk(ch.list(), 2, true, 16).paint(p, s);
    });
    const QPointF sel = on.mPointList[2];
    const QPointF normal = on.mPointList[0];
    // Left inside the disc, clear of the centred label: white disc when selected, blue otherwise.
    EXPECT_TRUE(controls_test::near(pixel(img, sel + QPointF(0, 11)), Qt::white, 12)); // under the label
    EXPECT_TRUE(controls_test::near(pixel(img, normal + QPointF(-11, 0)), QColor::fromRgba(0xFF175CE5), 12));
}

// A value the mixer sent outside its field's range (a band's gain, frequency or Q index, a
// type-3 band's frequency, a filter's two-byte frequency) is drawn at the range's nearer end: the
// handle, the curve and the thumbnail read it there, as the editor's texts do. The band keeps what
// the mixer sent.
TEST_F(PainterFixture, AValueOutsideItsRangeIsDrawnAtTheNearerEnd)
{
    struct Bands
    {
        EqModelSingle band; // a peak of +12 dB at 1 kHz (index 68), Q index 12
        XoverModelVelkor hpf;
        XoverModelVelkor lpf;
        Bands()
        {
            band.mFre = 68;
            band.mQ = 12;
            band.setGain(320);
            hpf.mType = 0;
            hpf.mFre = 0;
            hpf.mState = 0;
            lpf.mType = 1;
            lpf.mFre = 120;
            lpf.mState = 0;
        }
        std::vector<EqBaseModel *> list() { return {&band, &hpf, &lpf}; }
    };
    struct Case
    {
        const char *name;
        std::function<void(Bands &)> mixerSays;
        std::function<void(Bands &)> nearerEnd; // the same band at the end of the range
        int handle;                             // the handle that moves to the end
        QPointF at;                             // where it stands, from the Parts' mapping
        int gridIndex;                          // a curve point worked out by hand
        double db;
    };
    const auto gainBytes = [](int stored) {
        return [stored](Bands &b) { b.band.mGainBytes = HexUtils16::numTo2ListInt(qint64(stored)); };
    };
    // Two 2nd-order sections of Q 1 / (2 x 0.704225) each lie 20 log10(Q) dB down at their corner.
    const double corner = 40 * std::log10(1 / (2 * 0.704225));
    const std::vector<Case> cases = {
        {"gain bytes 361", gainBytes(361), [](Bands &b) { b.band.setGain(380); }, 0, {xOf(1000), yOfDb(18)}, 68, 18},
        {"gain bytes 65535", gainBytes(65535), [](Bands &b) { b.band.setGain(380); }, 0, {xOf(1000), yOfDb(18)}, 68, 18},
        {"frequency index 121", [](Bands &b) { b.band.mFre = 121; }, [](Bands &b) { b.band.mFre = 120; }, 0,
         {649, yOfDb(12)}, 120, 12},
        {"frequency index 255", [](Bands &b) { b.band.mFre = 255; }, [](Bands &b) { b.band.mFre = 120; }, 0,
         {649, yOfDb(12)}, 120, 12},
        // The centre of a peak reads its gain whatever its Q; the curve around it is the widest Q's.
        {"Q index 32", [](Bands &b) { b.band.mQ = 32; }, [](Bands &b) { b.band.mQ = 31; }, 0, {xOf(1000), yOfDb(12)}, 68, 12},
        {"Q index 255", [](Bands &b) { b.band.mQ = 255; }, [](Bands &b) { b.band.mQ = 31; }, 0, {xOf(1000), yOfDb(12)}, 68, 12},
        {"type-3 frequency 121",
         [](Bands &b) { b.band.mType = 3, b.band.mType3On = 1, b.band.mType3Fre = 121; },
         [](Bands &b) { b.band.mType = 3, b.band.mType3On = 1, b.band.mType3Fre = 120; }, 0, {649, yOfDb(0)}, 120, corner},
        {"type-3 frequency 255",
         [](Bands &b) { b.band.mType = 3, b.band.mType3On = 1, b.band.mType3Fre = 255; },
         [](Bands &b) { b.band.mType = 3, b.band.mType3On = 1, b.band.mType3Fre = 120; }, 0, {649, yOfDb(0)}, 120, corner},
        {"high-pass frequency 121", [](Bands &b) { b.hpf.mState = 1, b.hpf.mFre = 121, b.band.setGain(200); },
         [](Bands &b) { b.hpf.mState = 1, b.hpf.mFre = 120, b.band.setGain(200); }, 1, {649, yOfDb(0)}, 120, corner},
        {"high-pass frequency 65535", [](Bands &b) { b.hpf.mState = 1, b.hpf.mFre = 65535, b.band.setGain(200); },
         [](Bands &b) { b.hpf.mState = 1, b.hpf.mFre = 120, b.band.setGain(200); }, 1, {649, yOfDb(0)}, 120, corner},
        {"low-pass frequency 121", [](Bands &b) { b.lpf.mState = 1, b.lpf.mFre = 121, b.band.setGain(200); },
         [](Bands &b) { b.lpf.mState = 1, b.lpf.mFre = 120, b.band.setGain(200); }, 2, {649, yOfDb(0)}, 120, corner},
        {"low-pass frequency 65535", [](Bands &b) { b.lpf.mState = 1, b.lpf.mFre = 65535, b.band.setGain(200); },
         [](Bands &b) { b.lpf.mState = 1, b.lpf.mFre = 120, b.band.setGain(200); }, 2, {649, yOfDb(0)}, 120, corner},
    };
    const QSizeF tile(101, 80);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Bands out, end;
        c.mixerSays(out);
        c.nearerEnd(end);
        const QByteArray said = out.band.getAllData() + out.hpf.getAllData() + out.lpf.getAllData();
        OscilloscopePainterVlk graph(out.list(), 0, true, 16), reference(end.list(), 0, true, 16);
        graph.layout(kSize);
        reference.layout(kSize);
        ASSERT_EQ(graph.mPointList.size(), 3u);
        EXPECT_NEAR(graph.mPointList[std::size_t(c.handle)].x(), c.at.x(), 1e-9);
        EXPECT_NEAR(graph.mPointList[std::size_t(c.handle)].y(), c.at.y(), 1e-9);
        EXPECT_NEAR(graph.mYList[std::size_t(c.gridIndex)], yOfDb(c.db), 0.05);
        for (std::size_t i = 0; i < graph.mYList.size(); ++i)
            ASSERT_NEAR(graph.mYList[i], reference.mYList[i], 1e-9) << i;

        OscilloscopeCharPainter16 thumb(out.list(), true), thumbReference(end.list(), true);
        thumb.layout(tile);
        thumbReference.layout(tile);
        EXPECT_NEAR(thumb.mYList[std::size_t(c.gridIndex)], 75 - (c.db + 20) * 70 / 40, 0.05);
        for (std::size_t i = 0; i < thumb.mYList.size(); ++i)
            ASSERT_NEAR(thumb.mYList[i], thumbReference.mYList[i], 1e-9) << i;
        EXPECT_EQ(out.band.getAllData() + out.hpf.getAllData() + out.lpf.getAllData(), said);
    }
}

// A band type the mixer reported outside the block's table (8, 9 and 11 would otherwise read as
// a filter or a notch) adds nothing to the curve and has no handle to drag.
TEST_F(PainterFixture, ABandOfATypeOutsideTheTableIsNeitherDrawnNorGivenAHandle)
{
    ChannelEq ch;
    std::vector<EqBaseModel *> without = ch.list();
    without.erase(without.begin() + 1);
    OscilloscopePainterVlk reference(without, 0, true, 16);
    reference.layout(kSize);
    for (int type : {4, 8, 9, 11}) {
        SCOPED_TRACE(type);
        ch.band(1).mType = type;
        OscilloscopePainterVlk painter(ch.list(), 2, true, 16);
        painter.layout(kSize);
        EXPECT_EQ(painter.handleDrawOrder(), (std::vector<int>{0, 3, 4, 5, 2}));
        ASSERT_EQ(painter.mYList.size(), reference.mYList.size());
        for (std::size_t i = 0; i < painter.mYList.size(); ++i)
            ASSERT_NEAR(painter.mYList[i], reference.mYList[i], 1e-9) << i;
    }
}

// The "HPF" and "LPF" captions are wider than the band names: drawn at the graph's text size they
// crossed the ring. Every handle's caption, selected or not, keeps its letters inside the ring
// with a pixel of air, on the canvas the equaliser page gives the graph in a 1280 x 720 and a
// 1440 x 900 window. The letters are read from the pixels: the graph drawn without its texts,
// compared with the graph as drawn, leaves the texts' ink.
TEST_F(PainterFixture, FilterCaptionsStayInsideTheirHandleRing)
{
    struct Row
    {
        const char *name;
        QSizeF window;
        QSize canvas; // the page's graph less the label strip under it, worked out from its layout
    };
    const Row rows[] = {{"1280 x 720", {1280, 720}, {805, 489}}, {"1440 x 900", {1440, 900}, {905, 593}}};
    const QColor page = QColor::fromRgba(0xFFCBD1D6);
    constexpr double radius = OscilloscopePainterVlk::kHandleRadius;
    // The ring is stroked on the disc's edge; the letters keep a pixel from its inside.
    constexpr double reach = radius - OscilloscopePainterVlk::kRingWidth / 2 - 1;
    // A pixel more than half covered by a caption's letters: 128 of the 232 levels of red between
    // the letters and their disc (white on blue, blue on white). Letters that stay inside a circle
    // cover less than half of any pixel whose centre lies outside it.
    const auto inked = [](QColor drawn, QColor bare) {
        return std::max({std::abs(drawn.red() - bare.red()), std::abs(drawn.green() - bare.green()),
                         std::abs(drawn.blue() - bare.blue())}) >= 128;
    };
    for (const Row &row : rows) {
        DesignSizeVelkor::setWindowSize(row.window);
        for (const int selected : {4, 5, 0}) {
            SCOPED_TRACE(testing::Message() << row.name << ", selected " << selected);
            ChannelEq ch;
            OscilloscopePainterVlk painter(ch.list(), selected, true, 16); // the page's text size
            const auto paint = [&](QPainter &p, const QSizeF &s) { painter.paint(p, s); };
            const QImage drawn = controls_test::paintToImage(
                row.canvas, paint, page,
                QStringLiteral("graph_eq_filter_captions_%1w_sel%2").arg(int(row.window.width())).arg(selected));
            const QImage bare = drawn_text::render(row.canvas, page, false, paint);
            const std::vector<int> shown = painter.handleDrawOrder();
            ASSERT_EQ(shown.size(), 6u);
            for (const int index : shown) {
                const QPointF c = painter.mPointList[std::size_t(index)];
                QRect ink;
                QStringList outside;
                for (int y = int(c.y() - radius) - 2; y <= int(c.y() + radius) + 2; ++y) {
                    for (int x = int(c.x() - radius) - 2; x <= int(c.x() + radius) + 2; ++x) {
                        // Within the handle, its ring included: a caption crossing the ring inks it.
                        const double d = QLineF(c, QPointF(x + 0.5, y + 0.5)).length();
                        if (d > radius + 2 || !drawn.rect().contains(x, y)
                            || !inked(drawn.pixelColor(x, y), bare.pixelColor(x, y)))
                            continue;
                        ink |= QRect(x, y, 1, 1);
                        if (d > reach)
                            outside << QStringLiteral("%1 (%2, %3)").arg(d, 0, 'f', 2).arg(x + 0.5 - c.x(), 0, 'f', 1)
                                           .arg(y + 0.5 - c.y(), 0, 'f', 1);
                    }
                }
                EXPECT_TRUE(outside.isEmpty()) << "handle " << index << ": " << outside.size()
                                               << " px of ink beyond the ring's inside less 1 px, at "
                                               << outside.join(' ').toStdString();
                // Still a caption one reads: letters of some height, the filters' three some width.
                EXPECT_GT(ink.height(), 6) << index;
                if (index >= 4) {
                    EXPECT_GT(ink.width(), 14) << index;
                }
            }
        }
    }
}
