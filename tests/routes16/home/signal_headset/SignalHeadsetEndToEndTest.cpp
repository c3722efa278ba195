// The oscillator and headphone screen inside the home frame, against the mixer emulator on
// loopback: changes reach the mixer as its frames, the mixer's pushes redraw the screen.
#include "routes16/home/signal_headset/SignalHeadset16Page.h"

#include "routes16/home/HomeTestSupport.h"
#include "routes16/home/signal_headset/SignalHeadsetTestSupport.h"
#include "LinkHarness.h"
#include "MixerEmulator.h"
#include "SpinEventLoop.h"
#include "widgets/ControlTestSupport.h"

#include "platformVelkor/ManualTimeSourceVelkor.h"
#include "routes16/console/ConsoleScreensVelkor.h"
#include "routes16/home/HomePagesVelkor.h"
#include "routes16/home/HomeTopBarVelkor.h"
#include "routes16/home/HomeVlkPage.h"
#include "widgets/OnOffSwitchVelkor.h"
#include "widgets/AdvancedVerticalVelkorSeekBar.h"
#include "widgets/BordWhitBoxBarVelkor.h"
#include "widgets/ImageButtonVelkor.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class SignalHeadsetEndToEnd : public ::testing::Test
{
protected:
    // Resets run before the emulator listens, and the page factories are registered before the
    // home frame is built, because the frame creates its pages from them. The tap on the top bar's
    // second icon then opens page index 1, which the test checks first.
    void SetUp() override
    {
        home_test::resetAll();
        signal_test::resetScreenState();
        ConsoleScreensVelkor::registerPages();
        // The emulator's signal block, which the link reads at connect; the assertions after
        // connect expect the level and frequency boxes to show what it holds.
        mixer.signalBlock = signal_test::bytes({0, 1, 36, 0xE8, 0x03, 0x00, 0x00});
        // Set before listen() so the value is already in the system block when the connect reads
        // it.
        mixer.systemBlock[33] = char(70);
        ASSERT_TRUE(mixer.listen());
        ASSERT_TRUE(harness.connectAndWait(mixer));
        home = std::make_unique<HomeVlkPage>();
        home->resize(1280, 720);
        home->show();
        // Images and a spin come before the tap so the top bar's icon is laid out when it is
        // pressed.
        controls_test::waitForImages();
        spinEventLoop();
        tap(home->topBar()->iconButton(1));
        // Null when the current page is not this screen; the test asserts it before any use.
        page = qobject_cast<SignalHeadset16Page *>(home->currentPage());
    }
    void TearDown() override
    {
        // The frame goes first so its pages and controllers are gone before the registry is
        // cleared and the link drained.
        home.reset();
        LogicRegistryVelkor::instance().clear();
        LinkHarness::drain();
        spinEventLoop();
        // Every home page slot is unregistered, so the next test's SetUp registers them from
        // scratch.
        for (int i = 0; i < HomePagesVelkor::kPageCount; ++i)
            HomePagesVelkor::unregisterPage(i);
        signal_test::resetScreenState();
        home_test::resetAll();
    }
    void tap(QWidget *w)
    {
        QTest::mouseClick(w, Qt::LeftButton);
        spinEventLoop();
    }
    // Waits for a request of that block; its payload, or nothing when none came.
    std::optional<QByteArray> request(int dataType, int module, int offset = 0)
    {
        std::optional<QByteArray> found;
        // The predicate rescans every recorded request on each poll and keeps the last match, so a
        // block written twice yields its newest payload. When waitFor gives up, found stays empty
        // and the caller's comparison fails.
        LinkHarness::waitFor([&] {
            for (const auto &f : mixer.requests())
                if (f.type == 0xA1 && f.dataType == dataType && f.module == module && f.offset == offset)
                    found = f.payload;
            return found.has_value();
        });
        return found;
    }
    QString text(ImageButtonVelkor *b) const { return qobject_cast<QLabel *>(b->child())->text(); }

    ScopedManualTimeVelkor time;
    MixerEmulator mixer{MixerEmulator::kPerformance};
    LinkHarness harness;
    std::unique_ptr<HomeVlkPage> home;
    SignalHeadset16Page *page = nullptr;
};

TEST_F(SignalHeadsetEndToEnd, ChangesReachTheMixerAndPushesRedraw)
{
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(home->logic()->pageIndex(), 1);
    // What the mixer holds, as read at connect.
    EXPECT_EQ(page->levelBox()->params().text, QStringLiteral("-36dB"));
    EXPECT_TRUE(page->frequencyColumn()->isVisible());
    EXPECT_EQ(page->frequencyBox()->params().text, QStringLiteral("1000Hz"));
    EXPECT_EQ(page->headsetBox()->params().text, QStringLiteral("-10dB"));
    home_test::render(home.get(), QStringLiteral("signal_headset_connected"));

    // The user's changes, as the mixer receives them.
    auto *level = page->levelFader();
    const QPointF thumb = level->renderBox().thumbRect().center();
    controls_test::press(level, thumb);
    // Dragging twice the fader's height above the thumb takes it past the top, so the fader stops
    // at the end of its travel whatever value it had. The request below expects that end's byte.
    controls_test::move(level, thumb - QPointF(0, 2 * level->height()));
    controls_test::release(level, thumb - QPointF(0, 2 * level->height()));
    spinEventLoop();
    EXPECT_EQ(request(3, 2), QByteArray(1, char(72)));
    tap(page->pusherButton());
    EXPECT_EQ(request(5, 32), QByteArray(1, char(1)));
    // Forgets the requests so far, so request() below cannot match a frame sent before the pushes.
    mixer.clearRecords();

    // The mixer's changes, as the screen shows them.
    mixer.push(3, 0, 0, 0, QByteArray(1, char(1)));
    mixer.push(5, 33, 0, 0, QByteArray(1, char(90)));
    mixer.push(4, 1, 3, 0, QByteArray(1, char(1)));
    ASSERT_TRUE(LinkHarness::waitFor([&] {
        return page->switchLabel()->text() == QStringLiteral("ON")
               && page->headsetBox()->params().text == QStringLiteral("10dB")
               && velkorDataManger().mSoloList[3] == 1;
    }));
    // One more spin lets the repaint that follows the model change finish before widget state is
    // read.
    spinEventLoop();
    EXPECT_TRUE(page->switchView()->isOn());
    EXPECT_EQ(qobject_cast<QLabel *>(page->clearSoloButton()->child())->palette().color(QPalette::WindowText),
              QColor(Qt::black));

    tap(page->clearSoloButton());
    // Clearing solos writes module 1 of data type 4 at offset 255 as one frame of 34 zero bytes.
    EXPECT_EQ(request(4, 1, 255), QByteArray(34, '\0'));

    // Meter frames fill the monitor meters.
    mixer.sendMeterFrame();
    // The wait treats -127 as unfilled; the first other value on channel 34 shows the meter frame
    // was parsed.
    ASSERT_TRUE(LinkHarness::waitFor([] { return velkorDataManger().mLevelModel.mChLevelList[34] != -127; }));
    spinEventLoop();
    // The left meter (true) reads channel 34 and the right one channel 35.
    EXPECT_DOUBLE_EQ(page->meterValue(true), velkorDataManger().getChLevelByChId(34));
    EXPECT_DOUBLE_EQ(page->meterValue(false), velkorDataManger().getChLevelByChId(35));

    // Close returns to the main page.
    tap(page->closeButton());
    spinEventLoop();
    EXPECT_EQ(home->logic()->pageIndex(), HomePagesVelkor::kMainPage);
}

} // namespace
