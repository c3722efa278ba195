// The feedback suppressor page in a window: taps through the window, meter frames moving the
// curve, and renders in both languages.
#include "routes16/home/ch_edit/edit_fba/EditFbaPage.h"

#include "routes16/home/ch_edit/edit_eq_oscilloscope/EqPageFixture.h"

#include "widgets/EditColumnButtonVelkor.h"
#include "widgets/EditOnOffRowVelkor.h"
#include "widgets/EditTitleBarVelkor.h"
#include "widgets/NotSupportedBarVelkor.h"
#include "widgets/OnOffSwitchVelkor.h"
#include "widgets/oscilloscopeVelkor/fba/OscilloscopeFbaWidget16.h"

using namespace eq_test;

namespace {

// Runs the suppressor page through the fixture, whose open() binds an EditFbaLogic to the channel
// before the page is built, so the page reads whatever state the test set up beforehand.
class FbaPageTest : public EqPageFixture<EditFbaPage, EditFbaLogic>
{
protected:
    // Builds the frame a suppressor block is expected to go out as, with the same arguments as the
    // logic test's frames; index is the suppressor, 0 for channel 26 and 1 for channel 27.
    static QByteArray fbaFrame(int index, const QByteArray &payload)
    {
        return writeFrame(DataMangerVelkor::kConferenceModel, 4, 33, 0, index, payload);
    }
    // Writes the given frequencies, in order, into the first notches of one suppressor's notch
    // list; notches past the given count keep their frequency. For example, setNotches(0, {250,
    // 1000, 4000}) sets notches 0, 1 and 2 of list 0.
    static void setNotches(int list, std::initializer_list<int> hz)
    {
        int j = 0;
        for (int f : hz)
            velkorDataManger().mFbaNotchList[std::size_t(list)][j++].mFre = f;
    }
};

TEST_F(FbaPageTest, TapsThroughTheWindowSendTheBlock)
{
    // Channel 27 edits block 1, so each tap below is checked against a frame with index 1,
    // starting from off, speed 0 and clear 0.
    open(27, DataMangerVelkor::kConferenceModel); // the suppressor as the start leaves it
    EXPECT_EQ(page->titleBar()->title(), QStringLiteral("AUTO NOTCH"));
    click(page->speedButton(2));
    EXPECT_EQ(sent(), QList<QByteArray>{fbaFrame(1, bytes({0, 2, 0}))});
    EXPECT_TRUE(page->speedButton(2)->params().isSelect);
    EXPECT_FALSE(page->speedButton(0)->params().isSelect);
    click(page->switchRow()->switchView());
    EXPECT_EQ(sent(), QList<QByteArray>{fbaFrame(1, bytes({1, 2, 0}))});
    EXPECT_TRUE(page->switchRow()->switchView()->isOn());
    // Clear goes out as 1 inside the current block {on 1, speed 2}, yet the stored clear reads 0
    // afterwards.
    click(page->clearButton());
    EXPECT_EQ(sent(), QList<QByteArray>{fbaFrame(1, bytes({1, 2, 1}))});
    EXPECT_EQ(velkorDataManger().mFbaList[1].mClear, 0);
}

TEST_F(FbaPageTest, OnlyAux1AndAux2OfTheConferenceModel)
{
    open(28, DataMangerVelkor::kConferenceModel);
    EXPECT_TRUE(page->notSupported()->isVisible());
    EXPECT_FALSE(page->controls()->isVisible());
    EXPECT_EQ(page->titleBar()->title(), QStringLiteral("AUTO NOTCH"));
    open(26, DataMangerVelkor::kConferenceModel);
    EXPECT_FALSE(page->notSupported()->isVisible());
    // No notch has been reported for AUX1 here, so the graph opens with no points.
    EXPECT_EQ(page->graph()->pointList().size(), 0u);
}

TEST_F(FbaPageTest, AMeterFrameRepaintsTheCurve)
{
    open(26, DataMangerVelkor::kConferenceModel);
    velkorDataManger().mFbaList[0].mOn = 1;
    page->logic()->update();
    const QImage before = render(QStringLiteral("fba_before_meter"));
    // The notches change only after the first render, so any difference between the two images
    // comes from the meter frame's redraw.
    setNotches(0, {250, 1000, 4000});
    eventBusVelkor().sendEmit(std::make_shared<const LevelModelVelkor>());
    const QImage after = render(QStringLiteral("fba_after_meter"));
    EXPECT_NE(before, after);
}

TEST_F(FbaPageTest, Renders)
{
    // The suppressor state is set before each open so that the bound logic reads it; channel 29
    // renders the not-supported bar in each language.
    for (const char *locale : {"en_US", "zh_CN"}) {
        velkorDataManger().mFbaList[0].mOn = 1;
        velkorDataManger().mFbaList[0].mSpeed = 2;
        velkorDataManger().updateFbaViewSpeed(0);
        setNotches(0, {180, 630, 1250, 3150, 8000});
        open(26, DataMangerVelkor::kConferenceModel);
        setLocale(QString::fromLatin1(locale));
        render(QStringLiteral("fba_aux1_%1").arg(QString::fromLatin1(locale)));
        open(29, DataMangerVelkor::kConferenceModel);
        setLocale(QString::fromLatin1(locale));
        render(QStringLiteral("fba_aux4_not_supported_%1").arg(QString::fromLatin1(locale)));
    }
}

} // namespace
