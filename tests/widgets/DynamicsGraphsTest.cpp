#include "widgets/AutoGainVelkorPaint.h"
#include "widgets/CompressorIconPainter16.h"
#include "widgets/CompressorVelkorPaint.h"
#include "widgets/NoiseGatePaint.h"

#include "modelsVelkor/CompressorModelVelkor.h"
#include "widgets/GraphTextVelkor.h"

#include "GraphTestSupport.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>

using namespace graph_test;

namespace {

struct DynamicsFixture : ::testing::Test
{
    void SetUp() override { pinDesignSize(); }
};

// Compressor at 380 x 380: plot (40, 0) 340 x 350, span 548 tenths of a dB.
const QSizeF kComp(380, 380);
CompressorVelkorPaint compressor(double threshold, double ratioLessOne, double knee, double makeUp)
{
    auto d = std::make_shared<CompressorDataVelkor>();
    d->mThreshold = threshold;
    d->mRatioLessOne = ratioLessOne;
    d->mKnee = knee;
    d->mMakeUp = makeUp;
    CompressorVelkorPaint p(d, 13);
    p.updateRefreshPoint(kComp);
    return p;
}
double compX(double i) { return 40 + (i + 54) * 340 / 548; }
double compY(double out) { return (494 - out) * 350 / 548; }

// Gate at 380 x 380: plot (40, 0) 340 x 360, -100 .. -20 dB.
const QSizeF kGate(380, 380);
QPointF gatePoint(double in, double out) { return {40 + (in + 100) / 80 * 340, (1 - (out + 100) / 80) * 360}; }

// Automatic gain at 400 x 320: plot (40, 0) 360 x 300, -60 .. 0 dB.
const QSizeF kAgc(400, 320);
double agcOut(const AutoGainVelkorPaint &p, int i) { return 60 * (1 - p.mPointList[std::size_t(i)].y() / 300) - 60; }

} // namespace

TEST_F(DynamicsFixture, FramePlotLabelsAndGradient)
{
    NoiseGatePaint gate(0, -60, -20, 14);
    gate.updatePlot(kGate);
    EXPECT_EQ(gate.plotRect(), QRectF(40, 0, 340, 360));
    EXPECT_EQ(gate.calcYLin(340), (std::vector<double>{0, 85, 170, 255, 340}));
    const double h = gate._calculateTextHeight("-20", 14, 40);
    EXPECT_GT(h, 10);
    EXPECT_EQ(gate.yLabelOrigin(0), QPointF(0, -h / 2));
    EXPECT_EQ(gate.yLabelOrigin(2), QPointF(0, 180 - h / 2));
    EXPECT_EQ(gate.xLabelOrigin(4, kGate), QPointF(40 + 340 - 20, 360 + h / 2));
    // A larger font moves the axis labels further below the plot and keeps them centred.
    NoiseGatePaint big(0, -60, -20, 28);
    big.updatePlot(kGate);
    EXPECT_GT(big.xLabelOrigin(0, kGate).y(), gate.xLabelOrigin(0, kGate).y());
    EXPECT_LT(big.yLabelOrigin(2).y(), gate.yLabelOrigin(2).y());
    // "<br>" is filtered, and still measures one line.
    EXPECT_EQ(AutoGainVelkorPaint::_filterText("a<br>b"), "a\n\nb");
    EXPECT_DOUBLE_EQ(gate._calculateTextHeight("a<br>b", 14, 40), gate._calculateTextHeight("ab", 14, 40));

    const QLinearGradient g = DynamicsGraphFrameVelkor::fillGradient(kGate);
    EXPECT_EQ(g.start(), QPointF(380, 380));
    EXPECT_EQ(g.finalStop(), QPointF(380, 0));
    const QImage img = controls_test::paintToImage(kGate.toSize(), [](QPainter &p, const QSizeF &s) {
        p.fillRect(QRectF(QPointF(0, 0), s), DynamicsGraphFrameVelkor::fillGradient(s));
    }, Qt::black);
    EXPECT_EQ(pixel(img, {200, 379}).alpha(), 255); // painted over black: compare colours
    EXPECT_EQ(pixel(img, {200, 379}), pixel(img, {200, 300}));   // lowest 30 %: one colour
    EXPECT_LT(pixel(img, {200, 300}).blue(), pixel(img, {200, 5}).blue());
}

TEST_F(DynamicsFixture, CompressorPointCases)
{
    // Ratio 1: a straight diagonal raised by the make-up.
    auto flat = compressor(300, 0, 200, 60);
    ASSERT_EQ(flat.pointCount(), 549);
    for (int k = 0; k < flat.pointCount(); k += 37) {
        const double i = k - 54;
        EXPECT_NEAR(flat.pointBuffer()[std::size_t(k)].x(), compX(i), 1e-9);
        EXPECT_NEAR(flat.pointBuffer()[std::size_t(k)].y(), compY(i + 60), 1e-9);
    }
    EXPECT_EQ(flat.pointBuffer()[549], QPointF(0, 0)); // the spare buffer point is untouched

    // Hard knee: at i = T exactly the point is i + M; above it slope 1/R.
    auto hard = compressor(300, 3, 0, 0); // T = 246, ratio 4
    EXPECT_DOUBLE_EQ(hard.outputAt(246), 246);
    EXPECT_DOUBLE_EQ(hard.outputAt(346), 246 + 25);
    EXPECT_DOUBLE_EQ(hard.outputAt(100), 100);

    // Soft knee joins both branches.
    auto soft = compressor(300, 3, 200, 10); // knee from 146 to 346
    EXPECT_DOUBLE_EQ(soft.outputAt(146), 146 + 10);
    EXPECT_NEAR(soft.outputAt(345.999999), 246 + 100.0 / 4 + 10, 1e-4);
    EXPECT_DOUBLE_EQ(soft.outputAt(346), 246 + 100.0 / 4 + 10);
    EXPECT_LT(soft.outputAt(246), 246 + 10);

    // Threshold at the left edge: one line of slope 1/R from the bottom-left corner.
    auto edge = compressor(0, 1, 0, 0);
    EXPECT_EQ(edge.pointBuffer()[0], QPointF(40, 350));
    EXPECT_NEAR(edge.pointBuffer()[548].y(), compY(-54 + 548 / 2.0), 1e-9);

    // Infinite ratio: nearly flat above the threshold.
    auto limiter = compressor(300, 127, 0, 0);
    EXPECT_NEAR(limiter.outputAt(494), 246 + 248 / 128.0, 1e-9);
}

TEST_F(DynamicsFixture, CompressorAboveThePlotAndThresholdPosition)
{
    auto hot = compressor(540, 0, 0, 180); // threshold 0 dBu, make-up 18 dB
    const QRectF fill = hot.fillPath().boundingRect();
    EXPECT_DOUBLE_EQ(fill.top(), 0); // cut along the top edge
    for (const QLineF &seg : hot.curveSegments())
        EXPECT_GE(seg.p1().y(), 0);
    EXPECT_LT(hot.curveSegments().size(), 548u);
    EXPECT_FALSE(hot.ratioMarker().has_value()); // its end lies far above the plot

    // Threshold step 54 lands at 540/548 of the width, left of the "0.0" label's line.
    auto top = compressor(540, 3, 0, 0);
    const auto t = top.thresholdMarker();
    ASSERT_TRUE(t.has_value());
    EXPECT_NEAR(t->x(), 40 + 540.0 / 548 * 340, 1e-9);
    EXPECT_LT(t->x(), 40 + 340);

    // Editor record from the model, with the mixer's out-of-range bytes held.
    CompressorModelVelkor model;
    model.mThreshold = 30;
    model.mRatio = 9; // 4.0
    model.mKnee = 5;
    model.mMakeUp = 200;
    const CompressorDataVelkor d = CompressorDataVelkor::ofModel(model);
    EXPECT_DOUBLE_EQ(d.mSpan, 548);
    EXPECT_DOUBLE_EQ(d.mThreshold, 300);
    EXPECT_DOUBLE_EQ(d.mRatioLessOne, 3);
    EXPECT_DOUBLE_EQ(d.mKnee, 100);
    EXPECT_DOUBLE_EQ(d.mMakeUp, 180);

    // A span beyond the buffer, or none, never writes outside it.
    auto wide = std::make_shared<CompressorDataVelkor>();
    wide->mSpan = 5000;
    CompressorVelkorPaint p(wide, 13);
    p.updateRefreshPoint(kComp);
    EXPECT_EQ(p.pointCount(), 550);
    wide->mSpan = 0;
    p.updateRefreshPoint(kComp);
    EXPECT_EQ(p.pointCount(), 0);
}

TEST_F(DynamicsFixture, CompressorRepaintsOnANewRecordOnly)
{
    auto rec = std::make_shared<const CompressorDataVelkor>();
    CompressorVelkorPaint a(rec, 13), b(rec, 13);
    CompressorVelkorPaint c(std::make_shared<const CompressorDataVelkor>(*rec), 13);
    EXPECT_FALSE(b.shouldRepaint(a));
    EXPECT_TRUE(c.shouldRepaint(a));
}

// The "T" and "R" captions stand inside the plot, clear of every axis caption and of each other,
// over the whole range of the editor's record: at the lowest threshold "T" once sat on the
// "-54.0" under the plot, and at the highest the two captions fell on one spot. Checked on the
// compressor page's graph (a square of h(380) with sp(13) captions) in a 1280 x 720 and a
// 1440 x 900 window; the channel editor's small dynamics tile draws no markers.
TEST_F(DynamicsFixture, CompressorMarkersStayInsideThePlotAndClearOfTheCaptions)
{
    struct Window
    {
        const char *name;
        QSizeF size;
    };
    const Window windows[] = {{"1280 x 720", {1280, 720}}, {"1440 x 900", {1440, 900}}};
    const QStringList yTitles{"0.0", "-13.5", "-27.0", "-40.0", "-54.0"};
    const QStringList xTitles{"-54.0", "-40.0", "-27.0", "-13.5", "0.0"};
    const int thresholds[] = {0, 1, 20, 34, 48, 53, 54};
    const int lastRatio = int(CompressorModelVelkor::mRatioTitleList.size()) - 1; // the infinite ratio
    const int ratios[] = {0, 1, 8, lastRatio - 1, lastRatio};
    const std::pair<int, int> kneeAndMakeUp[] = {{0, 0}, {20, 0}, {0, 18}, {10, 9}};
    for (const Window &window : windows) {
        DesignSizeVelkor::setWindowSize(window.size);
        const double side = DesignSizeVelkor::h(380);
        const double font = DesignSizeVelkor::sp(13);
        const double left = DesignSizeVelkor::w(40);
        const double bottom = DesignSizeVelkor::w(30);
        const QSizeF size(side, side);
        const QRectF plot(left, 0, side - left, side - bottom);
        // Each axis caption: its advance centred in a box as wide as the left margin, one line
        // high, beside its grid line.
        const QFontMetricsF fm(GraphTextVelkor::font(font));
        const double h = GraphTextVelkor::lineHeight(QStringLiteral("0"), font, left);
        std::vector<std::pair<QString, QRectF>> captions;
        for (int i = 0; i < 5; ++i) {
            const double adv = fm.horizontalAdvance(yTitles[i]);
            captions.emplace_back(yTitles[i], QRectF((left - adv) / 2, i * plot.height() / 4 - h / 2, adv, h));
        }
        for (int j = 0; j < 5; ++j) {
            const double adv = fm.horizontalAdvance(xTitles[j]);
            captions.emplace_back(xTitles[j],
                                  QRectF(left + j * plot.width() / 4 - adv / 2, plot.bottom() + h / 2, adv, h));
        }
        for (const int threshold : thresholds) {
            for (const int ratio : ratios) {
                for (const auto &[knee, makeUp] : kneeAndMakeUp) {
                    SCOPED_TRACE(testing::Message() << window.name << ": threshold " << threshold << ", ratio " << ratio
                                                    << ", knee " << knee << ", make-up " << makeUp);
                    CompressorModelVelkor model;
                    model.mThreshold = threshold;
                    model.mRatio = ratio;
                    model.mKnee = knee;
                    model.mMakeUp = makeUp;
                    CompressorVelkorPaint painter(std::make_shared<const CompressorDataVelkor>(
                                                      CompressorDataVelkor::ofModel(model)),
                                                  font);
                    painter.updateRefreshPoint(size);
                    const auto t = painter.thresholdMarkerRect();
                    const auto r = painter.ratioMarkerRect();
                    // Leaving a marker out is no way clear: only a point above the plot has none.
                    EXPECT_EQ(t.has_value(), painter.thresholdMarker().has_value());
                    EXPECT_EQ(r.has_value(), painter.ratioMarker().has_value());
                    for (const auto &[name, box] : {std::pair{"T", t}, std::pair{"R", r}}) {
                        if (!box)
                            continue;
                        EXPECT_TRUE(plot.adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(*box))
                            << name << " at " << box->x() << ", " << box->y();
                        for (const auto &[text, caption] : captions)
                            EXPECT_FALSE(box->intersects(caption)) << name << " on \"" << text.toStdString() << '"';
                    }
                    if (t && r) {
                        EXPECT_FALSE(t->intersects(*r));
                    }
                    // The range's corners, for a person to look at.
                    if ((threshold == 0 || threshold == 54) && (ratio == 0 || ratio == lastRatio) && knee == 0
                        && makeUp == 0) {
                        controls_test::paintToImage(size.toSize(), [&](QPainter &p, const QSizeF &s) {
                            painter.paint(p, s);
                        }, QColor::fromRgba(0xFFCBD1D6), QStringLiteral("graph_compressor_markers_%1w_t%2_r%3")
                                                             .arg(int(window.size.width())).arg(threshold).arg(ratio));
                    }
                }
            }
        }
    }
}

TEST_F(DynamicsFixture, CompressorIcon)
{
    const QSizeF size(200, 30);
    CompressorIconPainter16 idle(8, 0, 0, 0, false);
    EXPECT_DOUBLE_EQ(idle.gap(size), 14.0 / 3);
    EXPECT_EQ(idle.upperTrack(size), QRectF(0, 14.0 / 3, 200, 8));
    EXPECT_EQ(idle.lowerTrack(size), QRectF(0, 30 - 14.0 / 3 - 8, 200, 8));
    EXPECT_EQ(idle.inputBar(size).width(), 0);
    EXPECT_EQ(idle.thresholdX(size), 0);

    CompressorIconPainter16 busy(8, 0.5, 0.25, 0.75, false);
    EXPECT_EQ(busy.inputBar(size).width(), 100);
    EXPECT_EQ(busy.reductionBar(size).left(), 150); // from the right edge
    EXPECT_EQ(busy.reductionBar(size).right(), 200);
    CompressorIconPainter16 agc(8, 0.5, 0.25, 0.75, true);
    EXPECT_EQ(agc.reductionBar(size).left(), 0); // from the left edge
    EXPECT_EQ(agc.reductionBar(size).right(), 50);
    CompressorIconPainter16 over(8, 1.5, 0, 0, false); // not clamped
    EXPECT_EQ(over.inputBar(size).width(), 300);

    const QImage img = controls_test::paintToImage(size.toSize(), [&](QPainter &p, const QSizeF &s) {
        busy.paint(p, s);
    }, Qt::black, QStringLiteral("graph_compressor_icon"));
    EXPECT_EQ(pixel(img, {50, 8}), QColor::fromRgba(0xFF00C742));
    EXPECT_EQ(pixel(img, {120, 8}), QColor::fromRgba(0xFF838998));
    EXPECT_EQ(pixel(img, {180, 21}), QColor::fromRgba(0xFFE67A2E));
    EXPECT_EQ(pixel(img, {150, 2}), QColor(Qt::white));
}

TEST_F(DynamicsFixture, GatePointCases)
{
    // Range 0: the diagonal, with a zero-height step at the threshold.
    NoiseGatePaint open(0, -60, 0, 14);
    open.updatePoint(kGate);
    ASSERT_EQ(open.mPointList.size(), 82u);
    EXPECT_EQ(open.mPointList.front(), gatePoint(-100, -100));
    EXPECT_EQ(open.mPointList.back(), QPointF(380, 0)); // the canvas' top-right corner
    EXPECT_EQ(open.mPointList[40], open.mPointList[41]);

    // "-inf" range: nothing left of the threshold; a step up from the bottom edge, then the diagonal.
    NoiseGatePaint closed(0, -40, -73, 14);
    closed.updatePoint(kGate);
    EXPECT_GT(closed.mPointList[0].y(), 1e4);
    const auto [line, fill] = closed._wrapModeOne(kGate);
    const auto lines = lineEnds(line);
    EXPECT_EQ(lines.front(), gatePoint(-40, -40));
    EXPECT_EQ(lines.back(), QPointF(380, 0));
    EXPECT_DOUBLE_EQ(fill.boundingRect().left(), gatePoint(-40, 0).x());
    // -72 dB behaves the same for a threshold of -40.
    NoiseGatePaint deep(0, -40, -72, 14);
    deep.updatePoint(kGate);
    EXPECT_EQ(lineEnds(deep._wrapModeOne(kGate).first).front(), gatePoint(-40, -40));

    // Ducker: diagonal to -60, down by 20 dB, parallel up to -20.
    NoiseGatePaint duck(1, -60, -20, 14);
    duck.updatePoint(kGate);
    ASSERT_EQ(duck.mPointList.size(), 82u);
    EXPECT_EQ(duck.mPointList[40], gatePoint(-60, -60));
    EXPECT_EQ(duck.mPointList[41], gatePoint(-60, -80));
    EXPECT_EQ(duck.mPointList.back(), gatePoint(-20, -40));

    NoiseGatePaint duckTop(1, -20, -20, 14);
    duckTop.updatePoint(kGate);
    ASSERT_EQ(duckTop.mPointList.size(), 81u);
    EXPECT_EQ(duckTop.mPointList.back(), gatePoint(-20, -20));

    // Ducker with "-inf": the diagonal up to the threshold, then down to the bottom edge.
    NoiseGatePaint duckInf(1, -50, -73, 14);
    duckInf.updatePoint(kGate);
    const auto paths = DynamicsGraphFrameVelkor::runPaths(duckInf.mPointList, 40, 360);
    const auto dl = lineEnds(paths.first);
    EXPECT_EQ(dl.back(), QPointF(gatePoint(-50, 0).x(), 360));
    const QImage img = controls_test::paintToImage(kGate.toSize(), [](QPainter &p, const QSizeF &s) {
        NoiseGatePaint(1, -50, -73, 14).paint(p, s);
    });
    EXPECT_TRUE(bluish(pixel(img, gatePoint(-65, -90))));              // filled under the diagonal
    EXPECT_EQ(pixel(img, gatePoint(-30, -90)), QColor::fromRgba(0xFFB0B7BF)); // nothing right of it

    NoiseGatePaint odd(2, -50, -10, 14);
    odd.updatePoint(kGate);
    EXPECT_TRUE(odd.mPointList.empty());
}

TEST_F(DynamicsFixture, GatePaintIsRepeatableAndHasTheCurveColour)
{
    NoiseGatePaint gate(0, -60, -30, 14);
    const auto draw = [&](const QString &save) {
        return controls_test::paintToImage(kGate.toSize(), [&](QPainter &p, const QSizeF &s) { gate.paint(p, s); },
                                           QColor::fromRgba(0xFFCBD1D6), save);
    };
    const QImage first = draw({});
    EXPECT_EQ(first, draw({}));
    // On the diagonal above the threshold: the curve blue; above the curve: the plot grey.
    const QPointF on = gatePoint(-35, -35);
    EXPECT_TRUE(bluish(pixel(first, on)));
    EXPECT_EQ(pixel(first, gatePoint(-75, -30)), QColor::fromRgba(0xFFB0B7BF));
}

TEST_F(DynamicsFixture, AutoGainPointCases)
{
    AutoGainVelkorPaint unity(10, -48, 0, 15, true);
    unity.updatePoint(kAgc);
    ASSERT_EQ(unity.mPointList.size(), 61u);
    for (int i = 0; i <= 60; i += 6)
        EXPECT_NEAR(agcOut(unity, i), i - 60, 1e-9);

    AutoGainVelkorPaint agc(60, -48, 0, 15, true);
    agc.updatePoint(kAgc);
    EXPECT_NEAR(agcOut(agc, 12), -48, 1e-9);        // at the threshold: unchanged
    EXPECT_NEAR(agcOut(agc, 13), -36.12, 1e-9);     // just above: capped boost
    EXPECT_NEAR(agcOut(agc, 47), -13 + 13 * 5.0 / 6, 1e-9); // below the cap
    EXPECT_NEAR(agcOut(agc, 60), 0, 1e-9);
    for (int i = 0; i <= 60; ++i) {
        EXPECT_LE(agcOut(agc, i), 1e-9);
        EXPECT_GE(agc.mPointList[std::size_t(i)].y(), 0);
        EXPECT_LE(agc.mPointList[std::size_t(i)].y(), 300);
    }

    AutoGainVelkorPaint below(60, -30, -35, 15, true); // target under the threshold
    below.updatePoint(kAgc);
    for (int i = 0; i <= 60; i += 5)
        EXPECT_NEAR(agcOut(below, i), i - 60, 1e-9);

    AutoGainVelkorPaint broken(0, -48, 0, 15, true); // no ratio: no boost, no division by zero
    EXPECT_DOUBLE_EQ(broken.outputAt(-30), -30);

    // Off: the same curve in white.
    const auto draw = [&](bool on) {
        return controls_test::paintToImage(kAgc.toSize(), [&](QPainter &p, const QSizeF &s) {
            AutoGainVelkorPaint(60, -48, 0, 15, on).paint(p, s);
        });
    };
    const QImage onImg = draw(true);
    const QImage offImg = draw(false);
    const QPointF capped(40 + 30 * 6, (1 - (-19.12 + 60) / 60) * 300); // input -30: boost capped
    EXPECT_TRUE(bluish(pixel(onImg, capped)));
    EXPECT_GT(pixel(offImg, capped).red(), pixel(onImg, capped).red() + 30);
}
