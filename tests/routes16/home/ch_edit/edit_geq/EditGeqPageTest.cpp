// The graphic equaliser page in a window: faders, the MAIN buttons, the coupling of the band
// list with the graph's window, and renders in both languages.
#include "routes16/home/ch_edit/edit_geq/EditGeqPage.h"

#include "routes16/home/ch_edit/edit_eq_oscilloscope/EqPageFixture.h"
#include "ScrollBarLookVelkor.h"
#include "SpinEventLoop.h"

#include "modelsVelkor/even/ChChangeEven.h"
#include "widgets/AdvancedVerticalVelkorSeekBar.h"
#include "widgets/EditLibAreaVelkor.h"
#include "widgets/EditOnOffRowVelkor.h"
#include "widgets/EditTitleBarVelkor.h"
#include "widgets/GeqGraphWidgetVlk.h"
#include "widgets/ImageButtonVelkor.h"
#include "widgets/NotSupportedBarVelkor.h"
#include "widgets/OnOffSwitchVelkor.h"

#include "dialogsVelkor/CanCelOkVelkorDialogPage.h"

#include <QDialog>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

using namespace eq_test;

namespace {

class GeqPageTest : public EqPageFixture<EditGeqPage, EditGeqLogic>
{
protected:
    static GeqModelSingle &geq(int k) { return velkorDataManger().mGeqModel.mGeqList[std::size_t(k)]; }
    static QByteArray geqFrame(int k) { return sceneFrame(19, 0, k, geq(k).getAllData()); }
    QScrollBar *bar() const { return page->bandList()->horizontalScrollBar(); }

    // The page as the channel editor gives it room in a window of the given size.
    void resizeWindow(QSize size)
    {
        DesignSizeVelkor::setWindowSize(QSizeF(size));
        window->resize(qRound(kPageSize.width() * size.width() / 1280.0), qRound(kPageSize.height() * size.height() / 720.0));
        page->setGeometry(window->rect());
        spinEventLoop();
    }
    // Drags the graph's window one band per step to `start`, drops it and lets the list come to
    // rest (the snap jumps: its glide is the page's, not what is tested here).
    void dropWindowAt(int start)
    {
        GeqGraphWidgetVlk *g = page->graph();
        const QPoint from = at(g, g->windowRect().center());
        const int step = int(g->width() / 30.0) + 2;
        const int steps = start - g->windowStart();
        QPoint p = from;
        QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, from);
        for (int i = 0; i < std::abs(steps); ++i) {
            p += QPoint(steps > 0 ? step : -step, 0);
            QTest::mouseMove(window->windowHandle(), p);
        }
        QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, p);
        EXPECT_TRUE(QTest::qWaitFor([&] { return page->isScrollAtRest(); }, kWaitMs)) << "the band list never came to rest";
        spinEventLoop();
    }
    // The band whose column stands whole at the list's left edge, or -1.
    int bandAtLeftEdge() const
    {
        for (int band = 0; band < EditGeqLogic::kBands; ++band)
            if (page->gainLabel(band)->parentWidget()->x() == bar()->value())
                return band;
        return -1;
    }
};

TEST_F(GeqPageTest, WhatEachChannelShows)
{
    open(28);
    EXPECT_EQ(page->titleBar()->title(), QStringLiteral("GEQ"));
    EXPECT_TRUE(page->controls()->isVisible());
    EXPECT_TRUE(page->switchRow()->isVisible());
    EXPECT_FALSE(page->leftButton()->isVisible());
    EXPECT_TRUE(page->resetButton()->isVisible());
    EXPECT_EQ(page->gainLabel(0)->text(), QStringLiteral("0.0"));
    EXPECT_FALSE(page->libArea()->isVisible());

    open(25);
    EXPECT_TRUE(page->leftButton()->isVisible());
    EXPECT_FALSE(page->leftButton()->params().isSelect);
    EXPECT_TRUE(page->rightButton()->params().isSelect);
    EXPECT_FALSE(page->linkButton()->params().isSelect);

    // CH1: the title alone and the not-supported panel.
    open(0);
    EXPECT_TRUE(page->notSupported()->isVisible());
    EXPECT_FALSE(page->controls()->isVisible());
    EXPECT_FALSE(page->switchRow()->isVisible());
    EXPECT_FALSE(page->resetButton()->isVisible());
}

TEST_F(GeqPageTest, AFaderDraggedThroughTheWindowSendsEachStep)
{
    open(30);
    AdvancedVerticalVelkorSeekBar *f = page->fader(2);
    const QPoint start = at(f, f->renderBox().thumbRect().center());
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, start);
    for (int step = 1; step <= 4; ++step) {
        QTest::mouseMove(window->windowHandle(), start - QPoint(0, 20 * step));
        spinEventLoop();
        EXPECT_EQ(sent(), QList<QByteArray>{geqFrame(4)}) << step;
    }
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, start - QPoint(0, 80));
    spinEventLoop();
    EXPECT_GT(geq(4).mGainList[2], 150);
    EXPECT_EQ(page->gainLabel(2)->text(), page->logic()->getGeqGainStr(2));
    EXPECT_NE(page->gainLabel(2)->text(), QStringLiteral("0.0"));
}

TEST_F(GeqPageTest, ScrollingMovesTheGraphsWindowAndTheGraphMovesTheList)
{
    open(26);
    const double w = EditGeqLogic::bandColumnWidth();
    bar()->setValue(int(10.3 * w));
    spinEventLoop();
    EXPECT_EQ(page->logic()->mSelIndex, 10);
    EXPECT_EQ(page->graph()->windowStart(), 10);
    // Past the last window start the window stays at 23.
    bar()->setValue(bar()->maximum());
    spinEventLoop();
    EXPECT_EQ(page->logic()->mSelIndex, 23);
    EXPECT_EQ(page->graph()->windowStart(), 23);

    // Dragging the window in the graph three bands to the left jumps the list with it.
    GeqGraphWidgetVlk *g = page->graph();
    const QPoint inWindow = at(g, g->windowRect().center());
    const int band = int(g->width() / 30.0) + 2;
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, inWindow);
    for (int step = 1; step <= 3; ++step)
        QTest::mouseMove(window->windowHandle(), inWindow - QPoint(step * band, 0));
    spinEventLoop();
    EXPECT_EQ(page->logic()->mSelIndex, 20);
    EXPECT_TRUE(page->logic()->mIsSelDragging);
    EXPECT_EQ(bar()->value(), qRound(20 * w));
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, inWindow - QPoint(3 * band, 0));
    spinEventLoop();
    EXPECT_FALSE(page->logic()->mIsSelDragging);
}

// Dropped anywhere, the graph's window and the band list come to rest on the band it was dropped
// at, also where the window's width makes the band column a fractional number of pixels; and
// they still agree once the window is resized.
TEST_F(GeqPageTest, AWindowDroppedInTheGraphRestsThereAtEveryWidth)
{
    open(26);
    page->logic()->setDefer([](int, std::function<void()> call) { call(); });
    const auto glide = page->logic()->mListScrollTo;
    page->logic()->mListScrollTo = [glide](double offset, int) { glide(offset, 0); };
    dropWindowAt(5);
    ASSERT_EQ(page->logic()->mSelIndex, 5);
    for (const QSize size : {QSize(1366, 768), QSize(1440, 900)}) {
        resizeWindow(size);
        EXPECT_EQ(page->graph()->windowStart(), page->logic()->mSelIndex) << size.width();
        EXPECT_EQ(bandAtLeftEdge(), page->logic()->mSelIndex) << size.width();
        // Starts whose offset the list rounds down at one width or the other, and the last.
        for (int start : {3, 7, 13, 23}) {
            dropWindowAt(start);
            EXPECT_EQ(page->logic()->mSelIndex, start) << size.width();
            EXPECT_EQ(page->graph()->windowStart(), start) << size.width();
            EXPECT_EQ(bandAtLeftEdge(), start) << size.width();
        }
    }
    resizeWindow(QSize(1280, 720));
}

// The band list's bar is one a pointer finds and takes: a handle of a dozen pixels and more,
// clearly darker than its track.
TEST_F(GeqPageTest, TheScrollBarsHandleIsWideAndDarkerThanItsTrack)
{
    open(26);
    ASSERT_TRUE(bar()->isVisible());
    const scroll_look::BarLook look = scroll_look::barLook(bar());
    EXPECT_GE(look.handleThickness, 12);
    EXPECT_GE(look.darker, 60);
}

TEST_F(GeqPageTest, TheWheelOverTheBandListMovesItByWholeBands)
{
    open(26);
    const double w = EditGeqLogic::bandColumnWidth();
    auto turn = [&](int eighths) {
        QWidget *viewport = page->bandList()->viewport();
        const QPointF at = QRectF(viewport->rect()).center();
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, eighths), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
        spinEventLoop();
    };
    // Two notches towards the person: two bands on. Half a notch moves nothing until the next half.
    turn(-240);
    EXPECT_EQ(bar()->value(), qRound(2 * w));
    turn(60);
    EXPECT_EQ(bar()->value(), qRound(2 * w));
    turn(60);
    EXPECT_EQ(bar()->value(), qRound(w));
    // Back past the first band the list stays at the first.
    turn(360);
    EXPECT_EQ(bar()->value(), 0);
    EXPECT_EQ(page->logic()->mSelIndex, 0);
    EXPECT_EQ(page->graph()->windowStart(), 0);
}

TEST_F(GeqPageTest, MainButtons)
{
    auto &d = velkorDataManger();
    d.mEditPageIndex = 5;
    d.mEditPosition = 0;
    d.mLayerList[5][0] = 24;
    d.mEditChId = 24;
    open(24);
    QObject context;
    QList<bool> changes;
    eventBusVelkor().onEventBus<ChChangeEven>(&context, [&](const ChChangeEven &e) { changes.append(e.isOpenEdit); });
    click(page->rightButton());
    EXPECT_EQ(d.mEditChId, 25);
    EXPECT_EQ(d.mLayerList[5][0], 25);
    EXPECT_EQ(sent().size(), 1);
    spinEventLoop();
    EXPECT_EQ(changes, QList<bool>{true});

    // The link asks first.
    click(page->linkButton());
    auto *dialog = page->findChild<CanCelOkVelkorDialogPage *>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->messageLabel()->text(), trVelkor(QStringLiteral("effGeqLinkSetlStr")));
    QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, {},
                      dialog->okButton()->mapTo(dialog, dialog->okButton()->rect().center()));
    spinEventLoop();
    EXPECT_TRUE(page->linkButton()->params().isSelect);
    EXPECT_EQ(sent(), QList<QByteArray>{sceneFrame(19, 24, 8, bytes({1}))});
}

// Gains the mixer pushes above the range (300 = +15 dB) stand at the top on the graph, as the
// band's text reads; nothing is sent for them.
TEST_F(GeqPageTest, RendersGainsOutsideTheRangeAtTheTop)
{
    open(26, DataMangerVelkor::kConferenceModel);
    GeqModelSingle block = geq(0);
    block.mOn = 1;
    block.mGainList[1] = 301;
    block.mGainList[2] = 400;
    block.mGainList[3] = 65535;
    velkorDataManger().updateSceneDataByModule(19, 0, 0, block.getAllData());
    for (const char *locale : {"en_US", "zh_CN"}) {
        setLocale(QString::fromLatin1(locale));
        render(QStringLiteral("geq_aux1_gains_outside_%1").arg(QString::fromLatin1(locale)));
        for (int band : {1, 2, 3})
            EXPECT_EQ(page->gainLabel(band)->text(), QStringLiteral("15.0")) << band;
    }
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(GeqPageTest, Renders)
{
    setAppVersion("V1.2.0");
    velkorDataManger().mLibIndexList[3][26] = 1;
    const int shape[] = {150, 160, 175, 190, 200, 185, 160, 150, 140, 120, 100, 110, 130, 150, 150, 150,
                         165, 180, 190, 180, 165, 150, 140, 130, 120, 130, 150, 170, 200, 230, 250};
    for (const char *locale : {"en_US", "zh_CN"}) {
        for (int k : {0, 6}) {
            for (int j = 0; j < 31; ++j)
                geq(k).mGainList[std::size_t(j)] = shape[j];
            geq(k).mOn = 1;
        }
        velkorDataManger().mGeqModel.mMainLink = 1;
        velkorDataManger().mGeqModel.synchronizationFilter();
        const std::pair<int, const char *> shots[] = {{26, "geq_aux1"}, {24, "geq_main_l_linked"}, {0, "geq_ch1_not_supported"}};
        for (const auto &[ch, name] : shots) {
            open(ch, ch == 26 ? DataMangerVelkor::kConferenceModel : DataMangerVelkor::kPerformanceModel);
            setLocale(QString::fromLatin1(locale));
            bar()->setValue(int(5 * EditGeqLogic::bandColumnWidth()));
            render(QStringLiteral("%1_%2").arg(QString::fromLatin1(name), QString::fromLatin1(locale)));
        }
    }
}

} // namespace
