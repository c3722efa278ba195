/*
 * Drives the in-patch edit page through its window: each test opens it on a channel, taps buttons
 * and drags sliders with the fixture's helpers, then checks the values stored in the data manager,
 * the frames queued for the mixer and what the columns show. Mixer pushes are simulated by
 * emitting a SceneDataEvent or sending a LevelModelVelkor on the event bus and spinning the event
 * loop, after which the page must show the new patch and meters. sent() is read as the frames
 * queued since its previous call, so each check sees only the frames of the steps just before it.
 * The render test repeats its screens for two locales.
 */
#include "routes16/home/ch_edit/edit_in_patch/EditInPatchPage.h"

#include "routes16/home/ch_edit/RoutingEditTestSupport.h"

#include "modelsVelkor/even/SceneDataEvent.h"
#include "routes16/home/ch_edit/edit_in_patch/InPatchColumnVelkor.h"
#include "widgets/BordWhitBoxBarVelkor.h"
#include "widgets/InkCustomWidget.h"
#include "widgets/SeekBarVlk.h"
#include "widgets/SoundSingle16Widget.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace routing_test;

namespace {

// Fills expected on the column buttons: red for a lit +48 V, blue for an inverted polarity, grey
// for a Φ button that has no source to act on.
const QColor kRed = QColor::fromRgba(0xFFE03131);
const QColor kBlue = QColor::fromRgba(0xFF0075EB);
const QColor kGrey = QColor::fromRgba(0xFF838998);

class InPatchPage : public PageFixture<EditInPatchPage>
{
protected:
    static DataMangerVelkor &d() { return velkorDataManger(); }
    // Reads the colour the button is told to paint from its ink parameters, so the checks do not
    // depend on a rendered pixel.
    static QColor fillOf(InkCustomWidget *b) { return b->inkParams().decoration.color; }
};

} // namespace

// CH1 sits on IN1, its own source, so the left column has a gain row; a mono channel has no R
// column and a placeholder stands in its place.
TEST_F(InPatchPage, ButtonsAndSlidersThroughTheWindow)
{
    d().mAnalogGainList[0] = 40;
    open(0);
    InPatchColumnVelkor *left = mPage->column(true);
    EXPECT_EQ(left->titleLabel()->text(), QStringLiteral("IN1"));
    EXPECT_TRUE(left->gainRow()->isVisible());
    EXPECT_EQ(left->gainBox()->params().text, QStringLiteral("+40"));
    EXPECT_FALSE(mPage->column(false)->isVisible());
    EXPECT_TRUE(mPage->rightPlaceholder()->isVisible());

    // Each tap stores the new state, repaints the button and queues one frame, which is why two
    // frames are counted after two taps.
    tapIn(left->phantomButton());
    EXPECT_EQ(d().mPhantomList[0], 1);
    EXPECT_EQ(fillOf(left->phantomButton()), kRed);
    tapIn(left->polarityButton());
    EXPECT_EQ(d().mPolarityList[0], 1);
    EXPECT_EQ(fillOf(left->polarityButton()), kBlue);
    ASSERT_EQ(sent().size(), 2);

    // The gain follows the slider: its far left is 0.
    SeekBarVlk *slider = left->gainSlider();
    // The drag may queue several frames on its way, so only the last one is checked: module 22
    // carrying gain 0.
    dragIn(slider, QPoint(slider->width() / 2, slider->height() / 2), QPoint(0, slider->height() / 2));
    EXPECT_EQ(d().mAnalogGainList[0], 0);
    EXPECT_EQ(left->gainBox()->params().text, QStringLiteral("+0"));
    const QList<Sent> gains = sent();
    ASSERT_FALSE(gains.isEmpty());
    EXPECT_EQ(gains.last().module, 22);
    EXPECT_EQ(gains.last().payload, QByteArray(1, '\0'));

    // The digital gain slider's far right is +24.
    SeekBarVlk *digital = mPage->digitalGainSlider();
    // Dragging to the last pixel reaches step 48, which the box shows as "24" because the digital
    // step is displayed 24 lower.
    dragIn(digital, QPoint(digital->width() / 2, digital->height() / 2),
           QPoint(digital->width() - 1, digital->height() / 2));
    EXPECT_EQ(d().mDigitalGainList[0], 48);
    EXPECT_EQ(mPage->digitalGainBox()->params().text, QStringLiteral("24"));
}

TEST_F(InPatchPage, StereoInputSourcesWithoutGainAndPushes)
{
    // 255 marks "no source" in the patch list, so STIN1 L starts empty while STIN1 R is on USB 7.
    d().mInputPatchList[16] = 255;
    d().mInputPatchList[17] = 22; // USB 7
    open(17);
    InPatchColumnVelkor *left = mPage->column(true);
    InPatchColumnVelkor *right = mPage->column(false);
    EXPECT_TRUE(right->isVisible());
    EXPECT_FALSE(mPage->rightPlaceholder()->isVisible());

    // No source: "---", no +48 V, no gain, Φ grey and inert.
    EXPECT_EQ(left->titleLabel()->text(), QStringLiteral("---"));
    EXPECT_FALSE(left->phantomButton()->isVisible());
    EXPECT_FALSE(left->gainRow()->isVisible());
    EXPECT_TRUE(left->polarityButton()->isVisible());
    // With no source the tap must queue nothing and the button stays grey.
    tapIn(left->polarityButton());
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(fillOf(left->polarityButton()), kGrey);

    // USB 7: title, lights and Φ, but no +48 V or gain.
    EXPECT_EQ(right->titleLabel()->text(), QStringLiteral("USB 7"));
    EXPECT_FALSE(right->phantomButton()->isVisible());
    EXPECT_FALSE(right->gainRow()->isVisible());
    EXPECT_TRUE(right->polarityButton()->isVisible());
    tapIn(right->polarityButton());
    EXPECT_EQ(d().mPolarityList[22], 1);

    // The mixer patches STIN1 L to IN3 and meters arrive: the page follows.
    d().mInputPatchList[16] = 2;
    // The page reads the patch again only when the scene push arrives; IN3 is analogue, so +48 V
    // and the gain row appear.
    eventBusVelkor().emitNew<SceneDataEvent>();
    spinEventLoop();
    EXPECT_EQ(left->titleLabel()->text(), QStringLiteral("IN3"));
    EXPECT_TRUE(left->phantomButton()->isVisible());
    EXPECT_TRUE(left->gainRow()->isVisible());
    // A source level of -12 falls in the -15..-10 band, which lights four segments.
    d().mLevelModel.mSourceLevelList[2] = -12;
    auto meters = std::make_shared<LevelModelVelkor>();
    eventBusVelkor().sendEmit(meters);
    spinEventLoop();
    EXPECT_EQ(left->meter()->litCount(), 4);

    // Without a source on R, its Φ goes away.
    d().mInputPatchList[17] = 255;
    eventBusVelkor().emitNew<SceneDataEvent>();
    spinEventLoop();
    EXPECT_FALSE(right->polarityButton()->isVisible());
}

TEST_F(InPatchPage, OtherChannelsShowTheNotSupportedPanel)
{
    // Channel 26 lies outside the inputs the module serves, so the not-supported panel replaces
    // the content; reopening on CH6 brings the content back.
    open(26);
    EXPECT_TRUE(mPage->emptyPanel()->isVisible());
    EXPECT_FALSE(mPage->content()->isVisible());
    open(5);
    EXPECT_FALSE(mPage->emptyPanel()->isVisible());
    EXPECT_TRUE(mPage->content()->isVisible());
}

TEST_F(InPatchPage, Renders)
{
    // STIN1 L on IN5 with +48 V on and gain 36, STIN1 R on source 18 with polarity inverted, and
    // both digital gains at step 30.
    d().mInputPatchList[16] = 4;
    d().mInputPatchList[17] = 18;
    d().mAnalogGainList[4] = 36;
    d().mPhantomList[4] = 1;
    d().mPolarityList[18] = 1;
    d().mDigitalGainList[16] = 30;
    d().mDigitalGainList[17] = 30;
    // Sets the levels and pushes a meter frame, spinning the loop so the page repaints before the
    // render.
    const auto meterFrame = [] {
        d().mLevelModel.mSourceLevelList[4] = -20;
        d().mLevelModel.mSourceLevelList[18] = -5;
        d().mLevelModel.mDGainLevelList[16] = -30;
        d().mLevelModel.mDGainLevelList[17] = -18;
        eventBusVelkor().sendEmit(std::make_shared<LevelModelVelkor>());
        spinEventLoop();
    };
    for (const char *locale : {"en_US", "zh_CN"}) {
        TextLookupVelkor::instance().setCurrentLocale(QString::fromLatin1(locale));
        open(16);
        meterFrame();
        // A level of -20 falls in the -21..-16 band, which lights three segments.
        EXPECT_EQ(mPage->column(true)->meter()->litCount(), 3);
        const QImage stereo = mWindow->render(QStringLiteral("in_patch_stin1_%1").arg(locale));
        // +48 V on IN5 is lit red where the button stands.
        InkCustomWidget *phantom = mPage->column(true)->phantomButton();
        // Probes 6 px into the +48 V button at mid height, mapped into window coordinates, so the
        // rendered image itself is checked for red.
        const QPoint at = phantom->mapTo(mWindow->window(), QPoint(6, phantom->height() / 2));
        EXPECT_EQ(stereo.pixelColor(at), kRed);
        open(0);
        meterFrame();
        mWindow->render(QStringLiteral("in_patch_ch1_%1").arg(locale));
        open(24);
        mWindow->render(QStringLiteral("in_patch_main_%1").arg(locale));
        // The page title comes from the translation lookup for the current locale, so it is
        // compared with the lookup rather than a fixed string.
        EXPECT_EQ(mPage->titleLabel()->text(), trVelkor(QStringLiteral("inputStr")));
    }
}
