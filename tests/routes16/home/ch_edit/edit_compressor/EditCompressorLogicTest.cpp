/*
 * Checks the compressor controller against the compressor table. After binding to a channel, each
 * parameter setter turns a 0..1 position into a stored value, shows its text, reports the position
 * back and queues one write of the channel's 13-byte block. Stereo or linked partners receive a
 * copy in the model only. Further cases cover a fresh block, the on switch, the graph record, the
 * key-in source and its picker, and the meter and preset-name readings.
 */
#include "routes16/home/ch_edit/edit_compressor/EditCompressorLogic.h"

#include "routes16/home/ch_edit/edit_dyn_common/EditModuleTestSupport.h"

#include "dialogsVelkor/signal_choose/SignalChooseVelkorPage.h"
#include "modelsVelkor/CompressorModelVelkor.h"

#include <functional>

using namespace editmod_test;

namespace {

// Returns a reference, so tests seed and inspect the model directly.
CompressorModelVelkor &comp(int ch) { return velkorDataManger().mCompressorList[std::size_t(ch)]; }

class CompressorLogic : public EditModuleFixture
{
protected:
    void SetUp() override
    {
        EditModuleFixture::SetUp();
        // Every test starts from default blocks on all channels.
        velkorDataManger().mCompressorList.fill(CompressorModelVelkor());
    }
    // The one write the last action queued: the channel's whole block, channel 0, offset = ch.
    void expectOneBlockWrite(int ch)
    {
        // Expects exactly one queued write whose payload equals the block's current bytes, so the
        // frame must match the final model state.
        const QList<Write> writes = changedWrites();
        ASSERT_EQ(writes.size(), 1);
        EXPECT_EQ(writes[0].module, 13);
        EXPECT_EQ(writes[0].srcIndex, 0);
        EXPECT_EQ(writes[0].offset, ch);
        EXPECT_EQ(writes[0].payload, comp(ch).getAllData());
    }
};

struct Channel
{
    int ch;
    int partner;     // -1: none
    bool copied;     // the partner follows
    bool linkPair;   // set the CH pair's link first
};
// Channel 0's partner 1 is reset but never copied because the pair is unlinked. Pair 2/3 copies
// only after its link is set, while 16/17 and 25/24 copy without any link.
const Channel kChannels[] = {{0, 1, false, false}, {2, 3, true, true}, {16, 17, true, false}, {25, 24, true, false}};

} // namespace

TEST_F(CompressorLogic, EveryRowStoresShowsSendsAndCopiesToThePartner)
{
    // Each row ties together a setter, a stored-field reader, text and position getters, the value
    // range min..min+span, and the field's byte place.
    struct Row
    {
        const char *name;
        std::function<void(EditCompressorLogic *, double)> set;
        std::function<int()> stored;
        std::function<QString(EditCompressorLogic *)> text;
        std::function<double(EditCompressorLogic *)> pos;
        int span, min;
        int at, width; // the field's place in the 13-byte block
        int values[4];
        const char *texts[4];
        bool leftBar;
    };
    int ch = 0;
    // A stored value is the whole part of min + position × span. For example, ratio 0.99 × 16 =
    // 15.84 stores 15, and attack 3 + 0.5 × 97 = 51.5 stores 51. Only the threshold row raises a
    // left-bar event.
    const Row rows[] = {
        {"thresh", &EditCompressorLogic::setThresholdPro, [&] { return comp(ch).mThreshold; },
         &EditCompressorLogic::getThresholdProStr, &EditCompressorLogic::getCompressorThresholdPro, 54, 0, 6, 1,
         {0, 27, 53, 54}, {"-54dBu", "-27dBu", "-1dBu", "0dBu"}, true},
        {"ratio", &EditCompressorLogic::setRatioPro, [&] { return comp(ch).mRatio; }, &EditCompressorLogic::getRatioProStr,
         &EditCompressorLogic::getRatioPro, 16, 0, 7, 1, {0, 8, 15, 16}, {"1.0:1", "3.5:1", "50.0:1", "∞:1"}, false},
        {"gain", &EditCompressorLogic::setGainPro, [&] { return comp(ch).mMakeUp; }, &EditCompressorLogic::getGainProStr,
         &EditCompressorLogic::getGainPro, 18, 0, 11, 1, {0, 9, 17, 18}, {"0dB", "9dB", "17dB", "18dB"}, false},
        {"knee", &EditCompressorLogic::setSoftKneePro, [&] { return comp(ch).mKnee; },
         &EditCompressorLogic::getSoftKneeProStr, &EditCompressorLogic::getSoftKneePro, 20, 0, 12, 1, {0, 10, 19, 20},
         {"0dB", "10dB", "19dB", "20dB"}, false},
        {"attack", &EditCompressorLogic::setStartPro, [&] { return comp(ch).mAttack; }, &EditCompressorLogic::getStartProStr,
         &EditCompressorLogic::getStartPro, 97, 3, 8, 2, {3, 51, 99, 100}, {"3ms", "51ms", "99ms", "100ms"}, false},
        {"hold", &EditCompressorLogic::setKeepPro, [&] { return comp(ch).mHold; }, &EditCompressorLogic::getKeepProStr,
         &EditCompressorLogic::getKeepPro, 2000, 0, 4, 2, {0, 1000, 1980, 2000}, {"0ms", "1000ms", "1980ms", "2000ms"}, false},
        {"release", &EditCompressorLogic::setReleasePro, [&] { return comp(ch).mRelease; },
         &EditCompressorLogic::getReleaseProStr, &EditCompressorLogic::getReleasePro, 5, 0, 10, 1, {0, 2, 4, 5},
         {"2X", "6X", "16X", "32X"}, false},
    };
    // 0.99 checks the truncation just below the top, and 1 checks the top itself.
    const double positions[] = {0, 0.5, 0.99, 1};
    int marker = 0;
    for (const Channel &c : kChannels) {
        ch = c.ch;
        // The links are cleared per channel, so only the pair marked in kChannels is linked.
        velkorDataManger().mLinkList.fill(0);
        if (c.linkPair)
            velkorDataManger().mLinkList[std::size_t(c.ch / 2)] = 1;
        EditCompressorLogic *logic = bind<EditCompressorLogic>(c.ch);
        for (const Row &r : rows) {
            for (int k = 0; k < 4; ++k) {
                SCOPED_TRACE(testing::Message() << "ch " << c.ch << " " << r.name << " p " << positions[k]);
                // Untouched by the rows: makes every payload new and tells a copied partner apart.
                comp(c.ch).mKeyIndex = ++marker % 200;
                // The partner is reset with key index 250, a value the marker (0..199) never
                // takes, so only a real copy makes the two blocks' bytes equal.
                comp(c.partner) = CompressorModelVelkor();
                comp(c.partner).mKeyIndex = 250;
                markQueue();
                r.set(logic, positions[k]);
                EXPECT_EQ(r.stored(), r.values[k]);
                EXPECT_EQ(r.text(logic), QString::fromUtf8(r.texts[k]));
                // The position reads back as (value - min) / span; for example, attack 51 gives 48
                // / 97.
                EXPECT_DOUBLE_EQ(r.pos(logic), double(r.values[k] - r.min) / r.span);
                expectOneBlockWrite(c.ch);
                const QByteArray sent = changedWrites().value(0).payload;
                EXPECT_EQ(wireValue(sent, r.at, r.width), r.values[k]) << "the field's bytes in the frame";
                // Byte 3 holds the key index, which no row changes, so this proves the write
                // carries the whole block rather than one field.
                EXPECT_EQ(wireValue(sent, 3), marker % 200) << "the key index, untouched, at byte 3";
                EXPECT_EQ(comp(c.partner).getAllData() == comp(c.ch).getAllData(), c.copied);
                EXPECT_EQ(leftBarEvents, r.leftBar ? 1 : 0);
            }
        }
    }
}

TEST_F(CompressorLogic, FreshBlockSwitchAndGraphRecord)
{
    EditCompressorLogic *logic = bind<EditCompressorLogic>(4);
    EXPECT_FALSE(logic->getCompressorSwitch());
    EXPECT_EQ(logic->getSignalStr(), QStringLiteral("None"));
    // A fresh block's attack of 0 lies below 3..100 ms: it reads at the left end, 3ms.
    EXPECT_EQ(logic->getStartProStr(), QStringLiteral("3ms"));
    EXPECT_DOUBLE_EQ(logic->getStartPro(), 0.0);

    // A stored 2 counts as off; the first toggle stores 1, the next 0; each tells the summary column.
    comp(4).mOn = 2;
    // Starting from 2, the toggles give 1 and then 0, and each gives one block write and one
    // left-bar event.
    for (int expected : {1, 0}) {
        markQueue();
        logic->clickCompressorSwitch();
        EXPECT_EQ(comp(4).mOn, expected);
        expectOneBlockWrite(4);
        EXPECT_EQ(leftBarEvents, 1);
    }

    // Ratio at position 1 stores index 16, whose ratio value is 127. Knee 0.5 stores 10, gain 1
    // stores 18 and threshold 0.5 stores 27.
    logic->setRatioPro(1);
    logic->setSoftKneePro(0.5);
    logic->setGainPro(1);
    logic->setThresholdPro(0.5);
    EXPECT_DOUBLE_EQ(logic->getRatioValue(), 127.0);
    // For those stored values the graph record expects span 548, threshold 270, knee 200 and
    // makeup 180; knee and makeup must also equal the value getters.
    const CompressorDataVelkor g = logic->graphRecord();
    EXPECT_DOUBLE_EQ(g.mSpan, 548);
    EXPECT_DOUBLE_EQ(g.mThreshold, 270);
    EXPECT_DOUBLE_EQ(g.mRatioLessOne, 127);
    EXPECT_DOUBLE_EQ(g.mKnee, logic->getSoftKneeValue());
    EXPECT_DOUBLE_EQ(g.mMakeUp, logic->getGainValue());
    EXPECT_DOUBLE_EQ(g.mKnee, 200);
    EXPECT_DOUBLE_EQ(g.mMakeUp, 180);

    // Table indexes only the mixer can send read at the table's nearer end, never past it.
    comp(4).mRatio = 17;
    comp(4).mRelease = 6;
    EXPECT_EQ(logic->getRatioProStr(), QStringLiteral("∞:1"));
    EXPECT_EQ(logic->getReleaseProStr(), QStringLiteral("32X"));
    // Ratio index 17 also clamps to position 1.
    EXPECT_DOUBLE_EQ(logic->getRatioPro(), 1.0);
}

TEST_F(CompressorLogic, KeyInPickKeepsTheSourceWhenSetToNone)
{
    EditCompressorLogic *logic = bind<EditCompressorLogic>(0);
    markQueue();
    // Index 19 stores key on, kind 3 and index 1, and raises no left-bar event.
    logic->setSignalIndex(19); // AUX2
    EXPECT_EQ(comp(0).mKeyOn, 1);
    EXPECT_EQ(comp(0).mKeyKind, 3);
    EXPECT_EQ(comp(0).mKeyIndex, 1);
    EXPECT_EQ(logic->getSignalStr(), QStringLiteral("AUX2"));
    expectOneBlockWrite(0);
    EXPECT_EQ(leftBarEvents, 0);

    markQueue();
    // Index 24 means None: only key-on clears, while kind and index keep their last values.
    logic->setSignalIndex(24); // None
    EXPECT_EQ(comp(0).mKeyOn, 0);
    EXPECT_EQ(comp(0).mKeyKind, 3);
    EXPECT_EQ(comp(0).mKeyIndex, 1);
    EXPECT_EQ(logic->getSignalStr(), QStringLiteral("None"));
    EXPECT_EQ(logic->getSignalIndex(), 24);
    expectOneBlockWrite(0);

    // A kind that cannot be a source reads "None" even with key-in on.
    comp(0).mKeyOn = 1;
    comp(0).mKeyKind = 2;
    // Kind 2 is not a source, so the index reads 24 even with key-in on.
    EXPECT_EQ(logic->getSignalIndex(), 24);

    // Through the picker: it opens on the stored cell, a pick stores and closes it.
    comp(0) = CompressorModelVelkor();
    comp(0).mKeyOn = 1;
    comp(0).mKeyKind = 6;
    comp(0).mKeyIndex = 1;
    // For kind 6, index 1 the picker opens on cell 17. Picking cell 15 stores kind 1, index 15 and
    // closes the page, which shows as the QPointer turning null.
    QPointer<SignalChooseVelkorPage> picker = logic->clickSignalExtend(&host);
    spinEventLoop();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->mChooseIndex, 17);
    picker->chooseCell(15);
    spinEventLoop();
    EXPECT_FALSE(picker);
    EXPECT_EQ(comp(0).mKeyKind, 1);
    EXPECT_EQ(comp(0).mKeyIndex, 15);
}

TEST_F(CompressorLogic, MetersReadTheChannelsSlotAndThePresetName)
{
    auto &levels = velkorDataManger().mLevelModel.mCompressorLevelList;
    struct Row
    {
        int ch, slot;
        bool stereo;
    };
    // Each channel reads its own level slot: 16 reads 16, 26 reads 22, 25 reads 31 and 3 reads 3.
    // Only 16 and 25 are stereo.
    for (const Row &r : {Row{16, 16, true}, Row{26, 22, false}, Row{25, 31, true}, Row{3, 3, false}}) {
        velkorDataManger().mLevelModel.resetAllLevel();
        EditCompressorLogic *logic = bind<EditCompressorLogic>(r.ch);
        // Nothing received yet: empty level bars, no reduction.
        EXPECT_DOUBLE_EQ(logic->getKeyLevelPro(), 0);
        EXPECT_DOUBLE_EQ(logic->getCompressorGRLevelPro(), 0);
        // From these slot values, key, input and output are expected at the scaled levels of -12,
        // 24 and 12, with gain reduction at 0.875.
        levels[std::size_t(r.slot)] = {-24, -36, 0, 0xF4};
        EXPECT_DOUBLE_EQ(logic->getCompressorGRLevelPro(), 0.875) << r.ch;
        EXPECT_DOUBLE_EQ(logic->getKeyLevelPro(), DataMangerVelkor::calculateValueToLevelVelkor(-12)) << r.ch;
        EXPECT_DOUBLE_EQ(logic->getCompressorInputLevelPro(), DataMangerVelkor::calculateValueToLevelVelkor(24));
        EXPECT_DOUBLE_EQ(logic->getOutputLRLevelPro(), DataMangerVelkor::calculateValueToLevelVelkor(12));
        EXPECT_EQ(logic->isStereoMeter(), r.stereo);
    }

    EditCompressorLogic *logic = bind<EditCompressorLogic>(5);
    // For channel 5 the entry at row 1, column 5 is read. A valid index names that preset, while
    // 255 and count (one past the end) give an empty name.
    auto &row = velkorDataManger().mLibIndexList[1];
    const int count = int(velkorDataManger().mCompressorLibList.size());
    ASSERT_GT(count, 1);
    row[5] = 1;
    EXPECT_EQ(logic->getCurrentLibName(), velkorDataManger().mCompressorLibList.at(1).getNameStr());
    row[5] = 255;
    EXPECT_EQ(logic->getCurrentLibName(), QString());
    row[5] = count;
    EXPECT_EQ(logic->getCurrentLibName(), QString());
}
