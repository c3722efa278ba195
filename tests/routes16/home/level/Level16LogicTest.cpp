#include "routes16/home/level/Level16Logic.h"

#include "routes16/home/HomeTestSupport.h"
#include "routes16/console/RedrawCasesVelkor.h"
#include "LinkCaptureVelkor.h"
#include "SpinEventLoop.h"

#include "modelsVelkor/even/BackMainEven.h"

#include <gtest/gtest.h>

using namespace home_test;

namespace {

class Level16LogicTest : public LinkCaptureVelkor
{
protected:
    void SetUp() override
    {
        resetAll();
        LinkCaptureVelkor::SetUp();
        setSwitch(SystemModelVelkor::InputMonitor, 0);
        setSwitch(SystemModelVelkor::OutputMonitor, 0);
        logic = LogicRegistryVelkor::instance().findOrPut<Level16Logic>();
        spinEventLoop();
    }
    void TearDown() override
    {
        LinkCaptureVelkor::TearDown();
        resetAll();
    }
    static void setSwitch(int module, int value)
    {
        velkorDataManger().mSystemModel.setSystemDataByModule(module, QByteArray(1, char(value)));
    }
    static void setLevel(int ch, int signedByte) { velkorDataManger().mLevelModel.mChLevelList[size_t(ch)] = signedByte; }

    Level16Logic *logic = nullptr;
};

TEST_F(Level16LogicTest, MeterBytesOnTheConsoleScale)
{
    struct Row
    {
        int byte;
        double value;
    };
    // dB = signed byte + 24: 0xE8 is 0 dB, 0xD0 is -24 dB, 0xAC is -60 dB, 0xF7 is +15 dB.
    const Row rows[] = {{0xE8, 8.0 / 12}, {0xD0, 0.15}, {0xAC, 0}, {0xAD, 1.0 / 240}, {0xF7, 1}, {0xF6, 35.0 / 36}};
    for (const Row &r : rows) {
        setLevel(3, qint8(quint8(r.byte)));
        EXPECT_NEAR(logic->getInputLevel(3), r.value, 1e-9) << std::hex << r.byte;
    }
    // Every byte at or below -60 dB (0x80..0xAC, the reset value included) is empty; every byte
    // from +15 dB up (0xF7..0xFF, 0x00..0x7F) is full.
    for (int b = 0; b < 256; ++b) {
        const int level = qint8(quint8(b));
        setLevel(30, level);
        const double v = logic->getInputLevel(30);
        if (level <= -84) {
            EXPECT_EQ(v, 0) << b;
        } else if (level >= -9) {
            EXPECT_EQ(v, 1) << b;
        } else {
            EXPECT_TRUE(v > 0 && v < 1) << b;
        }
    }
}

TEST_F(Level16LogicTest, StereoAndFxSlots)
{
    // Distinct levels per slot, so a swapped side or an off-by-one pair shows.
    const int bytes[] = {-80, -70, -60, -50, -40, -35, -30, -28};  // slots 16..23
    for (int i = 0; i < 8; ++i)
        setLevel(16 + i, bytes[i]);
    auto &dm = velkorDataManger();
    for (int pair = 0; pair < 3; ++pair) {
        EXPECT_EQ(logic->getStinLevel(pair, true), dm.getChLevelByChId(16 + 2 * pair)) << pair;
        EXPECT_EQ(logic->getStinLevel(pair, false), dm.getChLevelByChId(17 + 2 * pair)) << pair;
        EXPECT_NE(logic->getStinLevel(pair, true), logic->getStinLevel(pair, false)) << pair;
    }
    EXPECT_EQ(logic->getFxLevelPro(0), dm.getChLevelByChId(22));
    EXPECT_EQ(logic->getFxLevelPro(1), dm.getChLevelByChId(23));
    // Indexes outside the panels draw nothing instead of reading a neighbour.
    EXPECT_EQ(logic->getStinLevel(3, true), 0);
    EXPECT_EQ(logic->getStinLevel(-1, false), 0);
    EXPECT_EQ(logic->getFxLevelPro(2), 0);
    EXPECT_EQ(logic->getFxLevelPro(-1), 0);
}

TEST_F(Level16LogicTest, SwitchesToggleAndSendTheirModule)
{
    struct Row
    {
        const char *what;
        int module;
        std::function<void()> click;
        std::function<bool()> state;
    };
    const Row rows[] = {
        {"input", SystemModelVelkor::InputMonitor, [this] { logic->clickInputState(); },
         [this] { return logic->getInputState(); }},
        {"output", SystemModelVelkor::OutputMonitor, [this] { logic->clickOutputState(); },
         [this] { return logic->getOutputState(); }},
    };
    for (const Row &r : rows) {
        const int other = r.module == SystemModelVelkor::InputMonitor ? SystemModelVelkor::OutputMonitor
                                                                     : SystemModelVelkor::InputMonitor;
        const int otherBefore = velkorDataManger().mSystemModel.getValue(other);
        EXPECT_FALSE(r.state()) << r.what;
        r.click();
        EXPECT_TRUE(r.state()) << r.what;
        EXPECT_EQ(newFrames(), QList<QByteArray>{writeFrame(22, 5, r.module, 0, 0, QByteArray(1, '\1'))}) << r.what;
        // The second write takes the waiting first one's place in the queue.
        r.click();
        EXPECT_FALSE(r.state()) << r.what;
        EXPECT_EQ(queuedWrite(5, r.module), writeFrame(22, 5, r.module, 0, 0, QByteArray(1, '\0'))) << r.what;
        EXPECT_EQ(velkorDataManger().mSystemModel.getValue(other), otherBefore) << r.what;

        // A value other than 1 from the mixer reads as PFL; a tap then writes AFL.
        setSwitch(r.module, 2);
        EXPECT_FALSE(r.state()) << r.what;
        r.click();
        EXPECT_EQ(velkorDataManger().mSystemModel.getValue(r.module), 1) << r.what;
        newFrames();
        setSwitch(r.module, 0);
    }
}

TEST_F(Level16LogicTest, RedrawsOnMetersAndLinkEventsOnly)
{
    using namespace redraw_cases;
    // A pushed PFL/AFL value waits for the next meter frame, which repaints only the meters.
    expectRedraws(logic, {{"meter frame", meters, true}}, {Level16Logic::levelId});
    expectRedraws(logic, {{"link closed", linkClosed, true},
                          {"whole state pushed", wholeStatePushed, true},
                          {"system module pushed", systemModulePushed, false},
                          {"mixer-state module pushed", stateModulePushed, false}});
}

TEST_F(Level16LogicTest, CloseAsksForTheMainPage)
{
    int backs = 0;
    QObject context;
    eventBusVelkor().onEventBus<BackMainEven>(&context, [&](const BackMainEven &) { ++backs; });
    logic->clickCloseBt();
    EXPECT_EQ(backs, 0);  // delivered later, never inside the call
    spinEventLoop();
    EXPECT_EQ(backs, 1);
}

} // namespace
