// The settings frame against the mixer emulator on loopback: a member tap, a patch and a panel
// lock reach the mixer, a push or an echo from the mixer shows on the open page.
#include "routes16/home/system_set16/SystemSet16Page.h"

#include "LinkHarness.h"
#include "MixerEmulator.h"
#include "SetTestSupport.h"

#include "routes16/home/system_set16/SetGroupGridVelkor.h"
#include "routes16/home/system_set16/SetTitleBarVelkor.h"
#include "routes16/home/system_set16/SystemSetScreensVelkor.h"
#include "routes16/home/system_set16/dca_group/DcaGroup16Page.h"
#include "routes16/home/system_set16/input_config/InputConfig16Page.h"
#include "routes16/home/system_set16/input_config_meeting/InputConfigMeetingPage.h"
#include "routes16/home/system_set16/mute_group_config/MuteGroupConfigPage.h"
#include "routes16/home/system_set16/preference/PreferencePage.h"
#include "routes16/home/system_set16/set/Set16Page.h"
#include "widgets/ImageButtonVelkor.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace set_test;

namespace {
constexpr int kLockCodeOffset = 183; // module 40 in the system block

bool sent(const MixerEmulator &mixer, int dataType, int module, const std::function<bool(const MixerEmulator::Frame &)> &what)
{
    for (const auto &f : mixer.requests())
        if (f.type == 0xA1 && f.dataType == dataType && f.module == module && what(f))
            return true;
    return false;
}

std::unique_ptr<SystemSet16Page> openFrame()
{
    auto frame = std::make_unique<SystemSet16Page>();
    frame->resize(1280, 720);
    frame->show();
    spinEventLoop();
    return frame;
}

// Closes the frame, then the link, and lets the close land.
void closeFrameAndLink(std::unique_ptr<SystemSet16Page> &frame)
{
    frame.reset();
    LinkHarness::link().closeVlkSocket(QString(), false);
    LinkHarness::drain();
}
} // namespace

TEST(SystemSetEndToEnd, WritesReachTheMixerAndPushesShow)
{
    resetRegistry();
    SystemSetScreensVelkor::registerPages();
    MixerEmulator mixer(MixerEmulator::kPerformance);
    mixer.systemBlock.replace(kLockCodeOffset, 4, QByteArray("4321"));
    ASSERT_TRUE(mixer.listen());
    {
        LinkHarness harness;
        ASSERT_TRUE(harness.connectAndWait(mixer));
        for (auto &g : velkorDataManger().mDcaGroupList)
            g.refreshAllData(QByteArray(DcaGroupVelkor::DATA_LENGHT, '\0'));

        auto frame = openFrame();
        auto *grid = qobject_cast<Set16Page *>(frame->currentPage());
        ASSERT_NE(grid, nullptr);
        ASSERT_EQ(grid->tiles().size(), 7); // the mixer said: performance model

        tap(grid->tiles().at(2));
        auto *dca = qobject_cast<DcaGroup16Page *>(frame->currentPage());
        ASSERT_NE(dca, nullptr);
        tap(dca->grid()->cells().at(4)); // CH 5 into DCA1
        EXPECT_TRUE(LinkHarness::waitFor([&] {
            return sent(mixer, 4, 12, [](const auto &f) {
                return f.srcIndex == 4 && f.offset == 0 && f.payload.size() == 32 && f.payload.at(5) == 1;
            });
        }));

        tap(dca->titleBar()->closeButton());
        tap(qobject_cast<Set16Page *>(frame->currentPage())->tiles().at(3));
        auto *mute = qobject_cast<MuteGroupConfigPage *>(frame->currentPage());
        ASSERT_NE(mute, nullptr);
        QByteArray group(MuteGroupVelkor::DATA_LENGHT, '\0');
        group[3] = 1; // CH 3 in group 1, set on the mixer
        mixer.push(4, 10, 0, 0, group);
        EXPECT_TRUE(LinkHarness::waitFor([&] { return mute->grid()->cells().at(2)->params().isSelect; }));

        tap(mute->titleBar()->closeButton());
        tap(qobject_cast<Set16Page *>(frame->currentPage())->tiles().last());
        auto *preference = qobject_cast<PreferencePage *>(frame->currentPage());
        ASSERT_NE(preference, nullptr);
        preference->logic()->acceptPanelCode(QStringLiteral("4321"), 1);
        EXPECT_TRUE(LinkHarness::waitFor([&] {
            return sent(mixer, 5, 30, [](const auto &f) { return f.payload == QByteArray(1, '\x01'); });
        }));
        EXPECT_EQ(mixer.protocolErrors(), 0);

        closeFrameAndLink(frame);
    }
    SystemSetPagesVelkor::unregisterAll();
    velkorDataManger().mSystemModel.setSystemDataByModule(30, QByteArray(1, '\0'));
    velkorDataManger().mDeviceId = DataMangerVelkor::kConferenceModel;
    resetRegistry();
}

// Six taps on the DCA page against a mixer that answers late: each tap writes the whole group
// with its own channel as source, and each tap after the first is made while the write before it
// is still unanswered, so the echo of the older tap arrives while the newer write waits. The
// mixer's answers are held and let go one at a time, so that this happens on every tap however
// slow the machine. None of the six may be lost, on the mixer or on screen.
TEST(SystemSetEndToEnd, SixQuickDcaTapsAgainstALateMixerAllLand)
{
    constexpr int kDcaAt = 1908; // DCA groups in the emulator's whole state, 32 bytes each
    resetRegistry();
    SystemSetScreensVelkor::registerPages();
    MixerEmulator mixer(MixerEmulator::kPerformance);
    ASSERT_TRUE(mixer.listen());
    {
        LinkHarness harness;
        ASSERT_TRUE(harness.connectAndWait(mixer));
        ASSERT_EQ(mixer.wholeState.mid(kDcaAt, 32), QByteArray(32, '\0'));

        auto frame = openFrame();
        clickThroughWindow(qobject_cast<Set16Page *>(frame->currentPage())->tiles().at(2));
        auto *dca = qobject_cast<DcaGroup16Page *>(frame->currentPage());
        ASSERT_NE(dca, nullptr);
        const SocketVelkorManger &link = LinkHarness::link();
        auto linkIdle = [&] { return !link.isHeadInFlight() && link.sendQueue().isEmpty(); };
        ASSERT_TRUE(LinkHarness::waitFor(linkIdle)) << "the link still had frames under way before the taps";
        mixer.clearRecords();
        auto cell = [&](int i) { return dca->grid()->cells().at(i); };

        mixer.setHoldAnswers(true);
        clickThroughWindow(cell(0)); // CH 1 into DCA1
        ASSERT_TRUE(LinkHarness::waitFor([&] { return mixer.requests().size() == 1; }))
            << "the write of CH1 did not reach the mixer";
        for (int i = 1; i < 6; ++i) {
            // CH i+1 tapped while the write of CH i is unanswered: its write waits behind it.
            clickThroughWindow(cell(i));
            ASSERT_EQ(link.sendQueue().size(), 2) << "the write of CH" << i + 1 << " does not wait";
            // The echo of CH i's write, which lacks CH i+1, arrives now; taking it sends the
            // waiting write, so the mixer's receiving that write tells the echo was read.
            mixer.releaseHeldAnswers();
            ASSERT_TRUE(LinkHarness::waitFor([&] { return mixer.requests().size() == i + 1; }))
                << "the write of CH" << i + 1 << " did not follow the echo of CH" << i;
            LinkHarness::drain();
            for (int shown = 0; shown <= i; ++shown) {
                EXPECT_TRUE(cell(shown)->params().isSelect)
                    << "CH" << shown + 1 << " on screen after the echo of CH" << i;
            }
        }
        // The last echo, with nothing waiting behind it; every answer is sent from now on.
        mixer.setHoldAnswers(false);
        mixer.releaseHeldAnswers();
        ASSERT_TRUE(LinkHarness::waitFor([&] { return linkIdle() && mixer.answersSent() == mixer.requests().size(); }))
            << "the mixer's answers did not all arrive";
        LinkHarness::drain();

        EXPECT_EQ(mixer.requests().size(), 6);
        const QByteArray onMixer = mixer.wholeState.mid(kDcaAt, 32);
        EXPECT_EQ(onMixer, velkorDataManger().mDcaGroupList[0].getAllData());
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(onMixer.at(1 + i), 1) << "CH" << i + 1 << " on the mixer";
            EXPECT_TRUE(cell(i)->params().isSelect) << "CH" << i + 1 << " on screen";
        }
        EXPECT_EQ(mixer.protocolErrors(), 0);

        closeFrameAndLink(frame);
    }
    SystemSetPagesVelkor::unregisterAll();
    velkorDataManger().mDeviceId = DataMangerVelkor::kConferenceModel;
    resetRegistry();
}

// IN5 patched to CH1 through the window on both models: the mixer gets the one-entry frame, and
// the page shows what the mixer's echo says. Here the mixer answers with IN7 (as a mixer that
// changed the patch meanwhile would), so a page that kept its own value would show IN5.
TEST(SystemSetEndToEnd, PatchIn5ToCh1ReachesTheMixerAndTheEchoRedraws)
{
    constexpr int kInputPatchOffset = 1674; // the input patch list in the emulator's whole state
    for (int model : {MixerEmulator::kPerformance, MixerEmulator::kConference}) {
        SCOPED_TRACE(model);
        resetRegistry();
        SystemSetScreensVelkor::registerPages();
        MixerEmulator mixer(model);
        ASSERT_TRUE(mixer.listen());
        LinkHarness harness;
        ASSERT_TRUE(harness.connectAndWait(mixer));
        ASSERT_EQ(velkorDataManger().mInputPatchList[0], 0); // CH1 on IN1, as the mixer said

        auto frame = openFrame();
        clickThroughWindow(qobject_cast<Set16Page *>(frame->currentPage())->tiles().at(0));
        auto *page = qobject_cast<InputConfig16Page *>(frame->currentPage());
        ASSERT_NE(page, nullptr);
        auto *variant = qobject_cast<InputConfigMeetingPage *>(page->variantPage());
        EXPECT_EQ(variant != nullptr, model == MixerEmulator::kConference);
        PatchBoardVelkor *board = variant ? variant->board() : page->board();
        ASSERT_NE(board, nullptr);

        mixer.setRequestFilter([](const MixerEmulator::Frame &f) { return !(f.type == 0xA1 && f.module == 8); });
        clickThroughWindow(board->button(PatchBoardVelkor::Section::Source, 0, 4)); // IN5
        EXPECT_TRUE(LinkHarness::waitFor([&] {
            return sent(mixer, 4, 8, [](const auto &f) {
                return f.srcIndex == 0 && f.offset == 0 && f.payload == QByteArray(1, '\x04');
            });
        }));
        EXPECT_EQ(board->cell(PatchBoardVelkor::Section::Top, 0, 0)->text, "CH1\nIN5");
        EXPECT_EQ(mixer.wholeState.at(kInputPatchOffset), 4);
        mixer.push(4, 8, 0, 0, QByteArray(1, '\x06')); // the echo of that write, saying IN7
        EXPECT_TRUE(LinkHarness::waitFor([&] { return LinkHarness::link().sendQueue().isEmpty(); }));
        LinkHarness::drain();
        EXPECT_EQ(velkorDataManger().mInputPatchList[0], 6);
        EXPECT_EQ(board->cell(PatchBoardVelkor::Section::Top, 0, 0)->text, "CH1\nIN7");
        EXPECT_EQ(mixer.protocolErrors(), 0);

        closeFrameAndLink(frame);
        SystemSetPagesVelkor::unregisterAll();
    }
    velkorDataManger().mDeviceId = DataMangerVelkor::kConferenceModel;
    resetRegistry();
}
