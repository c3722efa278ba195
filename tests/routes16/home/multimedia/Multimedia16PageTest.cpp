// The multimedia frame and its two tab pages through their real widgets, offscreen.
#include "routes16/home/multimedia/Multimedia16Page.h"

#include "LinkHarness.h"
#include "MixerEmulator.h"
#include "NearerEndRowsVelkor.h"
#include "routes16/home/multimedia/MultimediaTestSupport.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "dialogsVelkor/MultimediaMenuVelkorDialog.h"
#include "modelsVelkor/even/BackMainEven.h"
#include "routes16/console/ConsoleScreensVelkor.h"
#include "routes16/home/HomePagesVelkor.h"
#include "routes16/home/HomeTopBarVelkor.h"
#include "routes16/home/HomeVlkPage.h"
#include "routes16/home/multimedia/MultimediaMetersVelkor.h"
#include "routes16/home/multimedia/MultimediaSideLabelsVelkor.h"
#include "routes16/home/multimedia/ble_multimedia/BleMultimedia16Page.h"
#include "routes16/home/multimedia/usb_multimedia/UsbFileListVelkor.h"
#include "routes16/home/multimedia/usb_multimedia/UsbMultimediaPage.h"
#include "utilsVelkor/EventBusUtilsVelkor.h"
#include "velkorManger/SocketVelkorManger.h"
#include "widgets/AdvancedVerticalVelkorSeekBar.h"
#include "widgets/BordWhitBoxBarVelkor.h"
#include "widgets/ImageButtonVelkor.h"
#include "widgets/SeekBarVlk.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

using namespace multimedia_test;
using Player = MusicPlayerModelVelkor;

namespace {

// The page area of the home frame at 1280 x 720, below its top bar.
const QSize kPageSize(1280, 637);

class MultimediaFrameTest : public ::testing::Test
{
protected:
    // Resets the registry, models and window size before each test so nothing from an earlier test
    // leaks in, then counts every BackMainEven on the bus; the tests read that count to see
    // whether the frame asked to leave.
    void SetUp() override
    {
        resetAll();
        backs = 0;
        mBackSub = eventBusVelkor().onEventBus<BackMainEven>(nullptr, [this](const BackMainEven &) { ++backs; });
    }
    // Drops the back subscription before destroying the frame, so that a back event sent during
    // destruction is not counted, then resets the shared state for the next test.
    void TearDown() override
    {
        eventBusVelkor().remove(mBackSub);
        frame.reset();
        resetAll();
    }
    // Builds a fresh frame at the home page size and spins the event loop, so its first tab page
    // and controller exist before the test looks at them.
    Multimedia16Page *open()
    {
        frame = std::make_unique<Multimedia16Page>();
        frame->resize(kPageSize);
        frame->show();
        spinEventLoop();
        return frame.get();
    }
    // A default QPoint is null, so a tap with no point lands on the widget's centre; an explicit
    // tap at (0,0) is therefore also taken as the centre.
    void tap(QWidget *w, QPoint at = {})
    {
        QTest::mouseClick(w, Qt::LeftButton, {}, at.isNull() ? w->rect().center() : at);
        spinEventLoop();
    }
    UsbMultimediaPage *usb() const { return qobject_cast<UsbMultimediaPage *>(frame->tabPage()); }
    BleMultimedia16Page *ble() const { return qobject_cast<BleMultimedia16Page *>(frame->tabPage()); }
    static LogicRegistryVelkor &registry() { return LogicRegistryVelkor::instance(); }

    std::unique_ptr<Multimedia16Page> frame;
    int backs = 0;
    EventBusUtilsVelkor::Subscription mBackSub = 0;
};

TEST_F(MultimediaFrameTest, OpensOnUsbAndSwapsTabPagesWithTheirControllers)
{
    // The listener count before any frame exists; after the frame closes, the count must fall back
    // to exactly this.
    const int closed = eventBusVelkor().listenerCount();
    open();
    ASSERT_NE(usb(), nullptr);
    EXPECT_TRUE(frame->usbTab()->params().isSelect);
    EXPECT_FALSE(frame->bleTab()->params().isSelect);
    auto *usbLogic = registry().find<UsbMultimediaLogic>();
    ASSERT_NE(usbLogic, nullptr);
    EXPECT_TRUE(usbLogic->isSubscribed());
    // With the USB tab open, this is the baseline. Showing the tab again must add nothing, and the
    // Bluetooth tab must replace the USB subscriptions one for one.
    const int listeners = eventBusVelkor().listenerCount();

    // The tab shown again: same page, same controller, no new subscriptions.
    QPointer<QWidget> page = frame->tabPage();
    tap(frame->usbTab());
    EXPECT_EQ(frame->tabPage(), page.data());
    EXPECT_EQ(registry().find<UsbMultimediaLogic>(), usbLogic);
    EXPECT_EQ(eventBusVelkor().listenerCount(), listeners);

    tap(frame->bleTab());
    EXPECT_EQ(frame->logic()->selectIndex(), 1);
    ASSERT_NE(ble(), nullptr);
    // The QPointer going null shows that switching tabs destroys the USB page rather than hiding
    // it, and its controller leaves the registry with it.
    EXPECT_TRUE(page.isNull());
    EXPECT_FALSE(registry().isRegistered<UsbMultimediaLogic>());
    auto *bleLogic = registry().find<BleMultimedia16Logic>();
    ASSERT_NE(bleLogic, nullptr);
    EXPECT_TRUE(bleLogic->isSubscribed());
    EXPECT_TRUE(frame->bleTab()->params().isSelect);
    EXPECT_EQ(eventBusVelkor().listenerCount(), listeners);

    // Closing on the Bluetooth tab ends its subscriptions; the next opening starts on USB.
    tap(frame->closeButton());
    EXPECT_EQ(backs, 1);
    // Destroying the frame and spinning lets deferred deletions run, so the tab and frame
    // controllers are unregistered before the registry and listener checks.
    frame.reset();
    spinEventLoop();
    EXPECT_FALSE(registry().isRegistered<BleMultimedia16Logic>());
    EXPECT_FALSE(registry().isRegistered<Multimedia16Logic>());
    EXPECT_EQ(eventBusVelkor().listenerCount(), closed);
    open();
    EXPECT_NE(usb(), nullptr);
    EXPECT_EQ(frame->logic()->selectIndex(), 0);
}

TEST_F(MultimediaFrameTest, BackLeavesTheFrame)
{
    open();
    // The back request is refused locally and turned into a BackMainEven, which is only delivered
    // once the event loop runs.
    EXPECT_FALSE(frame->onBackRequest());
    spinEventLoop();
    EXPECT_EQ(backs, 1);
}

// A listing and a player as a show would have them.
void fillUsbShow()
{
    // Worked values: 754 s shows as 12:34, 83000 ms as 00:01:23 and 245000 ms as 00:04:05. Two
    // folder entries plus six files give the 8 rows. Inputs 14 and 15+18 become CH15 and CH16+.
    // Even slots get -12 and odd slots get -18.
    auto &d = velkorDataManger();
    auto &m = d.mMusicPlayerModel;
    m.setSystemDataByModule(Player::PlayState, QByteArray(1, 1));
    m.setSystemDataByModule(Player::PlayMode, QByteArray(1, 1));
    m.setSystemDataByModule(Player::Volume, QByteArray(1, 72));
    m.setSystemDataByModule(Player::RecordState, QByteArray(1, 1));
    m.setSystemDataByModule(Player::RecordSeconds, le32(754));
    m.setSystemDataByModule(Player::PositionMs, le32(83000));
    m.setSystemDataByModule(Player::LengthMs, le32(245000));
    m.setSystemDataByModule(Player::SelectedEntry, le32(3));
    m.setSystemDataByModule(Player::FileName, field("Walk-in music - Side A.mp3", 64));
    m.setSystemDataByModule(Player::FolderPath, field("/USB/Show 2026/Walk-in", 64));
    QByteArray list = entry(0, "Interval") + entry(0, "Encores");
    for (const char *name : {"Walk-in music - Side A.mp3", "Walk-in music - Side B.mp3", "Sound check tone 1k.wav",
                             "Pink noise -20 dBFS.wav", "Applause.wav", "A very long file name that cannot fit "
                                                                        "the browser row at all.mp3"})
        list += entry(1, name);
    m.setSystemDataByModule(Player::FileList, list);
    d.mInputPatchList[14] = UsbMultimediaLogic::kPlayerLeft;
    d.mInputPatchList[15] = UsbMultimediaLogic::kPlayerRight;
    d.mInputPatchList[18] = UsbMultimediaLogic::kPlayerRight;
    d.mOutputPatchList[UsbMultimediaLogic::kRecOutputLeft] = 8;
    d.mOutputPatchList[UsbMultimediaLogic::kRecOutputRight] = 9;
    for (int slot : {24, 25, 28, 29})
        d.mLevelModel.mSourceLevelList[size_t(slot)] = slot % 2 ? -18 : -12;
}

// Fills the player before opening, so every value here comes from the first draw and not from an
// update event.
TEST_F(MultimediaFrameTest, UsbTabShowsThePlayerBlock)
{
    fillUsbShow();
    open();
    UsbMultimediaPage *page = usb();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->fileList()->rowCount(), 8);
    EXPECT_EQ(page->pathLabel()->text(), QStringLiteral("/USB/Show 2026/Walk-in"));
    EXPECT_EQ(page->titleLabel()->text(), QStringLiteral("Walk-in music - Side A.mp3"));
    EXPECT_EQ(page->timeLabel()->text(), QStringLiteral("00:01:23/00:04:05"));
    EXPECT_DOUBLE_EQ(page->progressBar()->value(), 83000.0 / 245000.0);
    // The fader works in a 0..1 fraction of a 0..99 volume, so 72 maps to 72/99.
    EXPECT_DOUBLE_EQ(page->volumeFader()->value(), 72 / 99.0);
    EXPECT_EQ(page->volumeBox()->params().text, QStringLiteral("72"));
    EXPECT_EQ(page->durationBox()->params().text, QStringLiteral("12:34"));
    EXPECT_EQ(page->durationBox()->params().textStyle.color(), VelkorKTextStyle::redVelkorTS25().color());
    EXPECT_TRUE(page->tapeButton()->params().isSelect);
    EXPECT_EQ(page->playButton()->params().normalImage, QStringLiteral("imagesVelkor/mult_play.png"));
    EXPECT_EQ(page->menuButton()->params().normalImage, QStringLiteral("imagesVelkor/mult_sxbf.png"));
    // The label is the patched input index plus one; the plus sign appears because two inputs (15
    // and 18) carry the right player channel.
    EXPECT_EQ(page->playerLabels()->leftText(), QStringLiteral("CH15"));
    EXPECT_EQ(page->playerLabels()->rightText(), QStringLiteral("CH16+"));
    EXPECT_EQ(page->recorderLabels()->leftText(), QStringLiteral("MAIN L"));
    EXPECT_EQ(page->recorderLabels()->rightText(), QStringLiteral("MAIN R"));
    EXPECT_DOUBLE_EQ(page->playerMeters()->left(), DataMangerVelkor::levelByteToFraction(-12));
    // Text from the mixer is never markup.
    EXPECT_EQ(page->pathLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(page->titleLabel()->textFormat(), Qt::PlainText);

    render(frame.get(), QStringLiteral("usb_tab"));
}

// A volume above 99 and a position past the track's length read at the nearer end on the USB tab:
// 99 in the box and the fader at its top, the length as the position and the bar at its end.
// Nothing is sent for them, and a touch on the fader without movement keeps the volume.
TEST_F(MultimediaFrameTest, UsbTabShowsANumberOutsideItsRangeAtTheNearerEnd)
{
    // Each row sets an out-of-range value, redraws, checks the text and thumb at the clamped end,
    // and for volume presses the fader without moving it and checks that the stored volume keeps
    // the raw value.
    fillUsbShow();
    auto &m = velkorDataManger().mMusicPlayerModel;
    open();
    UsbMultimediaPage *page = usb();
    ASSERT_NE(page, nullptr);
    // The send queue right after opening; the rows pass only if clamping and the still press leave
    // it unchanged.
    const QList<QByteArray> queued = SocketVelkorManger::instance().sendQueue();
    const auto redraw = [&] {
        eventBusVelkor().emitNew<MusicPlayerModelVelkor>();
        spinEventLoop();
    };
    const auto volume = [&m](int v) { return [&m, v] { m.setSystemDataByModule(Player::Volume, QByteArray(1, char(v))); }; };
    const auto volumeText = [page] { return page->volumeBox()->params().text; };
    const auto volumeThumb = [page] { return page->volumeFader()->value(); };
    const auto pressFader = [this, page] {
        AdvancedVerticalVelkorSeekBar *f = page->volumeFader();
        // The thumb centre is mapped into frame coordinates and clicked through the window, so the
        // press passes through normal window routing instead of going straight to the fader.
        const QPoint at = f->mapTo(frame.get(), f->renderBox().thumbRect().center().toPoint());
        QTest::mouseClick(frame->windowHandle(), Qt::LeftButton, {}, at);
        spinEventLoop();
    };
    const auto storedVolume = [&m] { return m.getValue(Player::Volume); };
    const auto position = [&m](quint32 ms) { return [&m, ms] { m.setSystemDataByModule(Player::PositionMs, le32(ms)); }; };
    const auto timeText = [page] { return page->timeLabel()->text(); };
    const auto bar = [page] { return page->progressBar()->value(); };
    const std::vector<nearer_end::Row> rows = {
        {"volume 100", volume(100), volumeText, volumeThumb, "99", 1, pressFader, storedVolume, 100},
        {"volume 255", volume(255), volumeText, volumeThumb, "99", 1, pressFader, storedVolume, 255},
        {"position 245001 of 245000", position(245001), timeText, bar, "00:04:05/00:04:05", 1},
        {"position 0xFFFFFFFF of 245000", position(0xFFFFFFFF), timeText, bar, "00:04:05/00:04:05", 1},
    };
    // The first hook does nothing, the second redraws through the model event, and the third
    // checks that nothing was queued.
    nearer_end::expectNearerEnds(rows, {[] {}, redraw, [&queued] { return SocketVelkorManger::instance().sendQueue() == queued; }});
    // Each locale is redrawn and rendered so both languages get a picture of the clamped state.
    // English is restored afterwards so later tests start in en_US.
    for (const QString &locale : {QStringLiteral("en_US"), QStringLiteral("zh_CN")}) {
        TextLookupVelkor::instance().setCurrentLocale(locale);
        redraw();
        render(frame.get(), QStringLiteral("usb_tab_outside_%1").arg(locale));
    }
    TextLookupVelkor::instance().setCurrentLocale(QStringLiteral("en_US"));
}

TEST_F(MultimediaFrameTest, UsbTabControlsSendAndRedraw)
{
    fillUsbShow();
    open();
    UsbMultimediaPage *page = usb();
    ASSERT_NE(page, nullptr);
    auto &m = velkorDataManger().mMusicPlayerModel;

    // A row tap selects it; the selection follows at once.
    UsbFileListVelkor *list = page->fileList();
    // Row 1 is the second row, the Encores folder here; the selected entry stores the row index
    // directly.
    tap(list, list->rowRect(1).center().toPoint());
    EXPECT_EQ(m.getNumber(Player::SelectedEntry), 1u);

    // PlayState starts at 1, so the tap writes 0 and the button switches to the pause image.
    tap(page->playButton());
    EXPECT_EQ(m.getValue(Player::PlayState), 0);
    EXPECT_EQ(page->playButton()->params().normalImage, QStringLiteral("imagesVelkor/mult_pause.png"));
    // Clearing the tape button turns the duration text from red to black.
    tap(page->tapeButton());
    EXPECT_FALSE(page->tapeButton()->params().isSelect);
    EXPECT_EQ(page->durationBox()->params().textStyle.color(), VelkorKTextStyle::blackVelkorTS23().color());

    // Volume follows the drag on every movement.
    AdvancedVerticalVelkorSeekBar *fader = page->volumeFader();
    // Starts on the thumb centre worked out from the fader's current size. Dragging 40 px down
    // must lower the volume below 72, and the box must follow before release.
    const QPoint start(fader->width() / 2, int(fader->renderBox().thumbRectFor(QSizeF(fader->size())).center().y()));
    QTest::mousePress(fader, Qt::LeftButton, {}, start);
    QTest::mouseMove(fader, start + QPoint(0, 40));
    spinEventLoop();
    const int moved = m.getValue(Player::Volume);
    EXPECT_LT(moved, 72);
    EXPECT_EQ(page->volumeBox()->params().text, QString::number(moved));
    QTest::mouseRelease(fader, Qt::LeftButton, {}, start + QPoint(0, 40));
    spinEventLoop();
    EXPECT_EQ(m.getValue(Player::Volume), moved);

    // The play-mode menu opens above its button; "Random" sends mode 2 and closes it.
    tap(page->menuButton());
    MultimediaMenuVelkorDialog *menu = nullptr;
    // The menu is a top-level window, so it is found among the application's windows; if more than
    // one is visible, the last one wins.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<MultimediaMenuVelkorDialog *>(w); found && found->isVisible())
            menu = found;
    ASSERT_NE(menu, nullptr);
    const QRect button(page->menuButton()->mapTo(frame.get(), QPoint(0, 0)), page->menuButton()->size());
    const QRect placed(frame->mapFromGlobal(menu->pos()), menu->size());
    // The menu must sit wholly above its button, with its centre within 40 px of the button's
    // centre.
    EXPECT_LT(placed.bottom(), button.top());
    EXPECT_NEAR(placed.center().x(), button.center().x(), 40);

    // A picture of the menu over the page.
    QImage shot = render(frame.get());
    // Rendering the frame leaves out the separate menu window, so the menu is drawn on its own and
    // pasted onto the frame picture at its placed position.
    QImage menuShot(menu->size(), QImage::Format_ARGB32);
    menuShot.fill(Qt::transparent);
    menu->render(&menuShot, QPoint(), QRegion(), QWidget::DrawChildren);
    {
        QPainter p(&shot);
        p.drawImage(placed.topLeft(), menuShot);
    }
    shot.save(render_files::renderPath(QStringLiteral("multimedia"), QStringLiteral("usb_menu")));

    // Picking a row may delete the menu, so it is held by a QPointer and either deletion or hiding
    // counts as closed.
    QPointer<MultimediaMenuVelkorDialog> guard(menu);
    tap(menu, menu->rowRect(2).center().toPoint());
    EXPECT_EQ(m.getValue(Player::PlayMode), 2);
    EXPECT_TRUE(guard.isNull() || !guard->isVisible());
    EXPECT_EQ(page->menuButton()->params().normalImage, QStringLiteral("imagesVelkor/mult_sjbf.png"));
}

TEST_F(MultimediaFrameTest, BleTabShowsBlockedAndLiveStates)
{
    // resetAll leaves the conference model with sound-card mode 0, which is the blocked case;
    // connection 1 makes the state button green.
    auto &d = velkorDataManger();
    d.mBlePlayerModel.setSystemDataByModule(BlePlayerModelVelkor::DeviceName, field("Mixer BT", 24));
    d.mBlePlayerModel.setSystemDataByModule(BlePlayerModelVelkor::Connection, QByteArray(1, 1));
    d.mInputPatchList[10] = BleMultimedia16Logic::kSourceLeft;
    d.mInputPatchList[11] = BleMultimedia16Logic::kSourceRight;
    d.mLevelModel.mSourceLevelList[26] = -15;
    d.mLevelModel.mSourceLevelList[27] = -24;
    open();
    tap(frame->bleTab());
    BleMultimedia16Page *page = ble();
    ASSERT_NE(page, nullptr);
    // Before any mixer: conference model in sound-card mode.
    EXPECT_TRUE(page->notice()->isVisible());
    EXPECT_EQ(page->nameLabel()->text(), QStringLiteral("Mixer BT"));
    EXPECT_EQ(page->nameLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(page->stateButton()->params().decoration->color, QColor::fromRgba(0xFF009940));
    EXPECT_EQ(page->sideLabels()->leftText(), QStringLiteral("CH11"));
    EXPECT_EQ(page->sideLabels()->rightText(), QStringLiteral("CH12"));
    // The transport is blocked and looks it.
    for (ImageButtonVelkor *b : {page->upperButton(), page->playButton(), page->nextButton()})
        EXPECT_FALSE(b->params().isEnable);
    render(frame.get(), QStringLiteral("ble_tab_sound_card"));
    // While blocked, the state tap is ignored and the connection still reads as present.
    tap(page->stateButton());
    EXPECT_TRUE(page->logic()->getBleState());

    // Bluetooth mode: the notice goes at the next redraw, and the state button drops the device.
    d.mSystemModel.setSystemDataByModule(SystemModelVelkor::SoundCardMode, QByteArray(1, 1));
    eventBusVelkor().emitNew<BlePlayerModelVelkor>();
    spinEventLoop();
    EXPECT_FALSE(page->notice()->isVisible());
    for (ImageButtonVelkor *b : {page->upperButton(), page->playButton(), page->nextButton()})
        EXPECT_TRUE(b->params().isEnable);
    render(frame.get(), QStringLiteral("ble_tab"));
    // Once unblocked, the tap drops the connection and the button turns grey.
    tap(page->stateButton());
    EXPECT_FALSE(page->logic()->getBleState());
    EXPECT_EQ(page->stateButton()->params().decoration->color, QColor::fromRgba(0xFF838998));
    tap(page->playButton());
    EXPECT_EQ(page->playButton()->params().normalImage, QStringLiteral("imagesVelkor/mult_play.png"));
}

// The whole road against the emulator, through the home frame: taps reach the mixer as
// frames, its pushes redraw.
class MultimediaEndToEnd : public ::testing::Test
{
protected:
    // Order matters: the emulator must listen before the harness connects, and records are cleared
    // after the connection so setup traffic never matches sent(). Icon 0 of the top bar opens the
    // multimedia frame.
    void SetUp() override
    {
        resetAll();
        ConsoleScreensVelkor::registerPages();
        ASSERT_TRUE(mixer.listen());
        ASSERT_TRUE(harness.connectAndWait(mixer));
        mixer.clearRecords();
        home = std::make_unique<HomeVlkPage>();
        home->resize(1280, 720);
        home->show();
        spinEventLoop();
        tap(home->topBar()->iconButton(0));
        frame = qobject_cast<Multimedia16Page *>(home->currentPage());
    }
    void TearDown() override
    {
        // Home goes first so its pages release their controllers; then the socket closes, pending
        // link work is drained, and the pages registered in SetUp are removed.
        home.reset();
        LinkHarness::link().closeVlkSocket(QString(), false);
        LinkHarness::drain();
        for (int i = 0; i < HomePagesVelkor::kPageCount; ++i)
            HomePagesVelkor::unregisterPage(i);
        resetAll();
    }
    void tap(QWidget *w, QPoint at = {})
    {
        QTest::mouseClick(w, Qt::LeftButton, {}, at.isNull() ? w->rect().center() : at);
        spinEventLoop();
    }
    UsbMultimediaPage *usb() const { return qobject_cast<UsbMultimediaPage *>(frame->tabPage()); }
    BleMultimedia16Page *ble() const { return qobject_cast<BleMultimedia16Page *>(frame->tabPage()); }
    // Polls the emulator's recorded requests until a type 0xA1 frame with this data type, module
    // and payload arrives, and reports whether one did.
    bool sent(int dataType, int module, const QByteArray &payload)
    {
        return LinkHarness::waitFor([&] {
            for (const auto &f : mixer.requests())
                if (f.type == 0xA1 && f.dataType == dataType && f.module == module && f.payload == payload)
                    return true;
            return false;
        });
    }

    MixerEmulator mixer{MixerEmulator::kPerformance};
    LinkHarness harness;
    std::unique_ptr<HomeVlkPage> home;
    QPointer<Multimedia16Page> frame;
};

TEST_F(MultimediaEndToEnd, PlayerCommandsReachTheMixerAndPushesRedraw)
{
    ASSERT_NE(frame, nullptr);
    UsbMultimediaPage *page = usb();
    ASSERT_NE(page, nullptr);

    // The reset player has PlayState 0, so play sends 1; next and parent folder always send 0.
    tap(page->playButton());
    EXPECT_TRUE(sent(1, Player::PlayState, QByteArray(1, 1)));
    tap(page->nextButton());
    EXPECT_TRUE(sent(1, Player::Next, QByteArray(1, 0)));
    tap(page->backButton());
    EXPECT_TRUE(sent(1, Player::ParentFolder, QByteArray(1, 0)));

    mixer.push(1, Player::FileName, 0, 0, field("Second Song.mp3", 64));
    mixer.push(1, Player::FileList, 0, 0, entry(0, "Sub") + entry(1, "Second Song.mp3") + entry(1, "Third.mp3"));
    mixer.push(1, Player::LengthMs, 0, 0, le32(180000));
    mixer.push(1, Player::PositionMs, 0, 0, le32(90000));
    // Pushes arrive asynchronously. The wait is on the bar, whose 90000 of 180000 gives 0.5; the
    // other labels are read after it.
    ASSERT_TRUE(LinkHarness::waitFor([&] { return page->progressBar()->value() == 0.5; }));
    EXPECT_EQ(page->titleLabel()->text(), QStringLiteral("Second Song.mp3"));
    EXPECT_EQ(page->fileList()->rowCount(), 3);
    EXPECT_EQ(page->timeLabel()->text(), QStringLiteral("00:01:30/00:03:00"));

    UsbFileListVelkor *list = page->fileList();
    tap(list, list->rowRect(2).center().toPoint());
    // Row 2 of the pushed list is Second Song.mp3, sent as entry index 2.
    EXPECT_TRUE(sent(1, Player::SelectedEntry, le32(2)));

    // Bluetooth: a push of the block's state redraws the state button.
    tap(frame->bleTab());
    BleMultimedia16Page *blePage = ble();
    ASSERT_NE(blePage, nullptr);
    // The emulator is a performance model, so the sound-card block does not apply and the notice
    // stays hidden.
    EXPECT_FALSE(blePage->notice()->isVisible());
    mixer.push(2, BlePlayerModelVelkor::Connection, 0, 0, QByteArray(1, 1));
    ASSERT_TRUE(LinkHarness::waitFor(
        [&] { return blePage->stateButton()->params().decoration->color == QColor::fromRgba(0xFF009940); }));
    tap(blePage->stateButton());
    EXPECT_TRUE(sent(2, BlePlayerModelVelkor::Connection, QByteArray(1, 0)));
    tap(blePage->upperButton());
    EXPECT_TRUE(sent(2, BlePlayerModelVelkor::Previous, QByteArray(1, 0)));

    // A new name shows once the tab is tapped again, on the same page.
    mixer.push(2, BlePlayerModelVelkor::DeviceName, 0, 0, field("Foyer", 24));
    // The name module is read directly from the model to know the push has landed. The open page
    // does not redraw its name from this push; the label stays at the empty name from reset until
    // the tab is tapped again.
    ASSERT_TRUE(LinkHarness::waitFor([] { return velkorDataManger().mBlePlayerModel.getText(4) == "Foyer"; }));
    spinEventLoop();
    EXPECT_EQ(blePage->nameLabel()->text(), QString());
    tap(frame->bleTab());
    EXPECT_EQ(frame->tabPage(), blePage);
    EXPECT_EQ(blePage->nameLabel()->text(), QStringLiteral("Foyer"));

    // Closing returns to the main page and ends the tab's subscriptions.
    tap(frame->closeButton());
    // The home page deletes the frame asynchronously, so the QPointer is polled until it goes
    // null.
    ASSERT_TRUE(LinkHarness::waitFor([&] { return frame.isNull(); }));
    EXPECT_EQ(home->logic()->pageIndex(), HomePagesVelkor::kMainPage);
    EXPECT_FALSE(LogicRegistryVelkor::instance().isRegistered<BleMultimedia16Logic>());
}

} // namespace
