// The layer pages inside the real main page, and the strips against the mixer emulator.
#include "routes16/home/manych/ChListScreensVelkor.h"

#include "LinkHarness.h"
#include "MixerEmulator.h"
#include "routes16/home/manych/StripTestSupport.h"
#include "widgets/ControlTestSupport.h"

#include "routes16/home/HomeVlkPage.h"
#include "routes16/home/main/Main16Page.h"
#include "routes16/home/main/MainPagesVelkor.h"
#include "routes16/home/manych/base_ch_list16/BaseChItem16Widget.h"
#include "routes16/home/manych/base_ch_list16/ChLevelMeter16Widget.h"
#include "routes16/home/manych/in_one/InOne16Page.h"
#include "routes16/home/manych/layer_two/LayerTwoPage.h"
#include "widgets/AdvancedVerticalVelkorSeekBar.h"
#include "widgets/ImageButtonVelkor.h"
#include "widgets/ch_title_sound/ChTitleSound16Page.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace strip_test;

namespace {

// Fixture for the main page tests. Each test starts with fresh strips, loaded images, the layer
// pages registered and an editor registered as a QLabel named "editor"; each channel that the
// editor's open callback receives is appended to opened.
class ChListScreensTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetStrips();
        controls_test::waitForImages();
        // The layer pages and the editor are registered here, before showHome() builds the main
        // page, so the main page can reach them when it is shown.
        ChListScreensVelkor::registerLayerPages();
        MainPagesVelkor::registerEditor(
            [](QWidget *parent) {
                auto *editor = new QLabel(QStringLiteral("editor"), parent);
                editor->setObjectName(QStringLiteral("editor"));
                return editor;
            },
            [this](int ch) { opened << ch; });
    }
    void TearDown() override
    {
        // The page goes first, then the registrations and controllers. Link traffic that is still
        // pending is drained and the event loop spun, so queued events have run before the shared
        // state is reset again.
        home.reset();
        MainPagesVelkor::unregisterAll();
        LogicRegistryVelkor::instance().clear();
        LinkHarness::drain();
        spinEventLoop();
        resetStrips();
    }
    // Returns null when the home page's current page is not a Main16Page, so callers assert on the
    // result before using it.
    Main16Page *showHome()
    {
        home = std::make_unique<HomeVlkPage>();
        home->resize(1280, 720);
        home->show();
        spinEventLoop();
        return qobject_cast<Main16Page *>(home->currentPage());
    }
    // The image starts out magenta, so any area the widget tree leaves unpainted stands out in the
    // saved render.
    static void render(QWidget *w, const QString &name)
    {
        QImage img(w->size(), QImage::Format_ARGB32);
        img.fill(Qt::magenta);
        w->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
        img.save(render_files::renderPath(QStringLiteral("manych"), name));
    }
    // A mixer state that looks like a show in progress.
    static void dressTheMixer()
    {
        // Gives channels 0..7 names, faders 50 + 5·ch (ch 0 → 50, ch 7 → 85, inside the 0..90
        // steps), colors ch % 12, icons (7·ch) % 55 (ch 7 → 49) and distinct levels. Only channel
        // 3 is muted, channel 6 is soloed and channel 4 has balance 20.
        auto &d = velkorDataManger();
        const char *names[] = {"Kick", "Snare", "Hi-Hat", "Bass", "Guitar", "Keys", "Lead Vox", "Choir"};
        for (int ch = 0; ch < 8; ++ch) {
            d.setLabelName(ch, QString::fromUtf8(names[ch]));
            d.mFaderList[size_t(ch)] = 50 + ch * 5;
            d.mColorList[size_t(ch)] = ch % 12;
            // The modulo keeps every index under 55, which is the first icon index the logic tests
            // show falling back to an empty path.
            d.mIconList[size_t(ch)] = (ch * 7) % 55;
            d.mLevelModel.mChLevelList[size_t(ch)] = -40 + ch * 6;
            d.mMuteModel.setValueByChId(ch, ch == 3 ? 1 : 0);
        }
        d.mSoloList[6] = 1;
        d.mBalanceModel.setValueByChId(4, 20);
        // Channels 24 and 25 are the main pair, whose levels feed slot 8 of the input page.
        d.mFaderList[24] = 80;
        d.mMuteModel.setValueByChId(24, 0);
        d.mLevelModel.mChLevelList[24] = -10;
        d.mLevelModel.mChLevelList[25] = -14;
    }

    QList<int> opened;
    std::unique_ptr<HomeVlkPage> home;
};

TEST_F(ChListScreensTest, MainPageShowsTheLayerPagesAndOpensTheEditorOnADoubleTap)
{
    dressTheMixer();
    auto &d = velkorDataManger();
    // Nine slots of the custom page (index 5). In the logic tests 255 is an empty slot, and slot 4
    // here holds channel 27, which is the channel the double tap below must open.
    d.mLayerList[5] = {0, 17, 22, 24, 27, 33, 34, 37, 255};
    d.setLabelName(17, QStringLiteral("Playback"));
    d.mFaderList[27] = 70;
    // Levels for the partners of channels 17 and 34. The pair meters read both sides of a pair
    // (16/17 and 34/35).
    d.mLevelModel.mChLevelList[16] = -20;
    d.mLevelModel.mChLevelList[17] = -22;
    d.mLevelModel.mChLevelList[34] = -12;
    d.mLevelModel.mChLevelList[35] = -15;
    Main16Page *main = showHome();
    ASSERT_NE(main, nullptr);
    // The main page starts on the first input page, and its first strip shows the name
    // dressTheMixer gave channel 0.
    auto *input = qobject_cast<InOne16Page *>(main->innerPage());
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->strip(0)->titleRow()->state().chName, QStringLiteral("Kick"));
    render(home.get(), QStringLiteral("main_input1_8"));

    // The layer button swaps the inner page. The assertion that follows shows that the input
    // controller has been unregistered once its page is replaced.
    QTest::mouseClick(main->layerButton(5), Qt::LeftButton);
    spinEventLoop();
    auto *custom = qobject_cast<LayerTwoPage *>(main->innerPage());
    ASSERT_NE(custom, nullptr);
    EXPECT_FALSE(LogicRegistryVelkor::instance().isRegistered<InOne16Logic>());
    render(home.get(), QStringLiteral("main_custom2"));

    // The clock counts in microseconds, so 120'000 is 120 ms, inside the 300 ms double-tap window.
    qint64 now = 0;
    custom->logic()->setClock([&] { return now; });
    BaseChItem16Widget *aux = custom->strip(4);
    // A click on the gain text is a tap on the strip. A second tap on slot 4 within the window
    // opens the editor for channel 27, recorded as page 5, position 4.
    QTest::mouseClick(aux, Qt::LeftButton, {}, aux->gainRect().center().toPoint());
    now += 120'000;
    QTest::mouseClick(aux, Qt::LeftButton, {}, aux->gainRect().center().toPoint());
    spinEventLoop();
    EXPECT_EQ(opened, (QList<int>{27}));
    EXPECT_TRUE(d.mIsChEditShow);
    EXPECT_EQ(main->innerPage()->objectName(), QStringLiteral("editor"));
    EXPECT_EQ(d.mEditPageIndex, 5);
    EXPECT_EQ(d.mEditPosition, 4);
}

// Runs the strips over a real link to the emulated mixer. The harness connects before the page is
// built, so the page's controller starts on a live link.
TEST_F(ChListScreensTest, StripsAgainstTheMixer)
{
    MixerEmulator mixer(22);
    ASSERT_TRUE(mixer.listen());
    LinkHarness harness;
    ASSERT_TRUE(harness.connectAndWait(mixer));
    auto &d = velkorDataManger();

    InOne16Page page;
    page.resize(1100, 640);
    page.show();
    spinEventLoop();

    // A fader move reaches the mixer as the channel's fader frame.
    mixer.clearRecords();
    // The thumb is dragged 3000 px up, far past the top of its travel, so the step ends at 90 and
    // a fader frame (module 2) for channel 2 carrying 90 must reach the mixer.
    AdvancedVerticalVelkorSeekBar *fader = page.strip(2)->fader();
    const QPointF thumb = fader->renderBox().thumbRect().center();
    controls_test::press(fader, thumb);
    controls_test::move(fader, thumb - QPointF(0, 3000));
    controls_test::release(fader, thumb - QPointF(0, 3000));
    auto faderFrameSeen = [&] {
        for (const auto &f : mixer.requests())
            if (f.dataType == 4 && f.module == 2 && f.srcIndex == 2 && f.payload == QByteArray(1, char(90)))
                return true;
        return false;
    };
    ASSERT_TRUE(LinkHarness::waitFor(faderFrameSeen));

    // A fader moved on the mixer moves the strip.
    mixer.push(4, 2, 5, 0, QByteArray(1, char(70)));
    ASSERT_TRUE(LinkHarness::waitFor([&] { return page.strip(5)->gainText() == QStringLiteral("-10 dB"); }));
    EXPECT_DOUBLE_EQ(page.strip(5)->fader()->value(), 70 / 90.0);
    // So does a mute.
    mixer.push(4, 0, 6, 0, QByteArray(1, char(1)));
    ASSERT_TRUE(LinkHarness::waitFor([&] { return page.strip(6)->muteButton()->params().isSelect; }));

    // Meters follow the meter frames.
    mixer.sendMeterFrame();
    ASSERT_TRUE(LinkHarness::waitFor([&] { return page.strip(0)->leftMeter()->value() > 0; }));
    EXPECT_DOUBLE_EQ(page.strip(0)->leftMeter()->value(), d.getChLevelByChId(0));
    EXPECT_DOUBLE_EQ(page.strip(8)->rightMeter()->value(), d.getChLevelByChId(25));
    harness.link().closeVlkSocket(QString(), false);
}

// The mixer answers 150 ms late, so a second fader value is produced while the first one still
// waits for its echo.
TEST_F(ChListScreensTest, AFaderDragAgainstALateMixerEndsOnTheValueUnderThePointer)
{
    MixerEmulator mixer(22);
    ASSERT_TRUE(mixer.listen());
    LinkHarness harness;
    ASSERT_TRUE(harness.connectAndWait(mixer));
    mixer.setAnswerDelayMs(150);

    InOne16Page page;
    page.resize(1100, 640);
    page.show();
    spinEventLoop();
    AdvancedVerticalVelkorSeekBar *fader = page.strip(2)->fader();
    // Collects, in order, each fader byte sent for channel 2, so the test can count how many
    // values actually left.
    const auto faderFrames = [&] {
        QList<int> values;
        for (const auto &f : mixer.requests())
            if (f.dataType == 4 && f.module == 2 && f.srcIndex == 2 && f.payload.size() == 1)
                values << quint8(f.payload.at(0));
        return values;
    };
    mixer.clearRecords();

    // Up once: that value goes out. Up again while it waits for its echo: the newer value waits.
    const QPoint start = fader->renderBox().thumbRect().center().toPoint();
    // Guards the drag. If another widget covered the thumb, the presses below would not reach the
    // fader.
    ASSERT_EQ(page.childAt(fader->mapTo(&page, start)), fader) << "nothing covers the thumb";
    QTest::mousePress(fader, Qt::LeftButton, {}, start);
    QTest::mouseMove(fader, start - QPoint(0, 40));
    // The first move sends one value. The second move's value must wait for the first echo, so
    // only one frame is expected at this point.
    ASSERT_TRUE(LinkHarness::waitFor([&] { return faderFrames().size() == 1; }));
    QTest::mouseMove(fader, start - QPoint(0, 80));
    // The value under the pointer is read before the echo of the older value arrives. The later
    // check shows that the echo does not pull the held thumb back.
    const double underPointer = fader->value();
    // The echo of the first value lands while the thumb is still held, before the release.
    ASSERT_TRUE(LinkHarness::waitFor([&] { return faderFrames().size() == 2; }));
    LinkHarness::drain();
    EXPECT_DOUBLE_EQ(fader->value(), underPointer);
    QTest::mouseRelease(fader, Qt::LeftButton, {}, start - QPoint(0, 80));

    // The expected step truncates value·90. The 1e-9 keeps a value such as 45/90, whose product
    // can come out just below 45, from truncating to 44.
    const int expected = int(underPointer * 90 + 1e-9);
    // Waits until nothing is in flight and nothing is queued, so both the mixer's stored byte and
    // the model hold the final step.
    ASSERT_TRUE(LinkHarness::waitFor([&] {
        return !harness.link().isHeadInFlight() && harness.link().sendQueue().isEmpty();
    }));
    LinkHarness::drain();
    EXPECT_EQ(quint8(mixer.wholeState.at(70 + 2)), expected);
    EXPECT_EQ(velkorDataManger().mFaderList[2], expected);
    // After the release the strip shows the model again.
    EXPECT_DOUBLE_EQ(fader->value(), expected / 90.0);
    harness.link().closeVlkSocket(QString(), false);
}

} // namespace
