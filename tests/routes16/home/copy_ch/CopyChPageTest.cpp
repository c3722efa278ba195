#include "routes16/home/copy_ch/CopyChPage.h"

#include "LinkHarness.h"
#include "MixerEmulator.h"
#include "platformVelkor/LogicRegistryVelkor.h"
#include "platformVelkor/ManualTimeSourceVelkor.h"
#include "routes16/home/Home16Logic.h"
#include "routes16/home/HomeTestSupport.h"
#include "SpinEventLoop.h"

#include "commonVelkor/PopupTitleRowVelkor.h"
#include "constansVelkore/TextLookupVelkor.h"
#include "modelsVelkor/even/BackMainEven.h"
#include "widgets/ChooseTextButtonPage.h"
#include "widgets/ImageButtonVelkor.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace home_test;

namespace {

class CopyChPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetAll();
        for (int m : {20, 21, 22, 31, 43})
            velkorDataManger().mSystemModel.setSystemDataByModule(m, QByteArray(1, '\0'));
    }
    void TearDown() override
    {
        page.reset();
        spinEventLoop();
        resetAll();
    }
    void open(int selected, QSize size = QSize(1280, 640))
    {
        page.reset();
        spinEventLoop();
        velkorDataManger().mSelectChId = selected;
        page = std::make_unique<CopyChPage>();
        page->resize(size);
        page->show();
        spinEventLoop();
    }
    void tap(QWidget *w)
    {
        QTest::mouseClick(w, Qt::LeftButton);
        spinEventLoop();
    }
    // Moves the application's clock a minute, a second at a time, while the mixer sends a meter
    // frame each second, as a live link does; each is read before the clock moves on.
    static void aMinuteOfMeters(ScopedManualTimeVelkor &time, MixerEmulator &mixer)
    {
        for (int second = 0; second < 60; ++second) {
            const int answered = mixer.meterAnswers();
            mixer.sendMeterFrame();
            ASSERT_TRUE(LinkHarness::waitFor([&] { return mixer.meterAnswers() > answered; }))
                << "the meter frame of second " << second << " was not answered";
            time.advance(1000);
        }
        spinEventLoop();
    }
    // Every text the overlay shows from now on, in order.
    struct OverlayLog
    {
        OverlayLog()
        {
            QObject::connect(&OverlayLogicVelkor::instance(), &OverlayLogicVelkor::changed, &context,
                             [this] { texts << overlayItem().text; });
        }
        std::string seen() const { return texts.join(QStringLiteral(", ")).toStdString(); }
        QObject context;
        QStringList texts;
    };
    static QString caption(ImageButtonVelkor *b) { return qobject_cast<QLabel *>(b->child())->text(); }
    static bool ticked(ImageButtonVelkor *b)
    {
        return b->params().normalImage == QStringLiteral("imagesVelkor/bt_sel_bg.png");
    }

    std::unique_ptr<CopyChPage> page;
};

TEST_F(CopyChPageTest, StereoSourceShowsItsPairTargetsAndInputOptions)
{
    open(19);
    EXPECT_EQ(page->titleRow()->title(), trVelkor("channelCopyStr"));
    ASSERT_NE(page->sourceLine(), nullptr);
    EXPECT_EQ(page->sourceLine()->text(),
              trVelkor("copyStr") + QStringLiteral(" STIN2 ") + trVelkor("toStr") + QStringLiteral("："));
    const auto targets = page->targetButtons();
    ASSERT_EQ(targets.size(), 3);
    EXPECT_EQ(caption(targets[0]), QStringLiteral("STIN1"));
    EXPECT_EQ(caption(targets[2]), QStringLiteral("STIN3"));
    EXPECT_FALSE(ticked(targets[0]));
    EXPECT_TRUE(ticked(targets[1]));
    EXPECT_EQ(page->optionBoxes().size(), 4);
    ASSERT_NE(page->optionsHeading(), nullptr);
    EXPECT_EQ(page->optionsHeading()->text(), trVelkor("extendParamStr"));
    EXPECT_EQ(page->notice(), nullptr);
}

TEST_F(CopyChPageTest, WhatEachSelectionShows)
{
    struct Row
    {
        int selected;
        bool notice;
        int targets;
        int options;
    };
    const Row rows[] = {{24, true, 0, 0}, {25, true, 0, 0}, {33, true, 0, 0}, {34, true, 0, 0},
                        {36, true, 0, 0}, {-1, true, 0, 0}, {22, false, 2, 0}, {27, false, 6, 2},
                        {9, false, 16, 4}};
    for (const Row &r : rows) {
        open(r.selected);
        EXPECT_EQ(page->notice() != nullptr, r.notice) << r.selected;
        EXPECT_EQ(page->targetButtons().size(), r.targets) << r.selected;
        EXPECT_EQ(page->optionBoxes().size(), r.options) << r.selected;
        EXPECT_EQ(page->optionsHeading() != nullptr, r.options > 0) << r.selected;
        EXPECT_EQ(page->okButton() != nullptr, !r.notice) << r.selected;
        EXPECT_EQ(page->cancelButton() != nullptr, !r.notice) << r.selected;
        if (r.notice) {
            EXPECT_EQ(page->notice()->text(), trVelkor("noEnableFunStr"));
        }
    }
    // Sixteen inputs: two rows of eight.
    const auto targets = page->targetButtons();
    EXPECT_EQ(targets[7]->y(), targets[0]->y());
    EXPECT_GT(targets[8]->y(), targets[0]->geometry().bottom());
    EXPECT_EQ(targets[8]->x(), targets[0]->x());

    // The close button still works where only the notice shows.
    open(24);
    int backs = 0;
    QObject context;
    eventBusVelkor().onEventBus<BackMainEven>(&context, [&](const BackMainEven &) { ++backs; });
    tap(page->titleRow()->closeButton());
    EXPECT_EQ(backs, 1);
}

TEST_F(CopyChPageTest, TapsTickTargetsAndOptions)
{
    open(2);
    tap(page->targetButtons().at(4));
    tap(page->targetButtons().at(0));
    EXPECT_EQ(page->logic()->selectList(), (QList<int>{2, 4, 0}));
    EXPECT_TRUE(ticked(page->targetButtons().at(4)));
    EXPECT_TRUE(ticked(page->targetButtons().at(0)));
    EXPECT_FALSE(ticked(page->targetButtons().at(1)));
    tap(page->targetButtons().at(4));
    EXPECT_FALSE(ticked(page->targetButtons().at(4)));

    tap(page->optionBoxes().at(1));  // polarity
    EXPECT_TRUE(page->optionBoxes().at(1)->params().isSelect);
    EXPECT_EQ(velkorDataManger().mSystemModel.getValue(20), 1);

    // A push of an option redraws the tick boxes.
    velkorDataManger().mSystemModel.setSystemDataByModule(31, QByteArray(1, '\1'));
    eventBusVelkor().emitNew<SystemModelVelkor>();
    spinEventLoop();
    EXPECT_TRUE(page->optionBoxes().at(2)->params().isSelect);
}

// A redraw while a target is pressed (a push from the mixer) keeps the pressed button: the
// release still ticks it. Pressed through the window, as a user's press arrives.
TEST_F(CopyChPageTest, APressInProgressSurvivesARedraw)
{
    open(2);
    ImageButtonVelkor *target = page->targetButtons().at(4);
    const QPoint at = target->mapTo(page.get(), target->rect().center());
    QTest::mousePress(page->windowHandle(), Qt::LeftButton, {}, at);
    eventBusVelkor().emitNew<SystemModelVelkor>();
    spinEventLoop();
    EXPECT_EQ(page->targetButtons().at(4), target);
    QTest::mouseRelease(page->windowHandle(), Qt::LeftButton, {}, at);
    spinEventLoop();
    EXPECT_EQ(page->logic()->selectList(), (QList<int>{2, 4}));
    EXPECT_TRUE(ticked(page->targetButtons().at(4)));

}

TEST_F(CopyChPageTest, Renders)
{
    DesignSizeVelkor::setWindowSize(QSizeF(1280, 720));
    velkorDataManger().mSystemModel.setSystemDataByModule(22, QByteArray(1, '\1'));
    struct Row
    {
        int selected;
        QList<int> ticks;
        const char *name;
    };
    const Row rows[] = {{2, {4, 0, 11}, "copy_inputs"}, {27, {3}, "copy_aux"}, {24, {}, "copy_notice"}};
    for (const Row &r : rows) {
        open(r.selected, QSize(1280, 720));
        for (int t : r.ticks)
            tap(page->targetButtons().at(t));
        const QImage img = render(page.get());
        img.save(render_files::renderPath(QStringLiteral("copy_ch"), QLatin1String(r.name)));
        EXPECT_FALSE(img.isNull());
    }
}

// Against the emulator: the copy request goes out as the mixer expects it, the mixer copies
// and pushes its whole state, which ends the busy indicator and shows the copied settings.
TEST_F(CopyChPageTest, EndToEndCopy)
{
    // Every timer of the screens runs on this clock, which moves only when the test moves it.
    ScopedManualTimeVelkor time;
    MixerEmulator mixer;
    ASSERT_TRUE(mixer.listen());
    LinkHarness h;
    ASSERT_TRUE(h.connectAndWait(mixer));
    OverlayLogicVelkor::instance().dismiss();
    auto &d = velkorDataManger();
    ASSERT_EQ(d.mFaderList[2], 62);
    ASSERT_EQ(d.mFaderList[4], 64);
    open(2);
    mixer.clearRecords();

    tap(page->okButton());  // only the source ticked: nothing
    tap(page->targetButtons().at(4));
    tap(page->targetButtons().at(0));
    // The mixer's answer is held until Copying has been seen: answered at once, it could end the
    // busy indicator while the tap still turns the event loop.
    mixer.setHoldAnswers(true);
    tap(page->okButton());
    ASSERT_TRUE(h.waitFor([&] { return mixer.requests().size() == 1; })) << "no copy request reached the mixer";
    const auto frame = mixer.requests().at(0);
    EXPECT_EQ(frame.type, 0xA1);
    EXPECT_EQ(frame.dataType, 8);
    EXPECT_EQ(frame.module, 0);
    EXPECT_EQ(frame.srcIndex, 0);
    EXPECT_EQ(frame.offset, 2);
    QByteArray payload = QByteArray::fromHex("020400");
    payload.append(QByteArray(14, char(0xFF)));
    EXPECT_EQ(frame.payload, payload);
    EXPECT_TRUE(frame.checkOk);
    EXPECT_EQ(overlayItem().kind, OverlayLogicVelkor::Kind::Busy);
    EXPECT_EQ(overlayItem().text, trVelkor("copyingStr"));
    EXPECT_EQ(d.mFaderList[4], 64) << "copied before the mixer answered";

    // Only the mixer ends Copying: a minute on the clock with the answer held leaves it showing.
    // No home controller runs here, so no link watchdog counts on the clock and the link stays
    // up: the minute moves only the copy screen's and the overlay's timers.
    ASSERT_FALSE(d.mNoReplyCount.isTicking()) << "a link watchdog runs on the test's clock";
    OverlayLog log;
    time.advance(60'000);
    spinEventLoop();
    EXPECT_EQ(overlayItem().kind, OverlayLogicVelkor::Kind::Busy) << "Copying ended without the mixer's answer";
    EXPECT_EQ(overlayItem().text, trVelkor("copyingStr"));
    EXPECT_TRUE(log.texts.isEmpty()) << "shown before the mixer answered: " << log.seen();
    ASSERT_EQ(LinkHarness::link().linkState(), SocketVelkorManger::LinkState::Linked);

    // No push by hand: the mixer copies and pushes its whole state, and the busy indicator ends.
    mixer.setHoldAnswers(false);
    mixer.releaseHeldAnswers();
    ASSERT_TRUE(h.waitFor([&] { return d.mFaderList[4] == 62; })) << "the mixer's whole state did not arrive";
    ASSERT_TRUE(h.waitFor([&] { return !OverlayLogicVelkor::instance().isShowing(); }))
        << "the busy indicator did not end";
    EXPECT_EQ(d.mFaderList[0], 62);
    EXPECT_EQ(d.mFaderList[1], 61); // not ticked
    // The screen stays open with its ticks.
    EXPECT_EQ(page->logic()->selectList(), (QList<int>{2, 4, 0}));
}

TEST_F(CopyChPageTest, TheMixersAnswerEndsCopyingEvenAfterTheScreenClosed)
{
    ScopedManualTimeVelkor time;
    MixerEmulator mixer;
    ASSERT_TRUE(mixer.listen());
    LinkHarness h;
    // The home controller is up before the link, as in the application: the connection starts
    // its link watchdog on the test's clock.
    auto *home = LogicRegistryVelkor::instance().findOrPut<Home16Logic>();
    spinEventLoop();
    ASSERT_TRUE(home->isReady());
    ASSERT_TRUE(h.connectAndWait(mixer));
    spinEventLoop();
    ASSERT_TRUE(home->isHeartbeatRunning());
    OverlayLogicVelkor::instance().dismiss();
    open(2);
    tap(page->targetButtons().at(4));
    mixer.setHoldAnswers(true);  // the answer comes after the user has left
    tap(page->okButton());
    ASSERT_TRUE(h.waitFor([&] { return mixer.requests().size() >= 1; })) << "no copy request reached the mixer";
    EXPECT_EQ(overlayItem().text, trVelkor("copyingStr"));
    OverlayLog log;

    // Only the mixer's answer ends Copying: a minute passes with it held and Copying still shows.
    // The mixer goes on sending meter frames meanwhile, as a live one does, so the watchdog (it
    // closes a link silent for 30 of its 200 ms ticks) sees a link that is up, as it is, and
    // the minute is about the copy alone.
    ASSERT_NO_FATAL_FAILURE(aMinuteOfMeters(time, mixer));
    EXPECT_EQ(overlayItem().kind, OverlayLogicVelkor::Kind::Busy) << "Copying ended without the mixer's answer";
    EXPECT_EQ(overlayItem().text, trVelkor("copyingStr"));
    EXPECT_TRUE(log.texts.isEmpty()) << "shown before the mixer answered: " << log.seen();
    ASSERT_EQ(LinkHarness::link().linkState(), SocketVelkorManger::LinkState::Linked);
    EXPECT_TRUE(home->isHeartbeatRunning());

    page.reset();  // the user leaves before the answer
    spinEventLoop();
    EXPECT_EQ(overlayItem().text, trVelkor("copyingStr"));
    mixer.setHoldAnswers(false);
    mixer.releaseHeldAnswers();

    // The answer itself ends Copying with the completion message; the whole-state push the mixer
    // sends after it then shows the connection's success message.
    ASSERT_TRUE(h.waitFor([&] { return log.texts.contains(trVelkor("chCopyCompleteStr")); }))
        << "the completion message was not shown; shown: " << log.seen();
    EXPECT_EQ(log.texts.first(), trVelkor("chCopyCompleteStr"));
    LogicRegistryVelkor::instance().remove<Home16Logic>();
}

} // namespace
