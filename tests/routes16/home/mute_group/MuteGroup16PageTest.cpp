/*
 * Drives MuteGroup16Page as a shown widget. The six switches follow the MuteGroup1..6 system
 * modules: a switch is drawn on with the red background image when its module holds 1. A click
 * writes the model, a change made elsewhere redraws once a SystemModelVelkor event arrives, and
 * the title row's close button emits BackMainEven. One test renders the page to an image. Another
 * test runs a click and a push against the mixer emulator and checks the frame sent and the mutes
 * in the model.
 */
#include "routes16/home/mute_group/MuteGroup16Page.h"

#include "LinkHarness.h"
#include "MixerEmulator.h"
#include "routes16/home/HomeTestSupport.h"
#include "SpinEventLoop.h"

#include "commonVelkor/PopupTitleRowVelkor.h"
#include "constansVelkore/TextLookupVelkor.h"
#include "modelsVelkor/even/BackMainEven.h"
#include "widgets/ImageButtonVelkor.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace home_test;

namespace {

class MuteGroup16PageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetAll();
        // All six groups start off, so each test sets only the switches it needs.
        for (int k = 0; k < 6; ++k)
            velkorDataManger().mSystemModel.setSystemDataByModule(SystemModelVelkor::MuteGroup1 + k,
                                                                  QByteArray(1, '\0'));
    }
    void TearDown() override
    {
        // The page is destroyed first, then pending events are spun, then the shared state is
        // reset.
        page.reset();
        spinEventLoop();
        resetAll();
    }
    void open()
    {
        page = std::make_unique<MuteGroup16Page>();
        page->resize(1280, 640);
        page->show();
        // Spinning the event loop lets layout and the first redraw happen before any check.
        spinEventLoop();
    }
    static QString caption(ImageButtonVelkor *b) { return qobject_cast<QLabel *>(b->child())->text(); }
    bool showsOn(int k) const
    {
        // A switch counts as on only when its normal image is the red background.
        return page->switches().at(k)->params().normalImage == QStringLiteral("imagesVelkor/bt_red_bg.png");
    }

    std::unique_ptr<MuteGroup16Page> page;
};

TEST_F(MuteGroup16PageTest, SixSwitchesFollowTheModel)
{
    // Group 5 is set on before the page exists, so the page must read the model when it opens.
    velkorDataManger().mSystemModel.setSystemDataByModule(SystemModelVelkor::MuteGroup1 + 4, QByteArray(1, '\1'));
    open();
    ASSERT_EQ(page->switches().size(), 6);
    EXPECT_EQ(page->titleRow()->title(), trVelkor("muteGroupStr"));
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(caption(page->switches().at(k)), trVelkor("muteGStr") + QString::number(k + 1));
        EXPECT_EQ(showsOn(k), k == 4) << k;
        EXPECT_EQ(page->switches().at(k)->params().normalImage == QStringLiteral("imagesVelkor/bt_bg_nor.png"), k != 4);
        if (k > 0) {
            // Each switch starts right of the previous switch's right edge, so they run left to
            // right without overlap.
            EXPECT_GT(page->switches().at(k)->x(), page->switches().at(k - 1)->geometry().right());
        }
    }
    // Evenly spread: equal steps between the switches.
    const int step = page->switches().at(1)->x() - page->switches().at(0)->x();
    // A 1-pixel tolerance allows for rounding when the width is split.
    EXPECT_NEAR(page->switches().at(5)->x() - page->switches().at(4)->x(), step, 1);

    QTest::mouseClick(page->switches().at(0), Qt::LeftButton);
    spinEventLoop();
    EXPECT_TRUE(showsOn(0));
    EXPECT_EQ(velkorDataManger().mSystemModel.getValue(SystemModelVelkor::MuteGroup1), 1);

    // A change that came from elsewhere shows once its event arrives.
    velkorDataManger().mSystemModel.setSystemDataByModule(SystemModelVelkor::MuteGroup1 + 4, QByteArray(1, '\0'));
    // Setting the module alone does not redraw the page; the event does.
    eventBusVelkor().emitNew<SystemModelVelkor>();
    spinEventLoop();
    EXPECT_FALSE(showsOn(4));

    int backs = 0;
    QObject context;
    // The subscription is tied to the local context object.
    eventBusVelkor().onEventBus<BackMainEven>(&context, [&](const BackMainEven &) { ++backs; });
    QTest::mouseClick(page->titleRow()->closeButton(), Qt::LeftButton);
    spinEventLoop();
    EXPECT_EQ(backs, 1);
}

TEST_F(MuteGroup16PageTest, Render)
{
    DesignSizeVelkor::setWindowSize(QSizeF(1280, 720));
    for (int k : {1, 3})
        velkorDataManger().mSystemModel.setSystemDataByModule(SystemModelVelkor::MuteGroup1 + k, QByteArray(1, '\1'));
    open();
    page->resize(1280, 720);
    spinEventLoop();
    const QImage img = render(page.get());
    // The image is saved under the render files path for mute_group.
    img.save(render_files::renderPath(QStringLiteral("mute_group"), QStringLiteral("mute_group")));
    EXPECT_FALSE(img.isNull());
}

// Against the emulator: a switch sends its system module only; the mutes change in the model.
TEST_F(MuteGroup16PageTest, EndToEndSwitchAndPush)
{
    MixerEmulator mixer;
    ASSERT_TRUE(mixer.listen());
    LinkHarness h;
    ASSERT_TRUE(h.connectAndWait(mixer));
    auto &dm = velkorDataManger();
    for (int ch = 0; ch < 39; ++ch) {
        dm.mMuteModel.setValueByChId(ch, 0);
        for (auto &group : dm.mMuteGroupList)
            group.setValueByChId(ch, 0);
    }
    // Group 3 holds CH8 and MAIN, so the click on switch index 2 should mute them.
    dm.mMuteGroupList[2].setValueByChId(7, 1);   // CH8 in group 3
    dm.mMuteGroupList[2].setValueByChId(24, 1);  // MAIN in group 3
    open();
    mixer.clearRecords();

    QTest::mouseClick(page->switches().at(2), Qt::LeftButton);
    // Waits until the mixer has one request and the link has nothing left queued.
    ASSERT_TRUE(h.waitFor([&] { return mixer.requests().size() == 1 && LinkHarness::link().sendQueue().isEmpty(); }));
    h.drain();
    const auto requests = mixer.requests();
    // Only the module 14 write is sent, with type 0xA1, data type 5 and payload 1; the mutes
    // change only in the model.
    ASSERT_EQ(requests.size(), 1);  // no frame for the mutes
    EXPECT_EQ(requests.at(0).type, 0xA1);
    EXPECT_EQ(requests.at(0).dataType, 5);
    EXPECT_EQ(requests.at(0).module, 14);
    EXPECT_EQ(requests.at(0).payload, QByteArray(1, '\1'));
    EXPECT_EQ(dm.mMuteModel.getMuteState(7), 1);
    EXPECT_EQ(dm.mMuteModel.getMuteState(25), 1);
    EXPECT_EQ(dm.mMuteModel.getMuteState(6), 0);

    // The mixer switches the group off itself: the model unmutes and the switch redraws off.
    ASSERT_TRUE(h.waitFor([&] { return showsOn(2); }));
    // The mixer pushes module 14 with value 0, as if the group were switched off on the mixer.
    mixer.push(5, 14, 0, 0, QByteArray(1, '\0'));
    ASSERT_TRUE(h.waitFor([&] { return !showsOn(2); }));
    EXPECT_EQ(dm.mMuteModel.getMuteState(7), 0);
    EXPECT_EQ(dm.mMuteModel.getMuteState(24), 0);
}

} // namespace
