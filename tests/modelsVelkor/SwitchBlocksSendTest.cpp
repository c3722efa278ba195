/*
 * Checks the frames sent when a channel byte of the mute, balance or DCA block is written with
 * sending asked for. LinkCaptureVelkor captures outgoing frames, and newFrames returns those sent
 * since its last call. sceneWrite builds the expected write frame from a module, a channel id, an
 * offset and a payload.
 */
#include "modelsVelkor/BalanceModelVelkor.h"
#include "modelsVelkor/DcaGroupVelkor.h"
#include "modelsVelkor/MuteVelkor.h"

#include "LinkCaptureVelkor.h"
#include "TestBytesVelkor.h"

#include <gtest/gtest.h>

namespace {
class SwitchBlocksSend : public LinkCaptureVelkor
{
protected:
    static QByteArray sceneWrite(int module, int srcIndex, int offset, const QByteArray &payload)
    {
        return writeFrame(22, 4, module, srcIndex, offset, payload);
    }
};
} // namespace

TEST_F(SwitchBlocksSend, MuteWriteSendsTheChannelByte)
{
    MuteVelkor mute;
    // The trailing true asks for a send; the frame carries module 0, id 5 and the new byte.
    mute.setValueByChId(5, 0, true);
    EXPECT_EQ(newFrames(), QList<QByteArray>{sceneWrite(0, 5, 0, bytesOf({0}))});

    // The frame carries the id given; the byte is the pair's shared one.
    mute.setValueByChId(25, 0, true);
    EXPECT_EQ(newFrames(), QList<QByteArray>{sceneWrite(0, 25, 0, bytesOf({0}))});

    // Without the flag nothing is sent. Id 39 has no mute byte, so it sends nothing even with the
    // flag.
    mute.setValueByChId(7, 0);
    mute.setValueByChId(39, 0, true);
    EXPECT_TRUE(newFrames().isEmpty());
}

TEST_F(SwitchBlocksSend, BalanceWriteSendsOnlyForChannelsWithABalance)
{
    BalanceModelVelkor balance;
    // Id 22 has no balance byte, so there is no frame and no stored value.
    balance.setValueByChId(22, 70, true);
    EXPECT_TRUE(newFrames().isEmpty());
    EXPECT_EQ(balance.getBalanceState(22), 0);

    balance.setValueByChId(3, 70, true);
    EXPECT_EQ(newFrames(), QList<QByteArray>{sceneWrite(3, 3, 0, bytesOf({70}))});
}

TEST_F(SwitchBlocksSend, ClearingADcaGroupSendsItZeroed)
{
    DcaGroupVelkor dca;
    dca.refreshAllData(QByteArray(32, '\x01'));
    // Clearing zeroes all 32 bytes and sends the whole image, with the clearData argument in the
    // frame's offset slot.
    dca.clearData(2);
    EXPECT_EQ(dca.getAllData(), QByteArray(32, '\0'));
    EXPECT_EQ(newFrames(), QList<QByteArray>{sceneWrite(12, 0, 2, QByteArray(32, '\0'))});
}
