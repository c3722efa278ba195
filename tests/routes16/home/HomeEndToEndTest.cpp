// The home frame driven through its real widgets, offscreen, against the mixer emulator.
#include "routes16/home/HomeVlkPage.h"

#include "routes16/home/HomeTestSupport.h"
#include "LinkHarness.h"
#include "MixerEmulator.h"
#include "SpinEventLoop.h"

#include "constansVelkore/VelkorKColor.h"
#include "dialogsVelkor/FormattedLineEditVelkor.h"
#include "dialogsVelkor/InputTextVelkorDialogPage.h"
#include "platformVelkor/AppLifecycleVelkor.h"
#include "platformVelkor/ManualTimeSourceVelkor.h"
#include "routes16/home/HomeTopBarVelkor.h"
#include "routes16/home/HomeTopLevelPainter.h"
#include "routes16/home/HomeTopLevelVelkor.h"
#include "routes16/home/PanelLockVelkor.h"
#include "routes16/home/PanelMasterCodeVelkor.h"
#include "routes16/home/wifi_connect/WifiConnect16Page.h"
#include "widgets/ImageButtonVelkor.h"
#include "widgets/WifiDeviceItemPage.h"
#include "constansVelkore/TextLookupVelkor.h"

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace home_test;

namespace {

// Offset into the emulator's system block where the fixture writes the lock code "4321". The panel
// lock test then expects "4321" to unlock and "1111" to fail.
constexpr int kLockCodeOffset = 183; // module 40 in the system block

// Builds a fresh home frame against a listening mixer emulator for each test. The helpers below
// wrap taps and waits so that every UI step is followed by a spin of the event loop.
class HomeEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Starts from a known mixer and overlay state, so an earlier failing test cannot leak its
        // connection flags or discovery target into this one.
        resetAll();
        ASSERT_TRUE(dir.isValid());
        // Keeps master-code writes, such as the lock test's setCode, inside the temporary
        // directory. TearDown points back at the default file.
        PanelMasterCodeVelkor::setSettingsFile(dir.filePath(QStringLiteral("settings.ini")));
        mixer.systemBlock.replace(kLockCodeOffset, 4, QByteArray("4321"));
        // Both servers must be up before discovery is aimed at them, or the connection page would
        // list no row.
        ASSERT_TRUE(mixer.listen());
        ASSERT_TRUE(mixer.startDiscovery());
        // Discovery and manual connects go to loopback at the emulator's own ports instead of the
        // defaults that resetAll restores.
        WifiConnect16Logic::setDiscoveryTarget(
            {QHostAddress(QHostAddress::LocalHost), mixer.discoveryPort(), QHostAddress(QHostAddress::LocalHost)});
        WifiConnect16Logic::setManualPort(mixer.port());
        home = std::make_unique<HomeVlkPage>();
        // Same 1280x720 size that resetAll gives DesignSizeVelkor, so layout math in the tests
        // matches the window.
        home->resize(1280, 720);
        home->show();
        // Lets show, layout and the first paint run before any test reads widgets.
        spinEventLoop();
    }
    void TearDown() override
    {
        // The pause test hands home.get() to the lifecycle watcher, so it is unhooked before home
        // is destroyed.
        AppLifecycleVelkor::instance().watch(nullptr);
        // The frame goes first, then the controllers it registered, then any queued link events,
        // then a spin so deferred deletes run before the state reset.
        home.reset();
        LogicRegistryVelkor::instance().clear();
        LinkHarness::drain();
        spinEventLoop();
        PanelMasterCodeVelkor::useDefaultSettingsFile();
        resetAll();
    }

    HomeTopBarVelkor *bar() const { return home->topBar(); }
    // Every tap is followed by a spin so that slots, queued replies and repaints have run before
    // the next assertion.
    void tap(QWidget *w)
    {
        QTest::mouseClick(w, Qt::LeftButton);
        spinEventLoop();
    }
    WifiConnect16Page *openConnectionPage()
    {
        // Icon 5 on the top bar opens the connection page. The cast yields null if the current
        // page is some other page.
        tap(bar()->iconButton(5));
        return qobject_cast<WifiConnect16Page *>(home->currentPage());
    }
    // Polls until pred holds or the harness gives up. Tests assert on the result rather than
    // assuming a fixed delay.
    bool waitFor(const std::function<bool()> &pred) { return LinkHarness::waitFor(pred); }
    bool waitOverlay(const QString &text)
    {
        // Compares the overlay text only; the kind is checked separately where it matters.
        return waitFor([&] { return overlayItem().text == text; });
    }
    // Connects from the connection page by its first row; leaves the page open.
    WifiConnect16Page *connectFromList()
    {
        WifiConnect16Page *page = openConnectionPage();
        // Rows arrive from UDP discovery asynchronously, so the helper waits for at least one
        // before tapping.
        if (!page || !waitFor([&] { return page->rows().size() >= 1; }))
            return nullptr;
        tap(page->rows().first());
        tap(page->connectButton());
        // Returns null on a refusal or timeout so callers can ASSERT_NE instead of carrying on
        // disconnected.
        if (!waitOverlay(QStringLiteral("Success")))
            return nullptr;
        // One more spin after Success so the icon and row-state updates caused by the connect have
        // been applied.
        spinEventLoop();
        return page;
    }
    // Image path of the bar's wifi icon. Tests use it to tell connected (the _sel image) from
    // disconnected.
    QString icon5() const { return bar()->iconButton(5)->params().normalImage; }

    QTemporaryDir dir;
    ScopedManualTimeVelkor time;
    // Every connect in these tests ends with mDeviceId equal to this 22. It is held through a
    // unique_ptr so the pause test can destroy the mixer mid-test.
    std::unique_ptr<MixerEmulator> emulator = std::make_unique<MixerEmulator>(22);
    MixerEmulator &mixer = *emulator;
    // Records link events. tcpStates is read to see connects and to check that a pause adds none.
    LinkHarness harness;
    std::unique_ptr<HomeVlkPage> home;
};

TEST_F(HomeEndToEnd, ConnectFromTheListFollowMetersAndDropOnSilence)
{
    EXPECT_EQ(icon5(), QStringLiteral("imagesVelkor/icon_wifi.png"));
    WifiConnect16Page *page = openConnectionPage();
    ASSERT_NE(page, nullptr);
    // 5 is the connection page's index; the close button later returns to 6.
    EXPECT_EQ(home->logic()->pageIndex(), 5);
    ASSERT_TRUE(waitFor([&] { return page->rows().size() == 1; }));
    EXPECT_EQ(page->rowViews().first().name, QStringLiteral("Emulated Mixer"));
    // An empty state text means the row is not connected.
    EXPECT_EQ(page->rowViews().first().state, QString());

    tap(page->rows().first());
    // Selecting a row copies its address into the field.
    EXPECT_EQ(page->addressField()->text(), QStringLiteral("127.0.0.1"));
    EXPECT_TRUE(page->rowViews().first().selected);
    EXPECT_EQ(page->rows().first()->rowColor(), VelkorKColor::itemSelColors());

    tap(page->connectButton());
    // Busy is shown synchronously by the tap, before the emulator has answered. Success arrives
    // later, so it is waited for.
    EXPECT_EQ(overlayItem().kind, OverlayLogicVelkor::Kind::Busy);
    EXPECT_EQ(overlayItem().text, QStringLiteral("Connecting..."));
    ASSERT_TRUE(waitOverlay(QStringLiteral("Success")));
    spinEventLoop();
    EXPECT_TRUE(velkorDataManger().mIsConnect);
    EXPECT_EQ(velkorDataManger().mDeviceId, 22);
    EXPECT_EQ(icon5(), QStringLiteral("imagesVelkor/icon_wifi_sel.png"));
    EXPECT_EQ(page->rowViews().first().state, QStringLiteral("Connected"));
    EXPECT_TRUE(page->rowViews().first().connected);
    // Connecting starts the heartbeat that the silence section below ticks by hand.
    EXPECT_TRUE(home->logic()->isHeartbeatRunning());
    render(home.get(), QStringLiteral("connection_page"));

    // The overview follows the meter frames: CH1 fills up to its level, then empties on close.
    HomeTopLevelVelkor *overview = bar()->levelOverview();
    // Meter rectangles for a 1x1 layout at the overview's size; the first one is CH1.
    const QRectF ch1 = HomeTopLevelPainter::layout(QSizeF(overview->size()), 1, 1).meters.first();
    // The probe sits 0.45 of the meter's height below its center, which is 5% above its bottom
    // edge. A fill rising from the bottom covers it once the level passes that mark, and the check
    // below asks for a level above 0.1.
    const QPoint probe = ch1.center().toPoint() + QPoint(0, int(ch1.height() * 0.45));
    const QColor before = overview->grab().toImage().pixelColor(probe);
    mixer.sendMeterFrame();
    // -127 is what the level list holds until a meter frame has been applied.
    ASSERT_TRUE(waitFor([] { return velkorDataManger().mLevelModel.mChLevelList[0] != -127; }));
    spinEventLoop();
    EXPECT_GT(velkorDataManger().getChLevelByChId(0), 0.1);
    const QColor after = overview->grab().toImage().pixelColor(probe);
    EXPECT_NE(before, after);
    // A filled meter is greenish at the probe; the exact shade is not pinned.
    EXPECT_GT(after.green(), 150);
    render(home.get(), QStringLiteral("home_frame_connected"));

    // Silence: 30 ticks keep the link, the 31st drops it.
    mixer.stopMeters();
    // With meters stopped and replies withheld, only the no-reply count decides the outcome.
    mixer.setSilent(true);
    // Flushes link events already queued so that a late reply cannot reset the no-reply count
    // during the ticks.
    LinkHarness::drain();
    // Ticks are driven directly instead of waiting on a timer. Thirty unanswered ticks are
    // tolerated and the 31st disconnects.
    for (int i = 0; i < 30; ++i)
        home->logic()->heartbeatTick();
    spinEventLoop();
    EXPECT_TRUE(velkorDataManger().mIsConnect);
    EXPECT_EQ(overlayItem().text, QStringLiteral("Success"));
    home->logic()->heartbeatTick();
    spinEventLoop();
    EXPECT_FALSE(velkorDataManger().mIsConnect);
    EXPECT_EQ(overlayItem().kind, OverlayLogicVelkor::Kind::Error);
    EXPECT_EQ(overlayItem().text, QStringLiteral("Disconnect"));
    EXPECT_EQ(icon5(), QStringLiteral("imagesVelkor/icon_wifi.png"));
    EXPECT_EQ(page->rowViews().first().state, QString());
    // On disconnect the levels clear, so the probe pixel returns to its pre-meter color.
    EXPECT_EQ(overview->grab().toImage().pixelColor(probe), before);
}

TEST_F(HomeEndToEnd, RowsSurviveARedrawUnderThePointerAndTextsFollowTheLocale)
{
    WifiConnect16Page *page = openConnectionPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(waitFor([&] { return page->rows().size() == 1; }));
    WifiDeviceItemPage *row = page->rows().first();
    const QPoint at = row->rect().center();
    // The press is held across the redraw. If update() rebuilt the rows, the release would reach a
    // different widget and no row would be selected.
    QTest::mousePress(row, Qt::LeftButton, {}, at);
    // A redraw while the finger is down (a reply, a link event) keeps the row and the press.
    page->logic()->update();
    spinEventLoop();
    // The same pointer shows the row widget was reused, not recreated.
    ASSERT_EQ(page->rows().first(), row);
    QTest::mouseRelease(row, Qt::LeftButton, {}, at);
    spinEventLoop();
    EXPECT_EQ(page->logic()->selectIndex(), 0);
    EXPECT_TRUE(page->rowViews().first().selected);

    const QString saved = TextLookupVelkor::instance().currentLocale();
    // Each locale is applied and every registered controller refreshed. The header texts must
    // match the lookup for that locale, and the saved locale is put back after the loop.
    for (const char *locale : {"zh_CN", "en_US"}) {
        TextLookupVelkor::instance().setCurrentLocale(QString::fromLatin1(locale));
        LogicRegistryVelkor::instance().updateAll();
        spinEventLoop();
        EXPECT_EQ(page->header()->title(), trVelkor(QStringLiteral("deviceNameStr"))) << locale;
        EXPECT_EQ(page->header()->stateText(), trVelkor(QStringLiteral("stateStr"))) << locale;
    }
    TextLookupVelkor::instance().setCurrentLocale(saved);
}

TEST_F(HomeEndToEnd, TypedAddressChecksAndRefusal)
{
    WifiConnect16Page *page = openConnectionPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(waitFor([&] { return page->rows().size() == 1; }));
    // Clock values are in microseconds: 400'000 is under the 500 ms guard and 550'000 is over it.
    qint64 now = 1'000'000;
    // Replaces the page's clock so the repeat-press guard can be stepped without sleeping.
    page->logic()->setClock([&now] { return now; });

    // The checks in their order, through the real button.
    tap(page->connectButton());
    // With no row selected this check fires before the address is looked at.
    EXPECT_EQ(overlayItem().text, QStringLiteral("Please select the correct device"));
    tap(page->rows().first());
    // Field, key event and logic are all emptied, so the address check sees no text whichever
    // source it reads.
    page->addressField()->clear();
    QTest::keyClick(page->addressField(), Qt::Key_Backspace);
    page->logic()->setAddressText(QString());
    tap(page->connectButton());
    EXPECT_EQ(overlayItem().text, QStringLiteral("Please enter IP address"));
    // A second tap on the selected row deselects it and clears the address.
    tap(page->rows().first()); // deselects
    EXPECT_EQ(page->addressField()->text(), QString());

    QTest::keyClicks(page->addressField(), QStringLiteral("127.0.0.1xxxxxxxxx"));
    // The field keeps at most 15 characters, the length of the longest dotted IPv4 text, so the
    // trailing letters are dropped.
    EXPECT_EQ(page->addressField()->text().size(), 15);
    page->addressField()->clear();
    QTest::keyClicks(page->addressField(), QStringLiteral("127.0.0.1"));
    // Typing flows from the field into the page logic.
    EXPECT_EQ(page->logic()->addressText(), QStringLiteral("127.0.0.1"));

    // The emulator answers the next connect with a refusal, which the page reports as an Error
    // overlay.
    mixer.refuseNextRequest();
    tap(page->connectButton());
    ASSERT_TRUE(waitOverlay(QStringLiteral("There is a wireless terminal connected to the mixing console")));
    EXPECT_EQ(overlayItem().kind, OverlayLogicVelkor::Kind::Error);
    EXPECT_FALSE(velkorDataManger().mIsConnect);

    // A press within 500 ms of the last is swallowed; the next one after that connects.
    now += 400'000;
    tap(page->connectButton());
    spinEventLoop();
    // A swallowed press leaves the refusal error up rather than showing Busy.
    EXPECT_EQ(overlayItem().kind, OverlayLogicVelkor::Kind::Error);
    now += 550'000;
    tap(page->connectButton());
    ASSERT_TRUE(waitOverlay(QStringLiteral("Success")));
    spinEventLoop();
    EXPECT_EQ(harness.tcpStates.last().isConnect, true);
    // Typed by hand: the row with that address is marked all the same.
    EXPECT_EQ(page->rowViews().first().state, QStringLiteral("Connected"));
    // A connect while already connected gives this message instead of reconnecting.
    tap(page->connectButton());
    EXPECT_EQ(overlayItem().text, QStringLiteral("Please disconnect the device and reconnect!"));

    tap(page->disconnectButton());
    ASSERT_TRUE(waitOverlay(QStringLiteral("Disconnect")));
    // The close button leads back to the main page.
    tap(page->closeButton());
    // 6 is the page the close button returns to; 5 was the connection page.
    EXPECT_EQ(home->logic()->pageIndex(), 6);
}

TEST_F(HomeEndToEnd, VariantToggleByLongPressOnlyWhileDisconnected)
{
    ImageButtonVelkor *wifi = bar()->iconButton(5);
    qint64 now = 1'000'000;
    // The button's clock is stubbed so the length of a hold is set by adding to now, in
    // microseconds.
    wifi->setClock([&now] { return now; });
    auto hold = [&] {
        QTest::mousePress(wifi, Qt::LeftButton);
        // 3.1 s, just past the 3 s limit for a tap.
        now += 3'100'000;
        QTest::mouseRelease(wifi, Qt::LeftButton);
        spinEventLoop();
    };
    // While disconnected, each long hold switches the variant between device ids 22 and 23 and
    // names it in the overlay. The page stays on 6.
    hold();
    EXPECT_EQ(velkorDataManger().mDeviceId, 22);
    EXPECT_EQ(overlayItem().text, QStringLiteral("Performance"));
    EXPECT_EQ(home->logic()->pageIndex(), 6);
    // A hold of 3 s or less is a tap.
    QTest::mousePress(wifi, Qt::LeftButton);
    now += 3'000'000;
    QTest::mouseRelease(wifi, Qt::LeftButton);
    spinEventLoop();
    // A hold of exactly 3'000'000 counts as a tap: it opens page 5 and leaves the variant alone.
    EXPECT_EQ(home->logic()->pageIndex(), 5);
    EXPECT_EQ(velkorDataManger().mDeviceId, 22);
    tap(bar()->iconButton(6));

    hold();
    EXPECT_EQ(velkorDataManger().mDeviceId, 23);
    EXPECT_EQ(overlayItem().text, QStringLiteral("Meeting"));

    // Connecting takes the device id from the mixer (22), whatever variant was chosen before.
    ASSERT_NE(connectFromList(), nullptr);
    EXPECT_EQ(velkorDataManger().mDeviceId, 22);
    tap(bar()->iconButton(6));
    // The button is fetched again and its clock stubbed again before holding while connected.
    wifi = bar()->iconButton(5);
    wifi->setClock([&now] { return now; });
    hold();
    // While connected, the long hold leaves the variant alone and opens page 5 just as a tap
    // would.
    EXPECT_EQ(velkorDataManger().mDeviceId, 22);
    EXPECT_EQ(home->logic()->pageIndex(), 5);
}

TEST_F(HomeEndToEnd, PanelLockPushedByTheMixer)
{
    ASSERT_NE(connectFromList(), nullptr);
    PanelLockVelkor *cover = home->lockCover();
    EXPECT_FALSE(cover->isVisible());
    // Stores master code "Zz99" in the temporary settings file the fixture set up.
    ASSERT_TRUE(PanelMasterCodeVelkor::setCode(QStringLiteral("Zz99"), 20));

    // A type of 0 or more makes the mixer push a lock of that type and waits for the cover. -1
    // reuses the cover already shown. Returns null if the cover or its dialog never appears.
    auto lockAndEnter = [&](int type, const QString &code) -> InputTextVelkorDialogPage * {
        if (type >= 0) {
            // Lock pushes use data type 5 and module 30, with the lock type as the single payload
            // byte.
            mixer.push(5, 30, 0, 0, QByteArray(1, char(type)));
            if (!waitFor([&] { return cover->isVisible(); }))
                return nullptr;
        }
        tap(cover->lockButton());
        auto *dialog = cover->findChild<InputTextVelkorDialogPage *>();
        if (!dialog)
            return nullptr;
        // What is typed is masked.
        EXPECT_EQ(dialog->field()->echoMode(), QLineEdit::Password);
        QTest::keyClicks(dialog->field(), code);
        tap(dialog->okButton());
        return dialog;
    };

    mixer.push(5, 30, 0, 0, QByteArray(1, char(1)));
    ASSERT_TRUE(waitFor([&] { return cover->isVisible(); }));
    // The cover spans the whole frame, which is why the tap below lands on it.
    EXPECT_EQ(cover->geometry(), home->rect());
    EXPECT_EQ(cover->titleLabel()->text(), QStringLiteral("Tap icon to unlock"));
    EXPECT_EQ(cover->captionLabel()->text(), QStringLiteral("First"));
    render(home.get(), QStringLiteral("panel_lock"));
    // The cover takes taps meant for the bar beneath it.
    const int pageBefore = home->logic()->pageIndex();
    // childAt finds the topmost widget at icon 2's center, and it must be the cover or one of its
    // children.
    QWidget *hit = home->childAt(bar()->iconButton(2)->geometry().center());
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit == cover || cover->isAncestorOf(hit));
    tap(hit);
    EXPECT_EQ(home->logic()->pageIndex(), pageBefore);

    ASSERT_NE(lockAndEnter(-1, QStringLiteral("1111")), nullptr);
    EXPECT_TRUE(waitOverlay(QStringLiteral("Password error"))); // the master code is checked off the UI thread
    EXPECT_TRUE(cover->isVisible());

    // Clears recorded requests so unlockSent only sees what this unlock sends.
    mixer.clearRecords();
    // "4321" is the code the fixture wrote into the system block.
    ASSERT_NE(lockAndEnter(-1, QStringLiteral("4321")), nullptr);
    spinEventLoop();
    EXPECT_FALSE(cover->isVisible());
    // Looks for a request of type 0xA1 to data type 5, module 30, with a single zero byte, the
    // same address the lock pushes use.
    auto unlockSent = [&] {
        for (const auto &f : mixer.requests())
            if (f.type == 0xA1 && f.dataType == 5 && f.module == 30 && f.payload == QByteArray(1, '\0'))
                return true;
        return false;
    };
    EXPECT_TRUE(waitFor(unlockSent));

    mixer.clearRecords();
    // A type 2 lock is accepted with the master code rather than the mixer's code.
    ASSERT_NE(lockAndEnter(2, QStringLiteral("Zz99")), nullptr);
    // The master code's answer comes from a worker thread.
    EXPECT_TRUE(waitFor([&] { return !cover->isVisible(); }));
    EXPECT_TRUE(waitFor(unlockSent));

    // The engineering lock has no prompt.
    mixer.push(5, 30, 0, 0, QByteArray(1, char(255)));
    ASSERT_TRUE(waitFor([&] { return cover->isVisible(); }));
    EXPECT_EQ(cover->titleLabel()->text(), QStringLiteral("Engineering Lock"));
    EXPECT_EQ(cover->captionLabel()->text(), QStringLiteral("Engineering Lock"));
    tap(cover->lockButton());
    // For this lock type, tapping the lock button creates no code dialog.
    EXPECT_EQ(cover->findChildren<InputTextVelkorDialogPage *>().size(), 0);
}

TEST_F(HomeEndToEnd, PauseClosesSilentlyAndResumeReconnectsToTheSameMixer)
{
    ASSERT_NE(connectFromList(), nullptr);
    // Registers home with the lifecycle watcher so that minimizing and restoring act as pause and
    // resume. TearDown unhooks it.
    AppLifecycleVelkor::instance().watch(home.get());
    const int statesBefore = harness.tcpStates.size();
    // Clears the Success overlay so the isShowing checks below only see what pause and resume
    // show.
    OverlayLogicVelkor::instance().dismiss();

    home->showMinimized();
    spinEventLoop();
    // The socket closes on pause, and waiting on the emulator's side confirms it.
    ASSERT_TRUE(waitFor([&] { return !mixer.hasClient(); }));
    EXPECT_TRUE(velkorDataManger().mIsConnect);
    // The connected flag survives a pause, while the reconnecting flag marks the resume still
    // owed.
    EXPECT_TRUE(home->logic()->isReconnecting());
    EXPECT_FALSE(home->logic()->isHeartbeatRunning());
    LinkHarness::drain();
    // A pause records no link event, so listeners see no drop.
    EXPECT_EQ(harness.tcpStates.size(), statesBefore);
    EXPECT_FALSE(OverlayLogicVelkor::instance().isShowing());

    home->showNormal();
    ASSERT_TRUE(waitFor([&] { return harness.tcpStates.size() > statesBefore; }));
    spinEventLoop();
    EXPECT_TRUE(harness.tcpStates.last().isConnect);
    // Two connections in total: the one from connectFromList and the reconnect.
    EXPECT_EQ(mixer.connections(), 2);
    // No busy indicator and no success message on the way back.
    EXPECT_FALSE(OverlayLogicVelkor::instance().isShowing());
    EXPECT_FALSE(home->logic()->isReconnecting());
    EXPECT_TRUE(home->logic()->isHeartbeatRunning());
    EXPECT_TRUE(velkorDataManger().mIsConnect);

    // A mixer gone while paused: the reconnect fails and both flags end cleared.
    home->showMinimized();
    spinEventLoop();
    // Destroys the emulator while paused, so the resume's reconnect has nothing to reach.
    emulator.reset();
    home->showNormal();
    // Unlike the silent pause, a failed reconnect is reported.
    ASSERT_TRUE(waitOverlay(QStringLiteral("Connect Failed")));
    spinEventLoop();
    EXPECT_FALSE(velkorDataManger().mIsConnect);
    EXPECT_FALSE(home->logic()->isReconnecting());
}

} // namespace
