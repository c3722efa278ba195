#include "modelsVelkor/BalanceModelVelkor.h"
#include "modelsVelkor/DcaGroupVelkor.h"
#include "modelsVelkor/MuteVelkor.h"
#include "velkorManger/DataMangerVelkor.h"
#include "velkorManger/SocketVelkorManger.h"

#include "TestBytesVelkor.h"

#include <gtest/gtest.h>

namespace {
// A data-type-4 write frame built here by hand, so the blocks' sends are checked against the
// frame format rather than against the frame builder.
QByteArray writeFrame(int module, int srcIndex, int offset, const QByteArray &payload)
{
    QByteArray f = bytesOf({0x5A, 0x5A, 0x5A, 23, 0xA1, 4, module, 0, srcIndex, 0, 0, offset,
                            int(payload.size() & 0xFF), int(payload.size() >> 8)});
    f += payload;
    char check = 0;
    for (char c : f)
        check ^= c;
    f.append(check);
    f.append(char(0xAA));
    return f;
}

// Requests queue behind a system-block read held in flight, on a link without a socket.
class SwitchBlocksSend : public ::testing::Test
{
protected:
    void SetUp() override
    {
        link().setSendIntervalMs(3600 * 1000);
        link().beginLinkOn(nullptr);
        link().checkMessageAndSend();
        velkorDataManger().mDeviceId = 23;
        mBefore = link().sendQueue().size();
    }
    void TearDown() override
    {
        link().closeVlkSocket(QString(), false);
        link().setSendIntervalMs(SocketVelkorManger::kSendIntervalMs);
    }
    static SocketVelkorManger &link() { return SocketVelkorManger::instance(); }
    qsizetype queued() const { return link().sendQueue().size() - mBefore; }

    qsizetype mBefore = 0;
};
} // namespace

TEST_F(SwitchBlocksSend, MuteWriteSendsTheChannelByte)
{
    MuteVelkor mute;
    mute.setValueByChId(5, 0, true);
    ASSERT_EQ(queued(), 1);
    EXPECT_EQ(link().sendQueue().last(), writeFrame(0, 5, 0, bytesOf({0})));

    // The frame carries the id given, the byte is the pair's shared one.
    mute.setValueByChId(25, 0, true);
    ASSERT_EQ(queued(), 2);
    EXPECT_EQ(link().sendQueue().last(), writeFrame(0, 25, 0, bytesOf({0})));

    mute.setValueByChId(7, 0);
    mute.setValueByChId(39, 0, true);
    EXPECT_EQ(queued(), 2);
}

TEST_F(SwitchBlocksSend, BalanceWriteSendsOnlyForChannelsWithABalance)
{
    BalanceModelVelkor balance;
    balance.setValueByChId(22, 70, true);
    EXPECT_EQ(queued(), 0);
    EXPECT_EQ(balance.getBalanceState(22), 0);

    balance.setValueByChId(3, 70, true);
    ASSERT_EQ(queued(), 1);
    EXPECT_EQ(link().sendQueue().last(), writeFrame(3, 3, 0, bytesOf({70})));
}

TEST_F(SwitchBlocksSend, ClearingADcaGroupSendsItZeroed)
{
    DcaGroupVelkor dca;
    dca.refreshAllData(QByteArray(32, '\x01'));
    dca.clearData(2);
    EXPECT_EQ(dca.getAllData(), QByteArray(32, '\0'));
    ASSERT_EQ(queued(), 1);
    EXPECT_EQ(link().sendQueue().last(), writeFrame(12, 0, 2, QByteArray(32, '\0')));
}
