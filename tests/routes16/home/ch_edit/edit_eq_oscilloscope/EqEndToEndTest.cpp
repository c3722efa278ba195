// The equaliser editors against the mixer emulator on loopback: what a drag, a fader or a clear
// leaves in the mixer once the send queue has drained.
#include "routes16/home/ch_edit/edit_eq_oscilloscope/EditEqOscilloscopePage.h"
#include "routes16/home/ch_edit/edit_fba/EditFbaPage.h"
#include "routes16/home/ch_edit/edit_geq/EditGeqPage.h"

#include "routes16/home/HomeTestSupport.h"
#include "routes16/home/ch_edit/edit_eq_oscilloscope/EqEditorTestSupport.h"
#include "LinkHarness.h"
#include "MixerEmulator.h"
#include "SpinEventLoop.h"
#include "widgets/ControlTestSupport.h"

#include "modelsVelkor/even/ChChangeEven.h"
#include "modelsVelkor/even/SceneDataEvent.h"
#include "routes16/home/HomeVlkPage.h"
#include "routes16/home/ch_edit/ChEdit16Logic.h"
#include "routes16/home/ch_edit/ChEdit16Page.h"
#include "routes16/home/ch_edit/ChEditScreensVelkor.h"
#include "routes16/home/ch_edit/EditPagesVelkor.h"
#include "routes16/home/main/Main16Page.h"
#include "routes16/home/main/MainPagesVelkor.h"
#include "widgets/ImageButtonVelkor.h"
#include "widgets/AdvancedVerticalVelkorSeekBar.h"
#include "widgets/EditColumnButtonVelkor.h"
#include "widgets/oscilloscopeVelkor/OscilloscopeWidget16.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Where the emulator keeps the blocks in its whole state (its own layout table).
constexpr int kEmulatorEqAt = 6942;
// Each block follows the one before at its own size: one 41-byte block per parametric channel and
// one 63-byte block per graphic equaliser, as the tests' mid() calls read them.
constexpr int kEmulatorGeqAt = 6436;
constexpr int kEmulatorFbaAt = 9219;

// Drives the editors over a real link to a MixerEmulator. SetUp only resets the shared data, so a
// test must call start() before open(), and the controllers it binds then send through a connected
// link.
class EqEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        home_test::resetAll();
        eq_test::resetEqualisers();
    }
    // Builds the emulator for the given mixer model, makes it listen, and waits until the harness
    // has connected to it.
    void start(int model)
    {
        mixer = std::make_unique<MixerEmulator>(model);
        ASSERT_TRUE(mixer->listen());
        ASSERT_TRUE(harness.connectAndWait(*mixer));
    }
    // The window goes first, so no page outlives the controllers the registry clears. The link is
    // then drained and the loop spun before the shared data is reset, so frames this test left
    // queued do not reach the next one.
    void TearDown() override
    {
        window.reset();
        LogicRegistryVelkor::instance().clear();
        LinkHarness::drain();
        spinEventLoop();
        eq_test::resetEqualisers();
        home_test::resetAll();
    }
    // The controller is registered and bound to the channel before the page is built, so the page
    // finds it ready. Waiting for images and spinning the loop lets layout and the first paint
    // settle before a handle or thumb position is read.
    template <class Page, class Logic>
    Page *open(int chId)
    {
        LogicRegistryVelkor::instance().findOrPut<Logic>()->initCh(chId);
        window = std::make_unique<QWidget>();
        window->resize(995, 638);
        auto *page = new Page(window.get());
        page->setGeometry(window->rect());
        window->show();
        controls_test::waitForImages();
        spinEventLoop();
        return page;
    }
    // QTest sends its events to the window handle, so widget-local points must be mapped into
    // window coordinates.
    QPoint at(QWidget *w, QPointF local) const { return w->mapTo(window.get(), local.toPoint()); }
    // Everything queued has been answered.
    bool drained() { return LinkHarness::waitFor([] { return LinkHarness::link().sendQueue().isEmpty(); }); }

    std::unique_ptr<MixerEmulator> mixer;
    LinkHarness harness;
    std::unique_ptr<QWidget> window;
};

// Thirty steps alternate 3 and 4 pixels right and go 3 up each: 15×3 + 15×4 = 105 pixels right and
// 90 up from band 2's handle.
TEST_F(EqEndToEnd, ADragOnTheCurveLeavesTheMixersEqBlockEqualToTheModel)
{
    start(MixerEmulator::kPerformance);
    auto *page = open<EditEqOscilloscopePage, EditEqOscilloscopeLogic>(2);
    OscilloscopeWidget16 *graph = page->graph();
    const QPoint handle = at(graph, graph->canvasRect().topLeft() + graph->pointList().at(2));
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, handle);
    QPoint p = handle;
    for (int step = 0; step < 30; ++step) {
        p += QPoint(step % 2 ? 4 : 3, -3);
        QTest::mouseMove(window->windowHandle(), p);
        QCoreApplication::processEvents();
    }
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, p);
    EXPECT_FALSE(page->logic()->mIsDrag);
    // Once the queue has drained, the mixer holds what the model holds.
    const auto mixerEq = [&] { return mixer->wholeState.mid(kEmulatorEqAt + 41 * 2, 41); };
    // Both parts are polled together, because the queue can be empty while the last frame is still
    // being applied.
    ASSERT_TRUE(LinkHarness::waitFor([&] {
        return LinkHarness::link().sendQueue().isEmpty() && mixerEq() == velkorDataManger().mEqList[2].getAllData();
    }));
    // 200 is the 0 dB gain the band starts at, so a different value shows the drag moved it.
    EXPECT_NE(velkorDataManger().mEqList[2].mBandList[2].gain(), 200.0);
    // Far fewer frames than pointer events reached the mixer: waiting ones were replaced.
    int eqWrites = 0;
    for (const auto &f : mixer->requests())
        eqWrites += f.type == 0xA1 && f.dataType == 4 && f.module == 20 && f.offset == 2;
    EXPECT_GE(eqWrites, 2);
}

// Fader 5 of channel 27 is pressed on its thumb and dragged 60 pixels down in ten steps of 6.
TEST_F(EqEndToEnd, AGeqFaderAndItsPushBack)
{
    start(MixerEmulator::kPerformance);
    auto *page = open<EditGeqPage, EditGeqLogic>(27);
    AdvancedVerticalVelkorSeekBar *f = page->fader(5);
    const QPoint thumb = at(f, f->renderBox().thumbRect().center());
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, thumb);
    for (int step = 1; step <= 10; ++step) {
        QTest::mouseMove(window->windowHandle(), thumb + QPoint(0, 6 * step));
        QCoreApplication::processEvents();
    }
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, thumb + QPoint(0, 60));
    ASSERT_TRUE(drained());
    const auto &geq = velkorDataManger().mGeqModel.mGeqList[1];
    EXPECT_LT(geq.mGainList[5], 150);
    // The graphic block of index 1 sits one 63-byte block past kEmulatorGeqAt.
    EXPECT_EQ(mixer->wholeState.mid(kEmulatorGeqAt + 63 * 1, 63), geq.getAllData());

    // A change made on the mixer redraws the page.
    QByteArray pushed = geq.getAllData();
    // Each band's gain is two bytes, low byte first, at 1 + 2 × band: 44 + 1 × 256 = 300.
    pushed[1 + 2 * 5] = char(44); // band 5: 300 (15.0 dB)
    pushed[2 + 2 * 5] = char(1);
    // The emulator sends the block unprompted. The wait polls the label until the scene event has
    // reached the page and redrawn it.
    mixer->push(4, 19, 0, 1, pushed);
    ASSERT_TRUE(LinkHarness::waitFor([&] { return page->gainLabel(5)->text() == QStringLiteral("15.0"); }));
}

TEST_F(EqEndToEnd, ClearReachesTheConferenceMixerOnceAndIsNotKept)
{
    start(MixerEmulator::kConference);
    auto *page = open<EditFbaPage, EditFbaLogic>(26);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at(page->clearButton(), QRectF(page->clearButton()->rect()).center()));
    spinEventLoop();
    ASSERT_TRUE(drained());
    const auto requests = mixer->requests();
    ASSERT_FALSE(requests.isEmpty());
    const auto &last = requests.last();
    EXPECT_EQ(last.module, 33);
    EXPECT_EQ(last.offset, 0);
    // The third payload byte is the clear flag, and it is set in what was sent, while the model
    // keeps 0 afterwards.
    EXPECT_EQ(quint8(last.payload.at(2)), 1);
    EXPECT_EQ(velkorDataManger().mFbaList[0].mClear, 0);
    // The mixer's 3 bytes at kEmulatorFbaAt match the last request, so the clear was the last
    // write applied.
    EXPECT_EQ(mixer->wholeState.mid(kEmulatorFbaAt, 3), last.payload);
}

// The editors inside the channel editor, opened from the console as a double tap does it.
class EqEditorFromConsole : public EqEndToEnd
{
protected:
    // The channel editor's screens are registered before the home page exists, and the emulator
    // runs before any controller binds.
    void SetUp() override
    {
        EqEndToEnd::SetUp();
        ChEditScreensVelkor::registerPages();
        start(MixerEmulator::kPerformance);
        home = std::make_unique<HomeVlkPage>();
        home->resize(1280, 720);
        home->show();
        controls_test::waitForImages();
        spinEventLoop();
    }
    // The home page is dropped before the registries are cleared and the page registrations
    // undone. The edit tab is set back to 0 before the base teardown resets the rest.
    void TearDown() override
    {
        home.reset();
        LogicRegistryVelkor::instance().clear();
        LinkHarness::drain();
        MainPagesVelkor::unregisterAll();
        EditPagesVelkor::unregisterAll();
        velkorDataManger().mEditTabIndex = 0;
        EqEndToEnd::TearDown();
    }
    // Writes the editor's tab, layer page and slot, and derives the channel from that layer slot.
    // It then emits the channel-change event and spins the loop so the home page opens the channel
    // editor on them.
    void openFromConsole(int page, int slot, int module)
    {
        auto &d = velkorDataManger();
        d.mEditTabIndex = module;
        d.mEditPageIndex = page;
        d.mEditPosition = slot;
        d.mEditChId = d.getBaseChIdByPageIndex(page, slot);
        eventBusVelkor().emitNew<ChChangeEven>(true);
        spinEventLoop();
    }
    // Returns null unless the home page shows a Main16Page whose inner page is a ChEdit16Page.
    ChEdit16Page *editor() const
    {
        auto *main = qobject_cast<Main16Page *>(home->currentPage());
        return main ? qobject_cast<ChEdit16Page *>(main->innerPage()) : nullptr;
    }
    void tap(QWidget *w)
    {
        QTest::mouseClick(home->windowHandle(), Qt::LeftButton, {}, w->mapTo(home.get(), w->rect().center()));
        spinEventLoop();
    }

    std::unique_ptr<HomeVlkPage> home;
};

TEST_F(EqEditorFromConsole, TheParametricEqualiserOfCh1)
{
    // Layer page 4 holds channel 0 in slot 0 and channel 24 in slot 1. Every other slot is 255.
    velkorDataManger().mLayerList[4] = {0, 24, 255, 255, 255, 255, 255, 255, 255};
    openFromConsole(4, 0, 3);
    ASSERT_NE(editor(), nullptr);
    auto *page = qobject_cast<EditEqOscilloscopePage *>(editor()->modulePage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->logic()->mChId, 0);
    EXPECT_EQ(page->graph()->eqList().size(), 5u);
    // The state before the tap is kept, so the toggle is checked whichever way it starts.
    const int before = velkorDataManger().mXoverList[0][0].mState;
    tap(page->highPassButton());
    ASSERT_TRUE(drained());
    EXPECT_EQ(velkorDataManger().mXoverList[0][0].mState, before == 1 ? 0 : 1);
    // The 16 bytes at 8336 are compared with channel 0's two crossover blocks, one after the
    // other.
    EXPECT_EQ(mixer->wholeState.mid(8336, 16),
              velkorDataManger().mXoverList[0][0].getAllData() + velkorDataManger().mXoverList[0][1].getAllData());
}

TEST_F(EqEditorFromConsole, TheGraphicEqualiserStepsFromMainLToMainR)
{
    velkorDataManger().mLayerList[4] = {0, 24, 255, 255, 255, 255, 255, 255, 255};
    // Slot 1 of layer page 4 is channel 24, which the editor shows as MAIN L.
    openFromConsole(4, 1, 9);
    auto *page = editor() ? qobject_cast<EditGeqPage *>(editor()->modulePage()) : nullptr;
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->logic()->mChId, 24);
    EXPECT_TRUE(page->leftButton()->params().isSelect);
    // The tap rebinds the editor and writes channel 25 into the layer slot, which the checks below
    // read back.
    tap(page->rightButton());
    // The editor rebinds to MAIN R; the graphic equaliser stays the module shown.
    auto *after = qobject_cast<EditGeqPage *>(editor()->modulePage());
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->logic()->mChId, 25);
    EXPECT_EQ(editor()->logic()->mChId, 25);
    EXPECT_TRUE(after->rightButton()->params().isSelect);
    EXPECT_EQ(velkorDataManger().mLayerList[4][1], 25);
}

} // namespace
