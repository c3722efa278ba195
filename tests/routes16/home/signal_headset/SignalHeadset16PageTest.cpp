// The screen through its real widgets, offscreen: gestures queue the right frames, the view
// follows the mixer state, meter frames redraw only the headphone panel; renders for a look.
#include "routes16/home/signal_headset/SignalHeadset16Page.h"

#include "routes16/home/signal_headset/SignalHeadsetTestSupport.h"
#include "NearerEndRowsVelkor.h"
#include "RenderPathVelkor.h"
#include "SpinEventLoop.h"
#include "widgets/ControlTestSupport.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "platformVelkor/LogicRegistryVelkor.h"
#include "widgets/OnOffSwitchVelkor.h"
#include "routes16/home/signal_headset/SignalDistributionVelkor.h"
#include "widgets/AdvancedVerticalVelkorSeekBar.h"
#include "widgets/BordWhitBoxBarVelkor.h"
#include "widgets/ImageButtonVelkor.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace signal_test;

namespace {

// Each test builds a real page at a 1280×720 design window. The page is given that width and 720 -
// 83 pixels of height, then shown.
class SignalHeadsetPageTest : public SignalCaptureTest
{
protected:
    void SetUp() override
    {
        SignalCaptureTest::SetUp();
        DesignSizeVelkor::setWindowSize(QSizeF(1280, 720));
        controls_test::waitForImages();
        // The window size is set and images are waited for before the page is constructed, so its
        // first layout uses them.
        page = std::make_unique<SignalHeadset16Page>();
        page->resize(1280, 720 - 83);
        page->show();
        spinEventLoop();
    }
    // The page is destroyed before the controller registry is cleared. The loop is then spun to
    // process pending deliveries before the base teardown.
    void TearDown() override
    {
        page.reset();
        LogicRegistryVelkor::instance().clear();
        spinEventLoop();
        SignalCaptureTest::TearDown();
    }
    // A null point means "centre", so a tap at widget coordinate (0, 0) cannot be requested with
    // this helper.
    void tap(QWidget *w, QPoint at = {})
    {
        QTest::mouseClick(w, Qt::LeftButton, {}, at.isNull() ? w->rect().center() : at);
        spinEventLoop();
    }
    // The same tileRect layout the view uses, for 9 tiles at its current size, is reused here, so
    // the tap lands inside tile i.
    QPoint tileCentre(int i) const
    {
        return SignalDistributionVelkor::tileRect(i, 9, QSizeF(page->distributionView()->size())).center().toPoint();
    }
    // A drag on a fader from its thumb by dy pixels, in a few steps.
    void drag(AdvancedVerticalVelkorSeekBar *f, double dy)
    {
        const QPointF start = f->renderBox().thumbRect().center();
        controls_test::press(f, start);
        // Four intermediate moves give the fader real movement before the release at the final
        // offset.
        for (int i = 1; i <= 4; ++i)
            controls_test::move(f, start + QPointF(0, dy * i / 4));
        controls_test::release(f, start + QPointF(0, dy));
        spinEventLoop();
    }
    // The helper assumes the button's child is a QLabel; a cast result of null would crash here.
    QColor labelColor(ImageButtonVelkor *b) const
    {
        return qobject_cast<QLabel *>(b->child())->palette().color(QPalette::WindowText);
    }
    QImage render(const QString &name)
    {
        // The magenta fill makes any area the page leaves unpainted stand out in the saved image.
        QImage img(page->size(), QImage::Format_ARGB32);
        img.fill(Qt::magenta);
        page->render(&img);
        img.save(render_files::renderPath(QStringLiteral("signal_headset"), name));
        return img;
    }

    std::unique_ptr<SignalHeadset16Page> page;
};

TEST_F(SignalHeadsetPageTest, TapsOnTheOscillatorPanelSendAndRedraw)
{
    EXPECT_EQ(page->switchLabel()->text(), QStringLiteral("OFF"));
    EXPECT_TRUE(page->noiseButton(0)->params().isSelect);
    EXPECT_FALSE(page->frequencyColumn()->isVisible());
    EXPECT_EQ(page->levelBox()->params().text, QStringLiteral("-72dB"));

    tap(page->switchView());
    EXPECT_EQ(sent(), QList<QByteArray>{signalFrame(0, bytes({1}))});
    EXPECT_EQ(page->switchLabel()->text(), QStringLiteral("ON"));
    EXPECT_TRUE(page->switchView()->isOn());

    // The level fader's geometry is recorded so the test can check it stays put when the frequency
    // column appears and disappears.
    const QRect levelAt = page->levelFader()->geometry();
    tap(page->noiseButton(1));
    EXPECT_EQ(sent(), QList<QByteArray>{signalFrame(1, bytes({1}))});
    EXPECT_TRUE(page->frequencyColumn()->isVisible());
    EXPECT_TRUE(page->noiseButton(1)->params().isSelect);
    EXPECT_FALSE(page->noiseButton(0)->params().isSelect);
    tap(page->noiseButton(1)); // already chosen: sent again
    EXPECT_EQ(sent(), QList<QByteArray>{signalFrame(1, bytes({1}))});
    tap(page->noiseButton(2));
    EXPECT_EQ(sent(), QList<QByteArray>{signalFrame(1, bytes({2}))});
    EXPECT_FALSE(page->frequencyColumn()->isVisible());
    EXPECT_EQ(page->levelFader()->geometry(), levelAt);

    tap(page->distributionView(), tileCentre(0));
    EXPECT_EQ(sent(), QList<QByteArray>{signalFrame(4, bytes({0x01, 0x00}))});
    tap(page->distributionView(), tileCentre(8));
    EXPECT_EQ(sent(), QList<QByteArray>{signalFrame(4, bytes({0x01, 0x01}))});
    EXPECT_TRUE(page->distributionView()->states().at(0));
    EXPECT_TRUE(page->distributionView()->states().at(8));
    EXPECT_FALSE(page->distributionView()->states().at(4));

    // A press that leaves its tile or the switch, or loses the pointer, toggles nothing: a
    // slip of the finger must not start or stop the test tone.
    auto *tiles = page->distributionView();
    // A release on another tile, or a lost grab, must toggle nothing. The switch must also stay on
    // after a release far below it.
    controls_test::press(tiles, tileCentre(2));
    controls_test::release(tiles, tileCentre(3));
    controls_test::press(tiles, tileCentre(2));
    controls_test::cancelGrab(tiles);
    auto *onOff = page->switchView();
    controls_test::press(onOff, onOff->rect().center());
    controls_test::release(onOff, QPointF(onOff->width() / 2.0, onOff->height() * 3.0));
    controls_test::press(onOff, onOff->rect().center());
    controls_test::cancelGrab(onOff);
    spinEventLoop();
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(onOff->isOn());
}

TEST_F(SignalHeadsetPageTest, OscillatorFadersSendWhileDraggedAndOnceOnACancel)
{
    // A drag of twice the fader's height overshoots the top, so the value clamps to 1.0, level 72,
    // which reads "0dB".
    auto *level = page->levelFader();
    drag(level, -2 * level->height());
    EXPECT_EQ(sent(), QList<QByteArray>{signalFrame(2, bytes({72}))});
    EXPECT_EQ(page->levelBox()->params().text, QStringLiteral("0dB"));
    EXPECT_DOUBLE_EQ(level->value(), 1.0);

    // Pressed and lost before any move: the value of where the fader stands, once.
    velkorDataManger().mSignalGeneratorModel.setSystemDataByModule(2, bytes({30}));
    // The stored level is changed behind the view, so the controller is told to redraw before the
    // fader is pressed.
    page->logic()->update();
    spinEventLoop();
    controls_test::press(level, level->renderBox().thumbRect().center());
    controls_test::cancelGrab(level);
    spinEventLoop();
    EXPECT_EQ(sent(), QList<QByteArray>{signalFrame(2, bytes({30}))});

    page->logic()->clickNoise(1);
    // This sent() call drains the type frame from the click so the next comparison sees only fader
    // frames.
    sent();
    spinEventLoop();
    auto *fre = page->frequencyFader();
    // Dragging down past the bottom clamps to 20 Hz, sent as 0x14, 0x00; dragging back up clamps
    // to 20000 Hz, sent as 0x20, 0x4E.
    drag(fre, 2 * fre->height());
    EXPECT_EQ(sent(), QList<QByteArray>{signalFrame(3, bytes({0x14, 0x00}))});
    EXPECT_EQ(page->frequencyBox()->params().text, QStringLiteral("20Hz"));
    drag(fre, -2 * fre->height());
    EXPECT_EQ(sent(), QList<QByteArray>{signalFrame(3, bytes({0x20, 0x4E}))});
    EXPECT_EQ(page->frequencyBox()->params().text, QStringLiteral("20000Hz"));
}

// Levels and frequencies the mixer sent outside their ranges (level 0..72, 20..20000 Hz,
// headphone level 0..90) read at the nearer end in their boxes and on their faders; nothing is
// sent for them, and a touch on the fader without movement keeps what the mixer said.
TEST_F(SignalHeadsetPageTest, ANumberOutsideItsRangeReadsAtTheNearerEnd)
{
    auto &d = velkorDataManger();
    d.mSignalGeneratorModel.setSystemDataByModule(1, bytes({1})); // sine wave: the frequency shows
    // The click is sent through the window at the thumb's centre mapped into page coordinates, so
    // it goes through normal event routing and does not move the thumb.
    const auto pressInPlace = [this](AdvancedVerticalVelkorSeekBar *f) {
        return [this, f] {
            const QPoint at = f->mapTo(page.get(), f->renderBox().thumbRect().center().toPoint());
            QTest::mouseClick(page->windowHandle(), Qt::LeftButton, {}, at);
            spinEventLoop();
        };
    };
    const auto level = [&d](int v) { return [&d, v] { d.mSignalGeneratorModel.setSystemDataByModule(2, bytes({v})); }; };
    const auto frequency = [&d](int hz) {
        return [&d, hz] { d.mSignalGeneratorModel.setSystemDataByModule(3, bytes({hz & 0xFF, hz >> 8})); };
    };
    const auto headphone = [&d](int v) { return [&d, v] { d.mSystemModel.setSystemDataByModule(33, bytes({v})); }; };
    const auto levelText = [this] { return page->levelBox()->params().text; };
    const auto levelThumb = [this] { return page->levelFader()->value(); };
    const auto freText = [this] { return page->frequencyBox()->params().text; };
    const auto freThumb = [this] { return page->frequencyFader()->value(); };
    const auto headText = [this] { return page->headsetBox()->params().text; };
    const auto headThumb = [this] { return page->headsetFader()->value(); };
    // Stored values are read back raw. The press must leave an out-of-range byte such as 255 or
    // 65535 untouched.
    const auto storedLevel = [&d] { return int(quint8(d.mSignalGeneratorModel.getSystemDataByModule(2).at(0))); };
    const auto storedFre = [&d] {
        const QByteArray b = d.mSignalGeneratorModel.getSystemDataByModule(3);
        // The frequency is reassembled from two bytes, low byte first.
        return int(quint8(b.at(0))) | (int(quint8(b.at(1))) << 8);
    };
    const auto storedHead = [&d] { return int(quint8(d.mSystemModel.getSystemDataByModule(33).at(0))); };
    const auto pressLevel = pressInPlace(page->levelFader());
    const auto pressFre = pressInPlace(page->frequencyFader());
    const auto pressHead = pressInPlace(page->headsetFader());
    // Each row pairs an out-of-range stored value with the box text and thumb end it must show: 0
    // for the low end and 1 for the high end. It also names the in-place press and the stored
    // value that press must leave as it was.
    const std::vector<nearer_end::Row> rows = {
        {"level 73", level(73), levelText, levelThumb, "0dB", 1, pressLevel, storedLevel, 73},
        {"level 255", level(255), levelText, levelThumb, "0dB", 1, pressLevel, storedLevel, 255},
        {"frequency 0", frequency(0), freText, freThumb, "20Hz", 0, pressFre, storedFre, 0},
        {"frequency 19", frequency(19), freText, freThumb, "20Hz", 0, pressFre, storedFre, 19},
        {"frequency 20001", frequency(20001), freText, freThumb, "20000Hz", 1, pressFre, storedFre, 20001},
        {"frequency 65535", frequency(65535), freText, freThumb, "20000Hz", 1, pressFre, storedFre, 65535},
        {"headphone 91", headphone(91), headText, headThumb, "10dB", 1, pressHead, storedHead, 91},
        {"headphone 255", headphone(255), headText, headThumb, "10dB", 1, pressHead, storedHead, 255},
    };
    // These three hooks drain queued frames, redraw the page from the model, and report whether
    // anything was sent.
    nearer_end::expectNearerEnds(rows, {[this] { sent(); },
                                        [this] {
                                            page->logic()->update();
                                            spinEventLoop();
                                        },
                                        [this] { return sent().isEmpty(); }});
    // The out-of-range level 200 is rendered in both locales. The current locale is saved first
    // and restored afterwards, so later tests see the language they started with.
    d.mSignalGeneratorModel.setSystemDataByModule(2, bytes({200}));
    const QString savedLocale = TextLookupVelkor::instance().currentLocale();
    for (const QString &locale : {QStringLiteral("en_US"), QStringLiteral("zh_CN")}) {
        TextLookupVelkor::instance().setCurrentLocale(locale);
        page->logic()->update();
        spinEventLoop();
        render(QStringLiteral("signal_headset_outside_%1").arg(locale));
    }
    TextLookupVelkor::instance().setCurrentLocale(savedLocale);
}

TEST_F(SignalHeadsetPageTest, HeadphoneFaderSendsOnlyOnMovementAndOnlyTheSystemModule)
{
    // A press and release without movement, or a press that loses the grab, must send nothing. The
    // oscillator level fader, by contrast, sends once on a cancel.
    auto *f = page->headsetFader();
    const QPointF thumb = f->renderBox().thumbRect().center();
    controls_test::press(f, thumb);
    controls_test::release(f, thumb);
    controls_test::press(f, thumb);
    controls_test::cancelGrab(f);
    spinEventLoop();
    EXPECT_TRUE(sent().isEmpty());

    // Dragging past either end clamps to level 90 ("10dB") or 0 ("-80dB"). Each end is mirrored
    // into fader slot 34.
    drag(f, -2 * f->height());
    EXPECT_EQ(sent(), QList<QByteArray>{systemFrame(33, 90)});
    EXPECT_EQ(velkorDataManger().mFaderList[34], 90);
    EXPECT_EQ(page->headsetBox()->params().text, QStringLiteral("10dB"));
    drag(f, 2 * f->height());
    EXPECT_EQ(sent(), QList<QByteArray>{systemFrame(33, 0)});
    EXPECT_EQ(velkorDataManger().mFaderList[34], 0);
    EXPECT_EQ(page->headsetBox()->params().text, QStringLiteral("-80dB"));
}

TEST_F(SignalHeadsetPageTest, HeadphoneButtonsToggleAndClearSolo)
{
    // The monitor-source button's label switches between PFL and AFL with the stored state.
    EXPECT_EQ(qobject_cast<QLabel *>(page->pusherButton()->child())->text(), QStringLiteral("PFL"));
    tap(page->pusherButton());
    EXPECT_EQ(sent(), QList<QByteArray>{systemFrame(32, 1)});
    EXPECT_EQ(qobject_cast<QLabel *>(page->pusherButton()->child())->text(), QStringLiteral("AFL"));
    EXPECT_TRUE(page->pusherButton()->params().isSelect);
    EXPECT_EQ(page->pusherButton()->params().selectImage, QStringLiteral("imagesVelkor/bt_orange_bg.png"));
    tap(page->pusherButton());
    EXPECT_EQ(sent(), QList<QByteArray>{systemFrame(32, 0)});
    EXPECT_FALSE(page->pusherButton()->params().isSelect);

    tap(page->muteButton());
    EXPECT_EQ(sent(), QList<QByteArray>{systemFrame(34, 1)});
    EXPECT_TRUE(page->muteButton()->params().isSelect);

    // Clear-solo shows grey text while nothing is soloed and black once any entry is 1. A tap
    // while it is grey sends nothing.
    const QColor grey = VelkorKTextStyle::greyVelkorTS23().color();
    EXPECT_EQ(labelColor(page->clearSoloButton()), grey);
    tap(page->clearSoloButton());
    EXPECT_TRUE(sent().isEmpty());

    velkorDataManger().mSoloList[3] = 1;
    velkorDataManger().mSoloList[20] = 1;
    // Only the headphone panel is asked to redraw, and that redraw is enough to pick up the solo
    // change.
    page->logic()->update({SignalHeadset16Logic::updateHeadset});
    spinEventLoop();
    EXPECT_EQ(labelColor(page->clearSoloButton()), QColor(Qt::black));
    tap(page->clearSoloButton());
    EXPECT_EQ(sent(), QList<QByteArray>{writeFrame(22, 4, 1, 0, 255, QByteArray(34, '\0'))});
    EXPECT_EQ(labelColor(page->clearSoloButton()), grey);
    EXPECT_FALSE(page->clearSoloButton()->params().isSelect);
}

TEST_F(SignalHeadsetPageTest, MeterFramesRedrawOnlyTheHeadphonePanel)
{
    ASSERT_TRUE(page->logic()->isReady());
    // The rebuild counters show which panel redrew, independent of what is drawn.
    const int signalBefore = page->signalRebuilds();
    const int headsetBefore = page->headsetRebuilds();
    auto &levels = velkorDataManger().mLevelModel.mChLevelList;
    levels[34] = -24; // 0 dB
    // Raw -44 reads as 2/12 on the second meter, next to 8/12 for -24 on the first.
    levels[35] = -44; // -20 dB
    eventBusVelkor().emitNew<LevelModelVelkor>();
    spinEventLoop();
    EXPECT_EQ(page->signalRebuilds(), signalBefore);
    EXPECT_EQ(page->headsetRebuilds(), headsetBefore + 1);
    EXPECT_NEAR(page->meterValue(true), 8.0 / 12, 1e-9);
    EXPECT_NEAR(page->meterValue(false), 2.0 / 12, 1e-9);

    // Closing the link empties the meters.
    velkorDataManger().mLevelModel.resetAllLevel();
    spinEventLoop();
    EXPECT_DOUBLE_EQ(page->meterValue(true), 0.0);
    EXPECT_DOUBLE_EQ(page->meterValue(false), 0.0);

    eventBusVelkor().emitNew<SignalGeneratorModelVelkor>();
    spinEventLoop();
    EXPECT_EQ(page->signalRebuilds(), signalBefore + 1);
}

TEST_F(SignalHeadsetPageTest, RendersReadAtAGlance)
{
    const QImage idle = render(QStringLiteral("signal_headset_default"));
    // An unset destination tile is light grey.
    const QPoint tile0 = page->distributionView()->mapTo(page.get(), tileCentre(0) + QPoint(-60, 0));
    EXPECT_TRUE(controls_test::near(idle.pixelColor(tile0), QColor::fromRgba(0xFFCED5DB)));

    auto &d = velkorDataManger();
    // The seven bytes fill the signal-generator modules in order: on, sine type, level 60
    // ("-12dB"), frequency 0x03E8 (1000 Hz), then destinations 0x41, 0x01, which set tiles 0, 6
    // and 8.
    d.mSignalGeneratorModel.refreshAllData(bytes({1, 1, 60, 0xE8, 0x03, 0x41, 0x01}));
    for (int module : {32, 34})
        d.mSystemModel.setSystemDataByModule(module, bytes({1}));
    // Headphone level 74 reads 74 - 80 = -6 dB.
    d.mSystemModel.setSystemDataByModule(33, bytes({74}));
    d.mSoloList[2] = 1;
    d.mLevelModel.mChLevelList[34] = -30;
    d.mLevelModel.mChLevelList[35] = -12;
    eventBusVelkor().emitNew<SignalGeneratorModelVelkor>();
    spinEventLoop();
    const QImage busy = render(QStringLiteral("signal_headset_playing"));
    EXPECT_TRUE(controls_test::near(busy.pixelColor(tile0), QColor::fromRgba(0xFF407FFF)));
    EXPECT_EQ(page->frequencyBox()->params().text, QStringLiteral("1000Hz"));
    EXPECT_EQ(page->levelBox()->params().text, QStringLiteral("-12dB"));
    EXPECT_EQ(page->headsetBox()->params().text, QStringLiteral("-6dB"));
}

} // namespace
