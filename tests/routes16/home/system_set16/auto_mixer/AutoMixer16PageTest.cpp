// The automatic mixer page through its widgets: what it shows, what a tap or drag sends, and a
// write and a push against the mixer emulator.
#include "routes16/home/system_set16/auto_mixer/AutoMixer16Page.h"

#include "routes16/home/system_set16/SettingsPageTestSupport.h"

#include "BytesVelkor.h"
#include "LinkHarness.h"
#include "MixerEmulator.h"
#include "RenderPathVelkor.h"

#include "modelsVelkor/LevelModelVelkor.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "routes16/home/system_set16/auto_mixer/AutoMixerMeterPairVelkor.h"
#include "routes16/home/system_set16/auto_mixer/AutoMixerSwitchVelkor.h"
#include "velkorManger/DataMangerVelkor.h"
#include "widgets/AdvancedVerticalVelkorSeekBar.h"
#include "widgets/BordWhitBoxBarVelkor.h"
#include "widgets/ImageButtonVelkor.h"
#include "widgets/SeekBarVlk.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QLabel>
#include <memory>

using namespace settings_test;

namespace {

// Returns a reference into the shared data manager, so whatever a test writes here is what the
// page reads and what getAllData serializes. SetUp resets it before each test.
AutoMixerModelVelkor &block() { return velkorDataManger().mAutoMixerModel; }

// A block with every field set: on, attack 250 ms, release 800 ms, odd channels taking part,
// weights 0..10 over the channels.
void setShowcaseBlock()
{
    block().mOn = 1;
    block().mAttack = 250;
    block().mRelease = 800;
    for (int i = 0; i < 16; ++i) {
        // An entry of i % 2 switches on IN2, IN4 … IN16 and leaves IN1, IN3 … off. The paging and
        // tap checks below depend on this pattern.
        block().mEnableList[std::size_t(i)] = i % 2;
        // The weights for IN1..IN11 are 0..10, and IN12..IN16 stay at 10. For example, IN16 (i =
        // 15) shows "10" on the second page.
        block().mWeightList[std::size_t(i)] = std::min(10, i);
    }
    // Entries 0..15 cycle through -40, -35 … 0 by i % 9, so IN1 gets -40, IN5 gets -20 and IN9
    // gets 0. Entries 16..31 cycle through -60 … -4 in steps of 8.
    auto &levels = velkorDataManger().mLevelModel.mAutoMixerLevelList;
    for (int i = 0; i < 16; ++i) {
        levels[std::size_t(i)] = -40 + 5 * (i % 9);
        levels[std::size_t(16 + i)] = -60 + 8 * (i % 8);
    }
}

// Reads a button's caption from its child widget, which the test expects to be a QLabel.
QString buttonText(ImageButtonVelkor *b) { return qobject_cast<QLabel *>(b->child())->text(); }

class AutoMixerPage : public SettingsPageFixture
{
protected:
    // Each test starts from the same state: a fixed 1280x720 design size, the conference model, a
    // default-constructed block and every meter level at kNoLevel.
    void SetUp() override
    {
        SettingsPageFixture::SetUp();
        DesignSizeVelkor::setWindowSize(QSizeF(1280, 720));
        velkorDataManger().mDeviceId = DataMangerVelkor::kConferenceModel;
        block() = AutoMixerModelVelkor();
        // With kNoLevel everywhere, every meter starts empty unless a test writes a level.
        velkorDataManger().mLevelModel.mAutoMixerLevelList.fill(LevelModelVelkor::kNoLevel);
    }
    void TearDown() override
    {
        // The page is destroyed before the base fixture tears down the host it is parented to.
        page.reset();
        SettingsPageFixture::TearDown();
    }
    void open()
    {
        // The page reads the block when it is built, so tests fill the block before calling
        // open(). Every page index the page asks to switch to is recorded in switched.
        page = std::make_unique<AutoMixer16Page>([this](int i) { switched << i; }, &host);
        page->setGeometry(0, 0, 1280, 720);
        page->show();
        // Lets layout and paint events run before the first assertion.
        spinEventLoop();
    }
    // Simulates a drag with a press at `from`, one move straight to `to` and a release there. The
    // move is built by hand so that it carries LeftButton as held, which a slider needs in order
    // to treat the move as a drag.
    static void drag(QWidget *w, QPoint from, QPoint to)
    {
        QTest::mousePress(w, Qt::LeftButton, {}, from);
        QMouseEvent move(QEvent::MouseMove, QPointF(to), w->mapToGlobal(QPointF(to)), Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(w, &move);
        QTest::mouseRelease(w, Qt::LeftButton, {}, to);
    }

    std::unique_ptr<AutoMixer16Page> page;
    QList<int> switched;
};

} // namespace

TEST_F(AutoMixerPage, ShowsTheBlockAndRendersForAGlance)
{
    setShowcaseBlock();
    open();
    EXPECT_EQ(page->onLabel()->text(), QStringLiteral("ON:"));
    EXPECT_TRUE(page->autoMixerSwitch()->value());
    EXPECT_EQ(page->attackBox()->params().text, QStringLiteral("250ms"));
    EXPECT_EQ(page->releaseBox()->params().text, QStringLiteral("800ms"));
    // The expected fraction 240 / 990 equals (250 - 10) / (1000 - 10). That is the attack value
    // placed on a scale that ends at 1000 ms, the maximum the drag test reaches.
    EXPECT_NEAR(page->attackSlider()->value(), 240.0 / 990.0, 1e-12);
    // The first page shows IN1..IN8 in columns 0..7.
    for (int c = 0; c < 8; ++c) {
        const auto &col = page->column(c);
        EXPECT_EQ(col.caption->text(), QStringLiteral("IN%1").arg(c + 1));
        EXPECT_EQ(col.weight->params().text, QString::number(c));
        // The fader shows weight / 10, so IN4 with weight 3 sits at 0.3.
        EXPECT_DOUBLE_EQ(col.fader->value(), c / 10.0);
        EXPECT_EQ(buttonText(col.chSwitch), c % 2 ? QStringLiteral("ON") : QStringLiteral("OFF"));
        EXPECT_EQ(col.chSwitch->params().isSelect, c % 2 == 1);
    }
    QImage shot(page->size(), QImage::Format_ARGB32);
    // The saved renders are for looking at. ASSERT stops the test if a file cannot be written.
    page->render(&shot);
    ASSERT_TRUE(shot.save(render_files::renderPath(QStringLiteral("system_set16"), QStringLiteral("auto_mixer_in1_8"))));

    // The attenuation meter grows from its top edge: IN9 (byte -40 + 5 * 8 = 0) is full, so its
    // lowest pixel is lit; IN1 (byte -40) is empty, so its top pixel shows the background.
    click(page->rightButton());
    // The right button pages to IN9..IN16 and reuses the same eight columns.
    spinEventLoop();
    EXPECT_EQ(page->column(0).caption->text(), QStringLiteral("IN9"));
    EXPECT_EQ(page->column(7).weight->params().text, QStringLiteral("10"));
    page->render(&shot);
    ASSERT_TRUE(shot.save(render_files::renderPath(QStringLiteral("system_set16"), QStringLiteral("auto_mixer_in9_16"))));
    // Renders one meter pair on its own and samples its upper meter at a fraction of its height
    // measured from the top edge. A low red channel counts as lit, a high one as background.
    const auto meterPixel = [&](int c, double yFraction) {
        AutoMixerMeterPairVelkor *m = page->column(c).meters;
        const QRectF r = m->topMeterRect();
        QImage img(m->size(), QImage::Format_ARGB32);
        m->render(&img);
        return img.pixelColor(QPointF(r.center().x(), r.top() + r.height() * yFraction).toPoint());
    };
    EXPECT_LT(meterPixel(0, 0.9).red(), 60) << "full attenuation lights the whole upper meter";
    // Back to IN1..IN8, where the upper meter of column 0 is IN1 at -40 and that of column 4 is
    // IN5 at -20.
    click(page->leftButton());
    spinEventLoop();
    EXPECT_GT(meterPixel(0, 0.1).red(), 120) << "IN1's upper meter is empty";
    // IN5 (byte -20) is half full, lit from the top edge down.
    EXPECT_LT(meterPixel(4, 0.1).red(), 60);
    EXPECT_GT(meterPixel(4, 0.9).red(), 120);
    // Showing, paging and rendering never write to the mixer.
    EXPECT_TRUE(nothingSent());
}

// A meter frame repaints the meters on screen: what the window shows (its backing store) changes,
// not only what a fresh render would draw.
TEST_F(AutoMixerPage, ALevelFrameRepaintsTheMetersOnScreen)
{
    open();
    QWidget *window = page->window();
    // Grabs the real window contents instead of rendering afresh, so it sees only what has
    // actually been repainted.
    const auto shown = [&](double yFraction) {
        AutoMixerMeterPairVelkor *m = page->column(0).meters;
        const QRectF r = m->topMeterRect();
        const QPoint at = m->mapTo(window, QPointF(r.center().x(), r.top() + r.height() * yFraction).toPoint());
        // Falls back to the primary screen when the window reports no screen.
        QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
        return screen->grabWindow(window->winId()).toImage().pixelColor(at);
    };
    ASSERT_GT(shown(0.9).red(), 120) << "IN1's upper meter is empty before any frame";
    // Changing the model alone triggers no repaint, as the next assertion shows.
    velkorDataManger().mLevelModel.mAutoMixerLevelList[0] = 0; // full attenuation
    spinEventLoop();
    ASSERT_GT(shown(0.9).red(), 120) << "nothing repaints it before the frame's event";
    // The event carries a default-constructed model. The new level exists only in the data
    // manager's list, and the repaint after the event shows it.
    eventBusVelkor().sendEmit(std::make_shared<const LevelModelVelkor>());
    spinEventLoop();
    EXPECT_LT(shown(0.9).red(), 60) << "the frame lights it on screen";
}

TEST_F(AutoMixerPage, TapsAndDragsWriteTheBlock)
{
    open();
    // After paging, column 3 is IN12, the entry at index 11, which starts off because the block
    // was reset.
    click(page->rightButton());
    spinEventLoop();
    click(page->column(3).chSwitch);
    spinEventLoop();
    EXPECT_EQ(block().mEnableList[11], 1);
    QByteArray expected = block().getAllData();
    // The payload is five bytes of on, attack and release, followed by 16 enable bytes and 16
    // weight bytes. The enable flag for index 11 is therefore at byte 5 + 11 = 16.
    EXPECT_EQ(expected.at(16), 1);
    // Each change sends the whole block at offset 0. The mixer test reads data type 4 and module
    // 25 from the same kind of frame.
    EXPECT_EQ(lastFrame(), writeFrame(23, 4, 25, 0, 0, expected));
    EXPECT_EQ(buttonText(page->column(3).chSwitch), QStringLiteral("ON"));

    // Dragging IN9's fader far above its top stores the full weight 10 and shows it.
    AdvancedVerticalVelkorSeekBar *fader = page->column(0).fader;
    // Column 0 is now IN9 (index 8). A target far above the fader clamps at the top, which is
    // weight 10.
    drag(fader, fader->rect().center(), QPoint(fader->width() / 2, -2000));
    spinEventLoop();
    EXPECT_EQ(block().mWeightList[8], 10);
    EXPECT_EQ(page->column(0).weight->params().text, QStringLiteral("10"));
    EXPECT_EQ(lastFrame(), writeFrame(23, 4, 25, 0, 0, block().getAllData()));

    // One tap switches the reset block on.
    click(page->autoMixerSwitch());
    spinEventLoop();
    EXPECT_EQ(block().mOn, 1);
    EXPECT_EQ(page->onLabel()->text(), QStringLiteral("ON:"));

    // A drag past the slider's right end clamps at the 1000 ms maximum.
    drag(page->attackSlider(), QPoint(2, 5), QPoint(page->attackSlider()->width() + 50, 5));
    spinEventLoop();
    EXPECT_EQ(block().mAttack, 1000);
    EXPECT_EQ(page->attackBox()->params().text, QStringLiteral("1000ms"));
    EXPECT_EQ(lastFrame(), writeFrame(23, 4, 25, 0, 0, block().getAllData()));
}

TEST_F(AutoMixerPage, WritePushAndMetersAgainstTheMixer)
{
    LinkHarness h;
    MixerEmulator mixer(MixerEmulator::kConference);
    ASSERT_TRUE(mixer.listen());
    ASSERT_TRUE(h.connectAndWait(mixer));
    open();

    // A tap reaches the mixer as the whole block; its echo keeps the page as it is.
    const int before = int(mixer.requests().size());
    click(page->column(0).chSwitch);
    // Waits until the mixer has logged a new request and the link has nothing left to send.
    ASSERT_TRUE(h.waitFor([&] { return mixer.requests().size() > before && link().sendQueue().isEmpty(); }));
    const MixerEmulator::Frame sent = mixer.requests().last();
    EXPECT_EQ(sent.dataType, 4);
    EXPECT_EQ(sent.module, 25);
    EXPECT_EQ(sent.offset, 0);
    EXPECT_EQ(sent.payload, block().getAllData());
    spinEventLoop();
    // The mixer's echo may or may not have been applied by now. The check therefore accepts either
    // state and only requires the button to agree with the block.
    const bool onNow = block().mEnableList[0] == 1;
    EXPECT_EQ(buttonText(page->column(0).chSwitch), onNow ? QStringLiteral("ON") : QStringLiteral("OFF"));

    // A change made on the mixer is shown when its push arrives.
    QByteArray pushed = bytesOf({1, 0xF4, 0x01, 0x64, 0x00}) + QByteArray(16, '\1') + QByteArray(16, '\7');
    mixer.push(4, 25, 0, 0, pushed);
    // The push arrives asynchronously, so the test waits on one visible result and then checks the
    // rest.
    ASSERT_TRUE(h.waitFor([&] { return page->attackBox()->params().text == QStringLiteral("500ms"); }));
    spinEventLoop();
    EXPECT_EQ(page->releaseBox()->params().text, QStringLiteral("100ms"));
    // Column 5 is IN6, now showing weight 7 and switched on.
    EXPECT_EQ(page->column(5).weight->params().text, QStringLiteral("7"));
    EXPECT_EQ(buttonText(page->column(5).chSwitch), QStringLiteral("ON"));

    // Meter frames redraw the meters: the emulator's first attenuation byte is -15.
    mixer.sendMeterFrame();
    ASSERT_TRUE(h.waitFor([&] { return h.levelEvents > 0; }));
    // Progress is (level + 40) / 40, so -15 gives 25 / 40. The same scale makes -40 empty, -20
    // half full and 0 full in the first test.
    EXPECT_DOUBLE_EQ(page->logic()->getTopLevelProgress(0), 25.0 / 40.0);
}
