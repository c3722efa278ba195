/*
 * Tests the painter and widget that draw the summed cut of up to 16 feedback-suppression notches.
 * Notches are EqModelSingle models of type 11, each with a frequency and a speed, handed over as
 * base-class pointers. After layout on a 660 x 440 size, the plot runs from +5 dB at y 20 to -35
 * dB at y 420, 10 px per dB. The tests check the flat and deep cases with their shadow area, the
 * colours when off and on, and that the widget swallows mouse presses.
 */
#include "widgets/oscilloscopeVelkor/fba/OscilloscopeFbaPainter16.h"
#include "widgets/oscilloscopeVelkor/fba/OscilloscopeFbaWidget16.h"

#include "widgets/GraphTestSupport.h"

#include <gtest/gtest.h>

using namespace graph_test;

namespace {

// From the checks below, the plot spans x 30 to 630 and y 20 to 420.
const QSizeF kSize(660, 440); // plot 600 x 400

std::vector<EqModelSingle> notches(std::initializer_list<int> hz, int speed)
{
    std::vector<EqModelSingle> out;
    for (int f : hz) {
        EqModelSingle n(true);
        n.mType = 11;
        n.mFre = f;
        n.mFbaSpeed = speed;
        out.push_back(n);
    }
    return out;
}

// The pointers stay valid only while the list is alive and not resized.
std::vector<EqBaseModel *> pointers(std::vector<EqModelSingle> &list)
{
    std::vector<EqBaseModel *> out;
    for (auto &n : list)
        out.push_back(&n);
    return out;
}

} // namespace

TEST(OscilloscopeFbaPainter16, NoNotchIsAFlatLineFiveDecibelsBelowTheTop)
{
    pinDesignSize();
    OscilloscopeFbaPainter16 painter({}, true, 15);
    painter.layout(kSize);
    // 0 dB lies 5 dB below the top: 20 + 5 * 10 = 70.
    EXPECT_DOUBLE_EQ(painter.calcYPoint(0, kSize), 70); // 5/40 of the plot below its top
    EXPECT_DOUBLE_EQ(painter.calcYPoint(5, kSize), 20);
    EXPECT_DOUBLE_EQ(painter.calcYPoint(-35, kSize), 420);
    // One y per fine-grid point.
    ASSERT_EQ(painter.mYList.size(), 241u);
    for (double y : painter.mYList)
        EXPECT_DOUBLE_EQ(y, 70);
    EXPECT_DOUBLE_EQ(painter.mXList.back(), 630);
    // With no cut, the shadow has zero height.
    EXPECT_NEAR(painter.shadowPath().boundingRect().height(), 0, 1e-9);
    EXPECT_EQ(painter.mYTitleList.at(1), "0dB");
}

TEST(OscilloscopeFbaPainter16, NotchesCutAndDeepSumsRunAlongTheBottom)
{
    pinDesignSize();
    auto list = notches({1000, 1000, 1000, 1000, 1000, 1000}, 2); // 6 x 8 dB at 1 kHz
    OscilloscopeFbaPainter16 painter(pointers(list), true, 15);
    painter.layout(kSize);
    // At 1 kHz the model y is 20 + (5 + 48) * 10 = 550, past the plot's bottom.
    EXPECT_GT(painter.mYList[136], 420); // -48 dB: below the plot
    // The drawn curve is held at the bottom edge, y 420.
    for (const QPointF &pt : lineEnds(painter.curvePath()))
        EXPECT_LE(pt.y(), 420);
    // The shadow then fills from the 0 dB line down to that bottom edge.
    const QRectF area = painter.shadowPath().boundingRect();
    EXPECT_DOUBLE_EQ(area.bottom(), 420);
    EXPECT_DOUBLE_EQ(area.top(), 70);

    auto one = notches({250}, 0); // slow: 3 dB
    OscilloscopeFbaPainter16 shallow(pointers(one), true, 15);
    shallow.layout(kSize);
    // The largest y is the deepest point; one slow notch must reach -3 dB (y 100) within 1 px.
    const double deepest = *std::max_element(shallow.mYList.begin(), shallow.mYList.end());
    EXPECT_NEAR(deepest, shallow.calcYPoint(-3, kSize), 1.0);
}

TEST(OscilloscopeFbaPainter16, ColoursAndNoHandles)
{
    pinDesignSize();
    auto list = notches({400, 2500}, 1);
    OscilloscopeFbaWidget16 w(pointers(list), false, 15);
    // The height includes the widget's bottom bleed, so the plot keeps its 440 px layout.
    w.resize(660, 440 + int(w.bleed().bottom()));
    const QImage off = controls_test::grabWidget(&w);
    // The widget offers no draggable points.
    EXPECT_TRUE(w.pointList().empty());
    // Off: the flat stretch of the curve is white (3 px wide on the 0 dB line, y = 70).
    EXPECT_TRUE(controls_test::near(pixel(off, {60, 70}), Qt::white, 30));
    w.setNotches(pointers(list), true);
    const QImage on = controls_test::grabWidget(&w, QStringLiteral("graph_feedback_notches"));
    // Turned on, the same pixel turns bluish, and a pixel well below the curve has this fixed fill
    // colour.
    EXPECT_TRUE(bluish(pixel(on, {60, 70})));
    EXPECT_EQ(pixel(on, {300, 300}), QColor::fromRgba(0xFFB0B8BF));

    // Presses change nothing and do not reach the page below.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(300, 70), QPointF(300, 70), Qt::LeftButton, Qt::LeftButton,
                      {});
    QCoreApplication::sendEvent(&w, &press);
    // The press is accepted, so the page below never sees it, and the notch frequency stays
    // unchanged.
    EXPECT_TRUE(press.isAccepted());
    EXPECT_EQ(list[0].mFre, 400);
}
