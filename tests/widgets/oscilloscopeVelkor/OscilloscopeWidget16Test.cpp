/*
 * Tests the EQ graph widget's gesture handling: hit-testing band handles, dragging frequency and
 * gain, stepping Q with a pinch, and the order and timing of its two report callbacks. The fixture
 * builds the widget over a channel's band list and records every report into `calls`, tagged 'S'
 * for the band callback and 'X' for the filter callback. It replaces the widget's deferral with a
 * hook that queues each report with its delay, so a test can inspect the delays and run the
 * reports later. Handles exist only after a paint, so make() renders once unless told not to. Each
 * gesture is driven as onScaleStart, then any number of onScaleUpdate calls, then onScaleEnd.
 */
#include "widgets/oscilloscopeVelkor/OscilloscopeWidget16.h"

#include "widgets/GraphTestSupport.h"
#include "WindowWaitVelkor.h"

#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <tuple>

#include <cmath>

using namespace graph_test;

namespace {

// One recorded report; the defaulted equality lets a whole vector of reports be checked with one
// EXPECT_EQ.
struct Call
{
    char kind; // 'S' band report, 'X' filter report
    int index;
    bool finish;
    bool operator==(const Call &) const = default;
};

// Lets gtest print a failing report as, for example, S(1, true) rather than as raw bytes.
std::ostream &operator<<(std::ostream &os, const Call &c)
{
    return os << c.kind << "(" << c.index << (c.finish ? ", true)" : ", false)");
}

struct GraphFixture : ::testing::Test
{
    ChannelEq ch;
    std::vector<Call> calls;
    // Queued reports with their delay in ms, kept until runDeferred runs them; `delays` keeps only
    // the delays and is never cleared by runDeferred, so a test can count what was queued even
    // after running it.
    std::vector<std::pair<int, std::function<void()>>> deferred;
    std::vector<int> delays;
    std::unique_ptr<OscilloscopeWidget16> w;

    void SetUp() override { pinDesignSize(); }

    // An empty list means the fixture's own channel; selectIndex is passed through unchecked, so a
    // test can give one outside the list (42). With paint false the widget keeps no view size and
    // no handles.
    void make(int selectIndex, std::vector<EqBaseModel *> list = {}, bool paint = true)
    {
        if (list.empty())
            list = ch.list();
        w = std::make_unique<OscilloscopeWidget16>(
            list, selectIndex, true, 16, [this](int i, bool f) { calls.push_back({'S', i, f}); },
            [this](int i, bool f) { calls.push_back({'X', i, f}); });
        // Without this hook the widget runs deferred reports on its own child QTimers, as the
        // last-but-one test shows; here each one is captured instead.
        w->setDefer([this](int ms, std::function<void()> call) {
            delays.push_back(ms);
            deferred.emplace_back(ms, std::move(call));
        });
        // The canvas is 679 x 440, a plot of 600 x 400 at (49, 20); the labels' strip lies below it.
        w->resize(679, 440 + int(w->bleed().bottom()));
        if (paint)
            repaint();
    }
    // Renders into an offscreen image; it is this render that fills viewSize and the handle list
    // the hit tests use.
    void repaint()
    {
        QImage img(w->size(), QImage::Format_ARGB32);
        w->render(&img);
    }
    // Runs the deferred reports as the event loop would: by due time, in queue order.
    void runDeferred()
    {
        // stable_sort keeps queue order among equal delays, so two 0 ms reports and then a 110 ms
        // one run in exactly that order.
        std::stable_sort(deferred.begin(), deferred.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        // Running from a moved-out copy means a report that queues more work adds to a fresh list
        // rather than the one being iterated; clear() makes the moved-from vector certainly empty.
        auto pending = std::move(deferred);
        deferred.clear();
        for (auto &d : pending)
            d.second();
    }
    // Centre of handle i from the last paint, in widget coordinates; at() throws if there are
    // fewer handles.
    QPointF handle(int i) const { return w->pointList().at(std::size_t(i)); }
    // One-pointer gesture: press at `from`, then a single update moving by `delta` at scale 1.
    void drag(QPointF from, QPointF delta)
    {
        w->onScaleStart(from, 1);
        w->onScaleUpdate(delta, 1.0, 1);
    }
};

} // namespace

TEST_F(GraphFixture, TheFrequencyLabelsKeepAStripUnderTheCanvas)
{
    make(0);
    EXPECT_GT(w->bleed().bottom(), 0);
    EXPECT_EQ(w->canvasRect(), QRectF(0, 0, 679, 440));
    const double before = w->bleed().bottom();
    w->setTextSize(30);
    EXPECT_GT(w->bleed().bottom(), before);
}

// With no paint there are no handles, so the press hits nothing; the end still sends one finishing
// band report for the selection (1) and queues nothing.
TEST_F(GraphFixture, NoHandlesBeforeTheFirstPaint)
{
    make(1, {}, false);
    EXPECT_FALSE(w->viewSize().has_value());
    EXPECT_TRUE(w->pointList().empty());
    w->onScaleStart(QPointF(270, 270), 1);
    EXPECT_EQ(w->state().mStaticType, StaticTypeVlk::NONE);
    w->onScaleUpdate(QPointF(5, 5), 1.0, 1);
    w->onScaleEnd();
    EXPECT_EQ(calls, (std::vector<Call>{{'S', 1, true}}));
    EXPECT_TRUE(deferred.empty());
}

// The hit box is a square reaching 30 px either side of the handle centre, open on the right and
// bottom: offset -30 hits, +30 misses, 29.9 hits and -30.1 misses. A miss leaves the selection at
// 0, and setBands restores the bands and selection after each case.
TEST_F(GraphFixture, HitBoxIncludesLeftAndTopEdgesOnly)
{
    make(0);
    ASSERT_EQ(w->pointList().size(), 6u);
    EXPECT_EQ(*w->viewSize(), QSizeF(679, 440));
    EXPECT_EQ(w->state().mDrawWidth, 600);
    EXPECT_EQ(w->state().mDrawHeight, 400);
    const QPointF c = handle(2); // peak at 3 kHz, clear of the others
    const struct { QPointF offset; bool hit; } cases[] = {
        {{-30, 0}, true}, {{0, -30}, true}, {{-30, -30}, true}, {{29.9, 29.9}, true},
        {{30, 0}, false}, {{0, 30}, false}, {{-30.1, 0}, false},
    };
    for (const auto &c0 : cases) {
        calls.clear();
        w->onScaleStart(c + c0.offset, 1);
        EXPECT_EQ(w->state().mStaticType, c0.hit ? StaticTypeVlk::EQ_ALL_CHANGE : StaticTypeVlk::NONE)
            << c0.offset.x() << "," << c0.offset.y();
        EXPECT_EQ(w->selectIndex(), c0.hit ? 2 : 0);
        w->onScaleEnd();
        w->setBands(ch.list(), 0, true);
    }
}

// Where the low shelf's box and the high-pass's box overlap, the selected band (4) wins and the
// drag is a filter drag with an 'X' report; once neither is selected, the lower index (0) wins as
// a band drag.
TEST_F(GraphFixture, OverlappingBoxesPreferTheSelectedBandThenTheLowerIndex)
{
    make(4);
    const QPointF between = (handle(0) + handle(4)) / 2; // low shelf and high-pass overlap here
    w->onScaleStart(between, 1);
    EXPECT_EQ(w->state().mStaticType, StaticTypeVlk::EQ_LPF_HPF);
    EXPECT_EQ(w->xoverIndex(), 4);
    EXPECT_EQ(calls, (std::vector<Call>{{'X', 4, false}}));
    w->onScaleEnd();

    calls.clear();
    w->setBands(ch.list(), 1, true);
    w->onScaleStart(between, 1);
    EXPECT_EQ(w->state().mStaticType, StaticTypeVlk::EQ_ALL_CHANGE);
    EXPECT_EQ(w->selectIndex(), 0);
    EXPECT_EQ(calls, (std::vector<Call>{{'S', 0, false}}));
}

// Pressing 20 px right of the centre records the centre itself as the touch point, so the 1 px
// move lands at c + (1, 1) and not at the finger.
TEST_F(GraphFixture, GrabbedBandMovesFromItsCentreNotFromTheFinger)
{
    make(0);
    const QPointF c = handle(2);
    drag(c + QPointF(20, 0), QPointF(1, 1));
    EXPECT_EQ(*w->touchOffset(), c + QPointF(1, 1));
    // Under the finger it would be 3.75 kHz (index 91); under the handle + 1 px it stays at 3 kHz.
    EXPECT_EQ(ch.band(2).fre(), 87);
    EXPECT_EQ(ch.band(2).gain(), 259); // 5.9 dB
}

// x maps 49..649 to 20 Hz..20 kHz at 200 px per decade, e.g. 449 is two decades above 20 Hz, 2000
// Hz; y 220 is 0 dB and one pixel lower is -0.1 dB. Points past either end clamp to 20 Hz, 20 kHz
// and ±18 dB.
TEST_F(GraphFixture, InverseMappingAndFilterLimits)
{
    make(0);
    ch.band(3).mType = 3; // the channel's low-pass band
    ch.band(3).mType3On = 1;
    ch.band(3).mType3Fre = 100;
    repaint();
    EXPECT_DOUBLE_EQ(w->calcXToFreq(49), 20);
    EXPECT_DOUBLE_EQ(w->calcXToFreq(649), 20000);
    EXPECT_DOUBLE_EQ(w->calcXToFreq(-50), 20);
    EXPECT_DOUBLE_EQ(w->calcXToFreq(900), 20000);
    EXPECT_DOUBLE_EQ(w->calcXToFreq(449), 2000);
    EXPECT_DOUBLE_EQ(w->calcYToGain(220), 0);
    EXPECT_DOUBLE_EQ(w->calcYToGain(221), -0.1);
    EXPECT_DOUBLE_EQ(w->calcYToGain(-500), 18);
    EXPECT_DOUBLE_EQ(w->calcYToGain(1000), -18);

    // Inverse of the x mapping above, so each case can drag a handle to an exact target frequency.
    const auto xOf = [](double f) { return 49 + 200 * std::log10(f / 20); };
    const struct { int band; double toHz; int expected; StaticTypeVlk mode; } cases[] = {
        {4, 2000, 59, StaticTypeVlk::EQ_LPF_HPF},   // high-pass stops at 600 Hz
        {4, 300, 47, StaticTypeVlk::EQ_LPF_HPF},    // within its range
        {5, 50, 28, StaticTypeVlk::EQ_LPF_HPF},     // low-pass stops at 100 Hz
        {5, 12500, 112, StaticTypeVlk::EQ_LPF_HPF},
        {3, 50, 28, StaticTypeVlk::EQ_FRE_CHANGE},  // so does the low-pass band
        {2, 10, 0, StaticTypeVlk::EQ_ALL_CHANGE},   // below 20 Hz: 20 Hz
        {2, 40000, 120, StaticTypeVlk::EQ_ALL_CHANGE},
    };
    for (const auto &c : cases) {
        // Each earlier case moved a handle, so the handles are recomputed before one is read.
        repaint();
        const QPointF h = handle(c.band);
        w->onScaleStart(h, 1);
        EXPECT_EQ(w->state().mStaticType, c.mode) << c.band;
        w->onScaleUpdate(QPointF(xOf(c.toHz) - h.x(), 0.5), 1.0, 1);
        w->onScaleEnd();
        EXPECT_EQ(ch.list()[std::size_t(c.band)]->fre(), c.expected) << c.band << " to " << c.toHz;
    }
    // A frequency-only drag leaves the gain alone.
    EXPECT_EQ(ch.band(3).gain(), 200);
}

// Stored gain is 200 at 0 dB with 10 units per dB, so +18 dB is 380 and -18 dB is 20, however far
// outside the plot the finger goes.
TEST_F(GraphFixture, GainIsHeldToEighteenDecibels)
{
    make(1);
    const QPointF c = handle(1);
    drag(c, QPointF(0, -600)); // far above the plot
    EXPECT_EQ(ch.band(1).gain(), 380);
    w->onScaleUpdate(QPointF(0, 2000), 1.0, 1); // far below
    EXPECT_EQ(ch.band(1).gain(), 20);
    w->onScaleUpdate(QPointF(0, 0), 1.0, 1); // no movement: nothing
    EXPECT_EQ(ch.band(1).gain(), 20);
}

// Two pointers skip the hit test and pinch the selected band. Starting from scale 1.0, 1.04 makes
// no step but 1.06 raises Q by one; 1.5 still makes only one step per update; 1.52 is compared
// with 1.5 and does nothing; 1.0 then steps down, 0.96 does not, and 0.9 steps down again.
TEST_F(GraphFixture, PinchStepsQOnlyOnAPeakingBand)
{
    make(1);
    ch.band(1).mQ = 16;
    w->onScaleStart(QPointF(300, 300), 2); // two pointers: no hit test
    EXPECT_EQ(w->state().mStaticType, StaticTypeVlk::NONE);
    const struct { double scale; int q; } steps[] = {
        {1.04, 16}, {1.06, 17}, {1.5, 18}, {1.52, 18}, {1.0, 17}, {0.96, 17}, {0.9, 16},
    };
    for (const auto &s : steps) {
        w->onScaleUpdate(QPointF(0, 0), s.scale, 2);
        EXPECT_EQ(ch.band(1).q(), s.q) << s.scale;
    }
    // Each of the four Q changes queued one 0 ms report.
    EXPECT_EQ(delays, (std::vector<int>{0, 0, 0, 0}));
    w->onScaleEnd();
    // The end resets the pinch reference, so the next pinch starts from 1.0 again.
    EXPECT_EQ(w->state().mLastScale, 1.0);

    // The ends of the table hold.
    ch.band(1).mQ = 31;
    w->onScaleStart(QPointF(300, 300), 2);
    w->onScaleUpdate({}, 1.2, 2);
    EXPECT_EQ(ch.band(1).q(), 31);
    w->onScaleEnd();
    ch.band(1).mQ = 0;
    w->onScaleStart(QPointF(300, 300), 2);
    w->onScaleUpdate({}, 0.8, 2);
    EXPECT_EQ(ch.band(1).q(), 0);
    w->onScaleEnd();
    // A Q index the mixer sent outside the table steps from the end it is shown at (31).
    for (const auto &[stored, scale, q] : {std::tuple{255, 0.8, 30}, std::tuple{32, 0.8, 30}, std::tuple{255, 1.2, 31}}) {
        ch.band(1).mQ = stored;
        w->onScaleStart(QPointF(300, 300), 2);
        w->onScaleUpdate({}, scale, 2);
        EXPECT_EQ(ch.band(1).q(), q) << stored << " " << scale;
        w->onScaleEnd();
    }

    // Shelves, filters and a selection outside the list are not pinched.
    for (int sel : {0, 4, 3, 9}) {
        delays.clear();
        w->setBands(ch.list(), sel, true);
        // The list has six bands, so selection 9 is never used as an index here.
        const int before = sel < 6 ? ch.list()[std::size_t(sel)]->q() : 0;
        w->onScaleStart(QPointF(300, 300), 2);
        w->onScaleUpdate({}, 1.5, 2);
        if (sel < 6) {
            EXPECT_EQ(ch.list()[std::size_t(sel)]->q(), before) << sel;
        }
        EXPECT_TRUE(delays.empty()) << sel;
        w->onScaleEnd();
    }
}

// A band drag reports synchronously at its start, queues a 0 ms report for each move, and at the
// end sends its finish at once and queues a 110 ms finish as well.
TEST_F(GraphFixture, BandDragReportsAtOnceQueuedAndFinishTwice)
{
    make(0);
    const QPointF c = handle(1);
    w->onScaleStart(c, 1);
    EXPECT_EQ(calls, (std::vector<Call>{{'S', 1, false}})); // synchronously at the start
    w->onScaleUpdate(QPointF(3, 0), 1.0, 1);
    w->onScaleUpdate(QPointF(3, 0), 1.0, 1);
    EXPECT_EQ(calls.size(), 1u); // moves are queued
    w->onScaleEnd();
    EXPECT_EQ(delays, (std::vector<int>{0, 0, 110}));
    EXPECT_EQ(calls, (std::vector<Call>{{'S', 1, false}, {'S', 1, true}}));
    EXPECT_EQ(w->state().mStaticType, StaticTypeVlk::NONE);
    EXPECT_FALSE(w->touchOffset().has_value());

    // A queued report reads the selection when it runs.
    w->setBands(ch.list(), 3, true);
    runDeferred();
    // The queued reports were built during the drag on band 1 but report band 3, the selection
    // when they run.
    EXPECT_EQ(calls, (std::vector<Call>{{'S', 1, false}, {'S', 1, true}, {'S', 3, false}, {'S', 3, false},
                                        {'S', 3, true}}));
}

// A filter drag sends an 'X' report synchronously at its start and for each move, then 'X' and 'S'
// finishes at the end, and queues nothing.
TEST_F(GraphFixture, FilterDragReportsSynchronously)
{
    make(0);
    const QPointF c = handle(5);
    w->onScaleStart(c, 1);
    w->onScaleUpdate(QPointF(-40, 0), 1.0, 1);
    w->onScaleEnd();
    EXPECT_TRUE(delays.empty());
    EXPECT_EQ(calls, (std::vector<Call>{{'X', 5, false}, {'X', 5, false}, {'X', 5, true}, {'S', 5, true}}));
    EXPECT_LT(ch.lpf.fre(), 118);
}

// A press on nothing yields only the finishing report for the current selection; a press on a
// handle with no move yields the start and the finish, and nothing is queued either way.
TEST_F(GraphFixture, GestureWithoutMoveReportsOnlyItsEndAndStart)
{
    make(2);
    w->onScaleStart(QPointF(5, 5), 1); // nothing there
    w->onScaleEnd();
    EXPECT_EQ(calls, (std::vector<Call>{{'S', 2, true}}));
    calls.clear();
    w->onScaleStart(handle(0), 1);
    w->onScaleEnd();
    EXPECT_EQ(calls, (std::vector<Call>{{'S', 0, false}, {'S', 0, true}}));
    EXPECT_TRUE(delays.empty());
}

// A band of type 11 is hit without a start report and can change only its gain: the drag 200 px
// left and 50 px up leaves its 1000 Hz alone and raises the gain by 50 units, or 5 dB.
TEST_F(GraphFixture, NotchIsHitSilentlyAndMovesChangeOnlyItsGain)
{
    EqModelSingle notch(true);
    notch.mType = 11;
    notch.mFre = 1000; // hertz: its handle stays at the right end of the grid
    notch.setGain(200);
    EqModelSingle peak;
    make(1, {&notch, &peak});
    w->onScaleStart(handle(0), 1);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(w->state().mStaticType, StaticTypeVlk::EQ_GAIN_CHANGE);
    EXPECT_EQ(w->selectIndex(), 0);
    w->onScaleUpdate(QPointF(-200, -50), 1.0, 1);
    EXPECT_EQ(notch.mFre, 1000);
    EXPECT_EQ(notch.gain(), 250);
}

// Mouse press, move and release drive the same gesture; the 20 px rise lifts the stored gain by 20
// to 280, and delays hold the move's 0 ms report and the 110 ms finish. A lost grab ends the
// gesture like a release.
TEST_F(GraphFixture, MouseDragAndLostGrab)
{
    make(0);
    const QPointF c = handle(2);
    controls_test::press(w.get(), c);
    controls_test::move(w.get(), c + QPointF(0, -20));
    EXPECT_EQ(ch.band(2).gain(), 280);
    controls_test::release(w.get(), c + QPointF(0, -20));
    EXPECT_EQ(calls.back(), (Call{'S', 2, true}));
    EXPECT_EQ(delays, (std::vector<int>{0, 110}));

    calls.clear();
    controls_test::press(w.get(), c);
    controls_test::cancelGrab(w.get());
    EXPECT_EQ(calls, (std::vector<Call>{{'S', 2, false}, {'S', 2, true}}));
    EXPECT_EQ(w->state().mStaticType, StaticTypeVlk::NONE);
}

// Spreading two fingers from 100 to 120 px apart is a scale of 1.2, one Q step from 10 to 11. A
// second finger joining a one-finger drag finishes that drag, queues its 110 ms report and sets
// the state back to NONE.
TEST_F(GraphFixture, TouchPinchAndASecondFingerJoiningADrag)
{
    make(1);
    ch.band(1).mQ = 10;
    w->show();
    ASSERT_TRUE(windowExposed(w.get()));
    repaint();
    // One device for the process: Qt keeps registered devices until it exits.
    static QPointingDevice *device = QTest::createTouchDevice();

    // Two fingers 100 px apart spread to 120: scale 1.2, one step.
    QTest::touchEvent(w.get(), device).press(0, QPoint(250, 300), w.get()).press(1, QPoint(350, 300), w.get());
    QTest::touchEvent(w.get(), device).move(0, QPoint(240, 300), w.get()).move(1, QPoint(360, 300), w.get());
    EXPECT_EQ(ch.band(1).q(), 11);
    QTest::touchEvent(w.get(), device).release(0, QPoint(240, 300), w.get()).release(1, QPoint(360, 300), w.get());
    EXPECT_EQ(calls.back(), (Call{'S', 1, true}));

    // One finger drags band 2; a second finger ends that drag and starts a pinch on it.
    calls.clear();
    const QPointF c = handle(2);
    QTest::touchEvent(w.get(), device).press(0, c.toPoint(), w.get());
    QTest::touchEvent(w.get(), device).move(0, (c + QPointF(0, -10)).toPoint(), w.get());
    EXPECT_EQ(w->state().mStaticType, StaticTypeVlk::EQ_ALL_CHANGE);
    QTest::touchEvent(w.get(), device)
        .stationary(0)
        .press(1, (c + QPointF(80, -10)).toPoint(), w.get());
    EXPECT_EQ(w->state().mStaticType, StaticTypeVlk::NONE);
    EXPECT_EQ(calls, (std::vector<Call>{{'S', 2, false}, {'S', 2, true}}));
    EXPECT_EQ(delays.back(), 110);
    QTest::touchEvent(w.get(), device).release(0, c.toPoint(), w.get()).release(1, c.toPoint(), w.get());
}

// With no defer hook, a drag leaves two active child timers, of 0 and 110 ms; processEvents fires
// the 0 ms one. Deleting the widget deletes its child timers too, which the QPointer shows, so no
// report arrives afterwards.
TEST_F(GraphFixture, DeferredReportsRunOnTimersOwnedByTheWidget)
{
    ChannelEq local;
    int reports = 0;
    auto *graph = new OscilloscopeWidget16(local.list(), 0, true, 16, [&](int, bool) { ++reports; }, {});
    graph->resize(679, 460);
    QImage img(graph->size(), QImage::Format_ARGB32);
    graph->render(&img);
    const QPointF c = graph->pointList().at(1);
    graph->onScaleStart(c, 1);
    graph->onScaleUpdate(QPointF(2, 2), 1.0, 1);
    graph->onScaleEnd();
    EXPECT_EQ(reports, 2); // the start and the end's synchronous finish
    std::vector<int> intervals;
    for (QTimer *t : graph->findChildren<QTimer *>()) {
        EXPECT_TRUE(t->isActive());
        intervals.push_back(t->interval());
    }
    std::sort(intervals.begin(), intervals.end());
    EXPECT_EQ(intervals, (std::vector<int>{0, 110}));

    QCoreApplication::processEvents(); // the zero-delay report
    EXPECT_EQ(reports, 3);
    // Closing the page right after the drag: the 110 ms timer goes with the widget.
    QPointer<QTimer> pending = graph->findChildren<QTimer *>().value(0);
    ASSERT_TRUE(pending);
    delete graph;
    EXPECT_TRUE(pending.isNull());
    QCoreApplication::processEvents();
    EXPECT_EQ(reports, 3);
}

// Selection 42 is outside the six-band list: a miss, a move and a pinch on it queue nothing, and a
// later hit still selects band 1 as usual.
TEST_F(GraphFixture, SelectionOutsideTheListIsSafe)
{
    make(42);
    w->onScaleStart(QPointF(5, 5), 1);
    w->onScaleUpdate(QPointF(10, 10), 1.0, 1);
    w->onScaleUpdate({}, 1.5, 2);
    w->onScaleEnd();
    EXPECT_TRUE(delays.empty());
    // A hit still selects normally.
    w->onScaleStart(handle(1), 1);
    EXPECT_EQ(w->selectIndex(), 1);
    EXPECT_EQ(toString(w->state().mStaticType), "StaticTypeVlk.EQ_ALL_CHANGE");
}
