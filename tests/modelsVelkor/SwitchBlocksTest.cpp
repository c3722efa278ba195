/*
 * Checks the byte layout of four channel-switch blocks: mute, balance, mute group and DCA. They
 * share a leading head byte and a common channel map, and differ in the ids they add. The map
 * functions give each block's table from channel id to byte, and the Access structs wrap each
 * block's getter so one typed suite runs over all four. Images from distinctImage hold 100 + i at
 * byte i, so a read value names the byte it came from, and a write must change exactly that byte.
 */
#include "modelsVelkor/BalanceModelVelkor.h"
#include "modelsVelkor/DcaGroupVelkor.h"
#include "modelsVelkor/MuteGroupVelkor.h"
#include "modelsVelkor/MuteVelkor.h"
#include "utilsVelkor/ParseErrorVelkor.h"

#include <gtest/gtest.h>

#include <map>

namespace {
// Block byte of each channel id, written out from the byte layout table of the four blocks
// (ids not listed have no byte in that block).
std::map<int, int> commonBytes()
{
    // Ids 0 to 15 take bytes 1 to 16, after the head byte. Ids 16 to 21 pair up on bytes 17 to 19
    // (16 and 17 on 17, 20 and 21 on 19), and ids 26 to 31 take bytes 20 to 25.
    std::map<int, int> m;
    for (int ch = 0; ch < 16; ++ch)
        m[ch] = 1 + ch;
    for (int ch = 16; ch < 22; ++ch)
        m[ch] = 17 + (ch - 16) / 2;
    for (int ch = 26; ch < 32; ++ch)
        m[ch] = 20 + (ch - 26);
    return m;
}

std::map<int, int> muteBytes()
{
    auto m = commonBytes();
    // Ids 24 and 25 share byte 28. Id 38 on byte 35 is the last byte of the 36-byte mute block.
    m.insert({{32, 26}, {33, 27}, {24, 28}, {25, 28}, {22, 29}, {23, 30}, {34, 31}, {35, 32}, {36, 33}, {37, 34}, {38, 35}});
    return m;
}

std::map<int, int> balanceBytes()
{
    auto m = commonBytes();
    // The balance block's only addition is the 24/25 pair on byte 27.
    m.insert({{24, 27}, {25, 27}});
    return m;
}

std::map<int, int> muteGroupBytes()
{
    auto m = commonBytes();
    m.insert({{32, 26}, {33, 27}, {24, 28}, {25, 28}, {22, 29}, {23, 30}});
    return m;
}

std::map<int, int> dcaBytes()
{
    auto m = commonBytes();
    // DCA adds ids 22 and 23. Byte 26 holds no channel and is kept as mSpare26.
    m.insert({{22, 28}, {23, 29}});
    return m;
}

// These adapters give the typed tests one name for each block's map and getter.
struct MuteAccess
{
    using Block = MuteVelkor;
    static std::map<int, int> bytes() { return muteBytes(); }
    static int get(const Block &b, int ch) { return b.getMuteState(ch); }
};
struct BalanceAccess
{
    using Block = BalanceModelVelkor;
    static std::map<int, int> bytes() { return balanceBytes(); }
    static int get(const Block &b, int ch) { return b.getBalanceState(ch); }
};
struct MuteGroupAccess
{
    using Block = MuteGroupVelkor;
    static std::map<int, int> bytes() { return muteGroupBytes(); }
    static int get(const Block &b, int ch) { return b.getMuteGroupState(ch); }
};
struct DcaAccess
{
    using Block = DcaGroupVelkor;
    static std::map<int, int> bytes() { return dcaBytes(); }
    static int get(const Block &b, int ch) { return b.getDcaGroupState(ch); }
};

template <class T>
class SwitchBlocks : public ::testing::Test
{
};
using SwitchTypes = ::testing::Types<MuteAccess, BalanceAccess, MuteGroupAccess, DcaAccess>;
TYPED_TEST_SUITE(SwitchBlocks, SwitchTypes);

QByteArray distinctImage(int n)
{
    QByteArray out;
    for (int i = 0; i < n; ++i)
        out.append(char(100 + i));
    return out;
}
} // namespace

TYPED_TEST(SwitchBlocks, EveryChannelIdReadsAndWritesItsOwnByte)
{
    using Block = typename TypeParam::Block;
    const auto expected = TypeParam::bytes();
    const QByteArray image = distinctImage(Block::DATA_LENGHT);
    // The ids sit at each range edge, plus -1, 39 and 255, which no block maps.
    for (int ch : {-1, 0, 1, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 31, 32, 33, 34, 35, 38, 39, 255}) {
        Block block;
        block.refreshAllData(image);
        const auto it = expected.find(ch);
        if (it == expected.end()) {
            // Unmapped ids read 0, and a write to one leaves the image unchanged.
            EXPECT_EQ(TypeParam::get(block, ch), 0) << "id " << ch;
            block.setValueByChId(ch, 7);
            EXPECT_EQ(block.getAllData(), image) << "id " << ch;
            continue;
        }
        EXPECT_EQ(TypeParam::get(block, ch), 100 + it->second) << "id " << ch;
        block.setValueByChId(ch, 7);
        QByteArray want = image;
        // Only the mapped byte may change; for a paired id it is also the byte its partner reads.
        want[it->second] = 7;
        EXPECT_EQ(block.getAllData(), want) << "id " << ch;
        EXPECT_EQ(TypeParam::get(block, ch), 7) << "id " << ch;
    }
}

TYPED_TEST(SwitchBlocks, RoundTripKeepsLeadingAndSpareBytesShortIsRejected)
{
    using Block = typename TypeParam::Block;
    const QByteArray image = distinctImage(Block::DATA_LENGHT);
    Block block;
    // The three bytes beyond the block length are ignored on read and not written back.
    block.refreshAllData(image + QByteArray(3, '\x01'));
    EXPECT_EQ(block.getAllData(), image);
    // mHead is byte 0, which distinctImage sets to 100.
    EXPECT_EQ(block.mHead, 100);

    Block fresh;
    const QByteArray before = fresh.getAllData();
    EXPECT_EQ(before.size(), Block::DATA_LENGHT);
    // An image one byte short throws ParseErrorVelkor, and the fresh image stays as it was.
    EXPECT_THROW(fresh.refreshAllData(image.left(Block::DATA_LENGHT - 1)), ParseErrorVelkor);
    EXPECT_EQ(fresh.getAllData(), before);
}

TEST(SwitchBlocks, FreshImages)
{
    EXPECT_EQ(MuteVelkor().getAllData(), QByteArray(36, '\x01'));
    // Balance starts with a zero head and 50 in each of its 28 channel bytes.
    EXPECT_EQ(BalanceModelVelkor().getAllData(), QByteArray(1, '\0') + QByteArray(28, char(50)));
    EXPECT_EQ(MuteGroupVelkor().getAllData(), QByteArray(31, '\0'));
    EXPECT_EQ(DcaGroupVelkor().getAllData(), QByteArray(32, '\0'));
    MuteVelkor mute;
    // Every id from 0 to 38 has a mute byte, so each reads 1 in a fresh block.
    for (int ch = 0; ch <= 38; ++ch)
        EXPECT_EQ(mute.getMuteState(ch), 1) << ch;
}

TEST(SwitchBlocks, PairsShareOneByte)
{
    MuteVelkor mute;
    // Writing 17 changes the byte 16 reads, and writing 25 changes the byte 24 reads, byte 28.
    mute.setValueByChId(17, 0);
    EXPECT_EQ(mute.getMuteState(16), 0);
    mute.setValueByChId(25, 0);
    EXPECT_EQ(mute.getMuteState(24), 0);
    EXPECT_EQ(mute.getAllData().at(28), 0);
}

TEST(SwitchBlocks, KindsABlockDoesNotHold)
{
    BalanceModelVelkor balance;
    // Ids 22 and 32 have no balance byte, so the write is dropped and both read 0.
    balance.setValueByChId(22, 70);
    EXPECT_EQ(balance.getBalanceState(22), 0);
    EXPECT_EQ(balance.getBalanceState(32), 0);
    EXPECT_EQ(balance.getAllData(), BalanceModelVelkor().getAllData());

    DcaGroupVelkor dca;
    // Id 24 has no DCA byte, so the write leaves the zero image.
    dca.setValueByChId(24, 1);
    EXPECT_EQ(dca.getAllData(), QByteArray(32, '\0'));
    QByteArray image(32, '\0');
    // Byte 26 is parsed into mSpare26, but no channel id reads it, so id 32 still reads 0.
    image[26] = 1;
    dca.refreshAllData(image);
    EXPECT_EQ(dca.getDcaGroupState(32), 0);
    EXPECT_EQ(dca.mSpare26, 1);
}
