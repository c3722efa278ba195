/*
 * Tests the noise gate logic: each setter turns a slider position into a stored field of the
 * channel's gate model, shows it as text, and sends the whole 11-byte gate block of the channel as
 * one write (module 18, source index 0, the channel as offset). When the channel is linked or a
 * stereo half, the block is copied to the partner; otherwise the partner stays as it was. Further
 * tests cover the on switch, picking the key-in source, switching between GATE and DUCKING, and
 * the meter readings of mono and stereo inputs.
 */
#include "routes16/home/ch_edit/edit_noise_gate/EditNoiseGateLogic.h"

#include "routes16/home/ch_edit/edit_dyn_common/EditModuleTestSupport.h"

#include "modelsVelkor/NoiseGateModelVelkor.h"

#include <functional>

using namespace editmod_test;

namespace {

// Direct access to a channel's gate model, so tests can set and read fields without the logic.
NoiseGateModelVelkor &gate(int ch) { return velkorDataManger().mNoiseGateList[std::size_t(ch)]; }

class GateLogic : public EditModuleFixture
{
protected:
    void SetUp() override
    {
        EditModuleFixture::SetUp();
        velkorDataManger().mNoiseGateList.fill(NoiseGateModelVelkor());
    }
    // Exactly one write since the mark, and its payload equals the model's current block, so what
    // is sent matches what is stored.
    void expectOneBlockWrite(int ch)
    {
        const QList<Write> writes = changedWrites();
        ASSERT_EQ(writes.size(), 1);
        EXPECT_EQ(writes[0].module, 18);
        EXPECT_EQ(writes[0].srcIndex, 0);
        EXPECT_EQ(writes[0].offset, ch);
        EXPECT_EQ(writes[0].payload, gate(ch).getAllData());
    }
};

} // namespace

TEST_F(GateLogic, EveryRowStoresShowsSendsAndCopiesToThePartner)
{
    struct Row
    {
        const char *name;
        std::function<void(EditNoiseGateLogic *, double)> set;
        std::function<int(int)> stored;
        std::function<QString(EditNoiseGateLogic *)> text;
        int at, width; // the field's place in the 11-byte block
        int values[4];
        const char *texts[4];
        bool leftBar;
    };
    // Positions 0, 0.5, 0.99 and 1 map to the listed values, e.g. attack runs 3..100, so 0.5 gives
    // 3 + 48.5, stored as 51; threshold runs 0..80 and is shown as value minus 100 dBu, so 40
    // reads "-60dBu"; range runs 0..73, shown as value minus 73 dB, with 0 read as "-∞".
    const Row rows[] = {
        {"thresh", &EditNoiseGateLogic::setThresholdPro, [](int ch) { return gate(ch).mThreshold; },
         &EditNoiseGateLogic::getThresholdProStr, 6, 1, {0, 40, 79, 80}, {"-100dBu", "-60dBu", "-21dBu", "-20dBu"}, true},
        {"attack", &EditNoiseGateLogic::setStartPro, [](int ch) { return gate(ch).mAttack; },
         &EditNoiseGateLogic::getStartProStr, 7, 2, {3, 51, 99, 100}, {"3ms", "51ms", "99ms", "100ms"}, false},
        {"hold", &EditNoiseGateLogic::setKeepPro, [](int ch) { return gate(ch).mHold; }, &EditNoiseGateLogic::getKeepProStr, 4, 2,
         {0, 1000, 1980, 2000}, {"0ms", "1000ms", "1980ms", "2000ms"}, false},
        {"release", &EditNoiseGateLogic::setReleasePro, [](int ch) { return gate(ch).mRelease; },
         &EditNoiseGateLogic::getReleaseProStr, 9, 1, {0, 2, 4, 5}, {"2X", "6X", "16X", "32X"}, false},
        {"range", &EditNoiseGateLogic::setRangePro, [](int ch) { return gate(ch).mRange; },
         &EditNoiseGateLogic::getRangeProStr, 10, 1, {0, 36, 72, 73}, {"-∞", "-37dB", "-1dB", "0dB"}, false},
    };
    const double positions[] = {0, 0.5, 0.99, 1};
    struct Channel
    {
        int ch, partner;
        bool linked, copied;
    };
    // The key index is changed before every step so byte 3 of the frame proves the setter leaves
    // it alone, and the partner is reset with its own key index so only a full copy can make the
    // two blocks equal.
    int marker = 0;
    // CH1 alone, CH1 linked with CH2, and STIN1 R with its L half as partner.
    for (const Channel &c : {Channel{0, 1, false, false}, Channel{0, 1, true, true}, Channel{17, 16, false, true}}) {
        velkorDataManger().mLinkList.fill(0);
        velkorDataManger().mLinkList[0] = c.linked ? 1 : 0;
        EditNoiseGateLogic *logic = bind<EditNoiseGateLogic>(c.ch);
        for (const Row &r : rows) {
            for (int k = 0; k < 4; ++k) {
                SCOPED_TRACE(testing::Message() << "ch " << c.ch << " " << r.name << " p " << positions[k]);
                gate(c.ch).mKeyIndex = ++marker % 200; // untouched by the rows
                gate(c.partner) = NoiseGateModelVelkor();
                gate(c.partner).mKeyIndex = 250;
                markQueue();
                r.set(logic, positions[k]);
                EXPECT_EQ(r.stored(c.ch), r.values[k]);
                EXPECT_EQ(r.text(logic), QString::fromUtf8(r.texts[k]));
                expectOneBlockWrite(c.ch);
                const QByteArray sent = changedWrites().value(0).payload;
                EXPECT_EQ(wireValue(sent, r.at, r.width), r.values[k]) << "the field's bytes in the frame";
                EXPECT_EQ(wireValue(sent, 3), marker % 200) << "the key index, untouched, at byte 3";
                EXPECT_EQ(gate(c.partner).getAllData() == gate(c.ch).getAllData(), c.copied);
                EXPECT_EQ(leftBarEvents, r.leftBar ? 1 : 0);
            }
        }
    }
    // Release steps at 0.2, 0.4, 0.6, 0.8; the smallest range is 1 (-72dB).
    EditNoiseGateLogic *logic = bind<EditNoiseGateLogic>(5);
    // The release step is the whole part of five times the position: 0.19 gives 0.95, step 0; 0.99
    // gives 4.95, step 4.
    for (const auto &[p, v] : {std::pair{0.19, 0}, {0.2, 1}, {0.4, 2}, {0.6, 3}, {0.8, 4}, {0.99, 4}}) {
        logic->setReleasePro(p);
        EXPECT_EQ(gate(5).mRelease, v) << p;
    }
    // 1/73 reaches range step 1, shown as "-72dB"; 0.9/73 truncates to 0, shown as "-∞", which the
    // graph draws at -73.
    logic->setRangePro(1.0 / 73);
    EXPECT_EQ(logic->getRangeProStr(), QStringLiteral("-72dB"));
    logic->setRangePro(0.9 / 73);
    EXPECT_EQ(logic->getRangeProStr(), QStringLiteral("-∞"));
    EXPECT_DOUBLE_EQ(logic->graphRange(), -73);
    // Threshold 0.5 stores 40, which the graph draws at 40 minus 100, -60.
    logic->setThresholdPro(0.5);
    EXPECT_DOUBLE_EQ(logic->graphThreshold(), -60);
}

TEST_F(GateLogic, SwitchModeAndKeyIn)
{
    EditNoiseGateLogic *logic = bind<EditNoiseGateLogic>(2);
    // A stored on value of 2 switches to 1 on a click.
    gate(2).mOn = 2;
    markQueue();
    logic->clickNoiseGateSwitch();
    EXPECT_EQ(gate(2).mOn, 1);
    expectOneBlockWrite(2);
    EXPECT_EQ(leftBarEvents, 1);

    struct Pick
    {
        int cell, kind, index;
        const char *title;
    };
    // Each cell of the key-in picker gives a kind and index: cell 15 is CH16, 17 is FX2, 20 is
    // AUX3 and 24 is None with kind 0; none of these picks notifies the left bar.
    for (const Pick &p : {Pick{15, 1, 15, "CH16"}, {17, 6, 1, "FX2"}, {20, 3, 2, "AUX3"}, {24, 0, 0, "None"}}) {
        markQueue();
        logic->setSignalIndex(p.cell);
        EXPECT_EQ(gate(2).mKeyKind, p.kind);
        EXPECT_EQ(gate(2).mKeyIndex, p.index);
        EXPECT_EQ(logic->getSignalStr(), QString::fromLatin1(p.title));
        EXPECT_EQ(logic->getSignalIndex(), p.cell);
        expectOneBlockWrite(2);
        EXPECT_EQ(leftBarEvents, 0);
    }

    // DUCKING to GATE and back keeps the source.
    logic->setSignalIndex(18);
    markQueue();
    logic->setMode(EditNoiseGateLogic::kModeDucking);
    EXPECT_EQ(logic->getNoiseGateModelStr(), QStringLiteral("DUCKING"));
    expectOneBlockWrite(2);
    EXPECT_EQ(leftBarEvents, 1);
    logic->setMode(EditNoiseGateLogic::kModeGate);
    EXPECT_EQ(logic->getNoiseGateModelStr(), QStringLiteral("GATE"));
    logic->setMode(EditNoiseGateLogic::kModeDucking);
    EXPECT_EQ(logic->getSignalStr(), QStringLiteral("AUX1"));
    // A mode only the mixer can send has no name.
    gate(2).mMode = 7;
    EXPECT_EQ(logic->getNoiseGateModelStr(), QString());
}

TEST_F(GateLogic, MetersOfMonoAndStereoInputs)
{
    auto &levels = velkorDataManger().mLevelModel.mGateLevelList;
    // Each channel holds four gate levels; the logic reads a stored byte plus 24, so key byte -24
    // gives 0 and input byte -12 gives 12.
    levels[4] = {0, -24, -12, 0};
    levels[16] = {0, 0, 0, 0};
    levels[17] = {0, -36, -36, -36};
    EditNoiseGateLogic *logic = bind<EditNoiseGateLogic>(4);
    EXPECT_FALSE(logic->isStereoMeter());
    EXPECT_DOUBLE_EQ(logic->getKeyLevelPro(true), DataMangerVelkor::calculateValueToLevelVelkor(0));
    EXPECT_DOUBLE_EQ(logic->getInputLevelPro(true), DataMangerVelkor::calculateValueToLevelVelkor(12));
    // On a stereo input L reads channel 16 and R channel 17: output bytes 0 and -36 give 24 and
    // -12.
    logic = bind<EditNoiseGateLogic>(17);
    EXPECT_TRUE(logic->isStereoMeter());
    EXPECT_DOUBLE_EQ(logic->getOutputLevelPro(true), DataMangerVelkor::calculateValueToLevelVelkor(24));
    EXPECT_DOUBLE_EQ(logic->getOutputLevelPro(false), DataMangerVelkor::calculateValueToLevelVelkor(-12));
    // Once the levels are reset the meters read 0.
    velkorDataManger().mLevelModel.resetAllLevel();
    EXPECT_DOUBLE_EQ(logic->getKeyLevelPro(true), 0);
}
