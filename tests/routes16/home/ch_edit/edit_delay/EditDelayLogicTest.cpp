/*
 * Checks the delay controller. Static text helpers turn a sample count into milliseconds, metres
 * and feet. Fixture cases bind to channels and check slider writes, linking, the on switch, which
 * channels show a right column and which partner receives a copy of the six-byte block.
 */
#include "routes16/home/ch_edit/edit_delay/EditDelayLogic.h"

#include "routes16/home/ch_edit/edit_dyn_common/EditModuleTestSupport.h"

#include "TestBytesVelkor.h"
#include "modelsVelkor/DelayModelVelkor.h"

using namespace editmod_test;

namespace {

// Returns a reference, so tests seed and inspect the table directly.
DelayModelVelkor &delay(int ch) { return velkorDataManger().mDelayList[std::size_t(ch)]; }

class DelayLogic : public EditModuleFixture
{
protected:
    void SetUp() override
    {
        EditModuleFixture::SetUp();
        velkorDataManger().mDelayList.fill(DelayModelVelkor());
    }
    void expectOneBlockWrite(int ch)
    {
        const QList<Write> writes = changedWrites();
        ASSERT_EQ(writes.size(), 1);
        EXPECT_EQ(writes[0].module, 17);
        EXPECT_EQ(writes[0].srcIndex, 0);
        EXPECT_EQ(writes[0].offset, ch);
        EXPECT_EQ(writes[0].payload, delay(ch).getAllData());
    }
};

} // namespace

TEST(DelayTexts, MillisecondsMetresAndFeetRoundExactHalvesUp)
{
    struct Row
    {
        int samples;
        const char *ms, *m, *ft;
    };
    // The values follow 48000 samples per second and 340 m per second. 600 samples is 12.5 ms and
    // 4.25 m, shown as 12.50 and 4.3, and 6 samples is 0.125 ms, shown as 0.13, so exact halves
    // round up.
    const Row rows[] = {{48000, "1000.00", "340.0", "1115.5"}, {0, "0.00", "0.0", "0.0"},   {1000, "20.83", "7.1", "23.2"},
                        {24000, "500.00", "170.0", "557.7"},   {6, "0.13", "0.0", "0.1"},   {600, "12.50", "4.3", "13.9"},
                        {1, "0.02", "0.0", "0.0"}};
    for (const Row &r : rows) {
        EXPECT_EQ(EditDelayLogic::msText(r.samples), QString::fromLatin1(r.ms)) << r.samples;
        EXPECT_EQ(EditDelayLogic::metreText(r.samples), QString::fromLatin1(r.m)) << r.samples;
        EXPECT_EQ(EditDelayLogic::feetText(r.samples), QString::fromLatin1(r.ft)) << r.samples;
    }
}

TEST_F(DelayLogic, SlidersLinkAndSwitch)
{
    EditDelayLogic *logic = bind<EditDelayLogic>(18);
    EXPECT_TRUE(logic->hasRightColumn());
    markQueue();
    // The flag picks the side: true sets mLeft and false sets mRight. A position of 0.00001 stores
    // 0, and 1 stores 48000.
    logic->setLeftPro(0.00001, true);
    EXPECT_EQ(delay(18).mLeft, 0);
    logic->setLeftPro(1, false);
    EXPECT_EQ(delay(18).mRight, 48000);
    expectOneBlockWrite(18);
    // Left, right (48000 samples = BB80), link, on.
    EXPECT_EQ(changedWrites().value(0).payload, bytesOf({0, 0, 0x80, 0xBB, 0, 0}));
    EXPECT_EQ(leftBarEvents, 2);
    // Channel 18's partner 19 receives a copy of the block.
    EXPECT_EQ(delay(19).getAllData(), delay(18).getAllData()) << "the other half of the stereo input";

    // Linking copies L into R and tells the summary column; unlinking keeps both and does not.
    delay(18).mLeft = 480;
    delay(18).mRight = 960;
    delay(18).mLink = 2; // not 1: counts as not linked
    resetQueue();
    // Linking an unlinked block copies left into right, sets mLink to 1 and raises one left-bar
    // event.
    logic->clickLink();
    EXPECT_EQ(delay(18).mRight, 480);
    EXPECT_EQ(delay(18).mLink, 1);
    expectOneBlockWrite(18);
    EXPECT_EQ(changedWrites().value(0).payload, bytesOf({0xE0, 0x01, 0xE0, 0x01, 1, 0})); // 480 samples both sides
    EXPECT_EQ(leftBarEvents, 1);
    markQueue();
    // While linked, a left move sets both sides: 0.5 × 48000 = 24000.
    logic->setLeftPro(0.5, false);
    EXPECT_EQ(delay(18).mLeft, 24000);
    EXPECT_EQ(delay(18).mRight, 24000);
    markQueue();
    logic->clickLink();
    EXPECT_EQ(delay(18).mLink, 0);
    EXPECT_EQ(delay(18).mLeft, 24000);
    expectOneBlockWrite(18);
    EXPECT_EQ(leftBarEvents, 0);

    markQueue();
    // Turning the switch on keeps the unlinked 24000 on both sides, shown in the frame as
    // little-endian 0xC0 0x5D.
    logic->clickDelaySwitch();
    EXPECT_TRUE(logic->getDelaySwitch());
    expectOneBlockWrite(18);
    EXPECT_EQ(changedWrites().value(0).payload, bytesOf({0xC0, 0x5D, 0xC0, 0x5D, 0, 1})); // 24000 both, unlinked, on
    EXPECT_EQ(leftBarEvents, 1);
}

TEST_F(DelayLogic, KindsAndPartners)
{
    // Channel 26 has no right column, and its write targets only its own block.
    EditDelayLogic *logic = bind<EditDelayLogic>(26);
    EXPECT_FALSE(logic->hasRightColumn());
    markQueue();
    logic->setLeftPro(0.5, true);
    expectOneBlockWrite(26);
    // Channel 25 has a right column, and its block is copied to 24.
    logic = bind<EditDelayLogic>(25);
    EXPECT_TRUE(logic->hasRightColumn());
    markQueue();
    logic->setLeftPro(0.25, true);
    expectOneBlockWrite(25);
    EXPECT_EQ(delay(24).getAllData(), delay(25).getAllData());
    logic = bind<EditDelayLogic>(22);
    // Channel 22 has no delay, so its controller is disabled.
    EXPECT_FALSE(logic->mFunctionEnable);
    // A mono channel whose block says linked still moves both sides.
    logic = bind<EditDelayLogic>(3);
    delay(3).mLink = 1;
    // On mono channel 3 with mLink set to 1, setting the left side also sets the right to 48000.
    logic->setLeftPro(1, true);
    EXPECT_EQ(delay(3).mRight, 48000);
}
