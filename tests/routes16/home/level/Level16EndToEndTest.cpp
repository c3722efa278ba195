// The level meter screen against the mixer emulator on loopback.
#include "routes16/home/level/Level16Page.h"

#include "routes16/home/HomeTestSupport.h"
#include "LinkHarness.h"
#include "MixerEmulator.h"
#include "SpinEventLoop.h"

#include "widgets/ImageButtonVelkor.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace home_test;

namespace {

constexpr int kMeterFrame = 0xA9;

TEST(Level16EndToEnd, MeterFramesDriveTheBarsAndTheSwitchReachesTheMixer)
{
    resetAll();
    MixerEmulator mixer;
    ASSERT_TRUE(mixer.listen());
    LinkHarness h;
    ASSERT_TRUE(h.connectAndWait(mixer));

    auto page = std::make_unique<Level16Page>();
    page->resize(1280, 640);
    page->show();
    spinEventLoop();
    QSignalSpy redraws(page->logic(), &BaseLogicVelkor::updated);

    QByteArray meters(MixerEmulator::meterPayloadSize(MixerEmulator::kPerformance), char(0x80));
    meters[0] = char(0xE8);   // CH1 at 0 dB
    meters[16] = char(0xD0);  // STIN1 L at -24 dB
    meters[17] = char(0xF7);  // STIN1 R at +15 dB
    meters[23] = char(0xE8);  // FX2
    meters[33] = char(0x10);  // MTRX2 above the scale
    meters[34] = char(0xE8);  // monitor: not on this screen
    mixer.sendRaw(MixerEmulator::encode(MixerEmulator::kPerformance, kMeterFrame, kMeterFrame, 0, 0, 0, meters));
    ASSERT_TRUE(h.waitFor([&] { return page->barValue(0) > 0; }));
    spinEventLoop();
    EXPECT_GT(redraws.size(), 0);
    EXPECT_NEAR(page->barValue(0), 8.0 / 12, 1e-9);
    EXPECT_NEAR(page->barValue(16), 0.15, 1e-9);
    EXPECT_EQ(page->barValue(17), 1);
    EXPECT_NEAR(page->barValue(23), 8.0 / 12, 1e-9);
    EXPECT_EQ(page->barValue(22), 0);
    EXPECT_EQ(page->barValue(33), 1);
    EXPECT_EQ(page->barValue(34), 0);
    EXPECT_TRUE(h.waitFor([&] { return mixer.meterAnswers() == 1; }));

    // Two taps on the input switch: module 8 goes out twice and ends on its first value.
    mixer.clearRecords();
    for (int tap = 1; tap <= 2; ++tap) {
        QTest::mouseClick(page->inputSwitch(), Qt::LeftButton);
        ASSERT_TRUE(h.waitFor([&] { return mixer.requests().size() == tap; }));
        const auto frame = mixer.requests().at(tap - 1);
        EXPECT_EQ(frame.type, 0xA1);
        EXPECT_EQ(frame.dataType, 5);
        EXPECT_EQ(frame.module, 8);
        EXPECT_EQ(frame.payload, QByteArray(1, char(tap == 1 ? 1 : 0)));
        EXPECT_TRUE(frame.checkOk);
    }
    // The mixer's answers echo each value; the last one leaves the switch on PFL.
    ASSERT_TRUE(h.waitFor([&] { return LinkHarness::link().sendQueue().isEmpty(); }));
    h.drain();
    EXPECT_FALSE(page->logic()->getInputState());

    // A link loss (as the watchdog closes it) resets the meters and redraws every bar at 0.
    redraws.clear();
    LinkHarness::link().closeVlkSocket(QStringLiteral("lost"), false);
    ASSERT_TRUE(h.waitFor([&] { return !h.tcpStates.last().isConnect && page->barValue(17) == 0; }));
    spinEventLoop();
    EXPECT_GT(redraws.size(), 0);
    for (int ch = 0; ch < 34; ++ch)
        EXPECT_EQ(page->barValue(ch), 0) << ch;

    page.reset();
    spinEventLoop();
    resetAll();
}

} // namespace
