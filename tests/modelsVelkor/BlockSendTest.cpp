// Setters with isSend write exactly the module they changed, as the frame the mixer expects.
#include "modelsVelkor/BlePlayerModelVelkor.h"
#include "modelsVelkor/MusicPlayerModelVelkor.h"
#include "modelsVelkor/SignalGeneratorModelVelkor.h"
#include "modelsVelkor/SystemModelVelkor.h"
#include "utilsVelkor/ParseErrorVelkor.h"

#include "BytesVelkor.h"
#include "LinkCaptureVelkor.h"

using BlockSend = LinkCaptureVelkor;

TEST_F(BlockSend, SystemModule)
{
    SystemModelVelkor m;
    // Without isSend the value is stored but no frame goes out.
    m.setSystemDataByModule(29, bytesOf({0}));
    EXPECT_TRUE(newFrames().isEmpty()) << "no isSend, no frame";
    EXPECT_EQ(m.getValue(29), 0);

    m.setSystemDataByModule(29, bytesOf({0}), true);
    // Each frame carries device id 22, block 5 and the module number. BaudRate is module 42 and
    // two bytes wide, so {3, 0, 9} goes out as {3, 0}.
    m.setSystemDataByModule(SystemModelVelkor::BaudRate, bytesOf({3, 0, 9}), true);
    m.setSystemDataByModule(50, bytesOf({1}), true);
    // An empty payload for Brightness sends nothing, which is why only three frames are expected.
    m.setSystemDataByModule(SystemModelVelkor::Brightness, QByteArray(), true);
    EXPECT_EQ(newFrames(), (QList<QByteArray>{
                               writeFrame(22, 5, 29, 0, 0, bytesOf({0})),
                               writeFrame(22, 5, 42, 0, 0, bytesOf({3, 0})),
                               writeFrame(22, 5, 50, 0, 0, QByteArray()), // unknown module: empty write
                           }));
    EXPECT_THROW(m.setSystemDataByModule(SystemModelVelkor::LockCode, bytesOf({1}), true), ParseErrorVelkor);
    EXPECT_TRUE(newFrames().isEmpty());
}

TEST_F(BlockSend, UsbCommandsCarryTheHeldByte)
{
    MusicPlayerModelVelkor m;
    QByteArray block = QByteArray(151, 0);
    // Byte 2 holds Next, which is module 2 of block 1, and is set to 6 here.
    block[2] = char(6);
    m.refreshAllData(block);
    // A Next command sends the held byte 6, not the 0 passed in, and does not store anything.
    m.setSystemDataByModule(MusicPlayerModelVelkor::Next, bytesOf({0}), true);
    // PlayState both stores its byte, so byte 0 becomes 1, and sends it.
    m.setSystemDataByModule(MusicPlayerModelVelkor::PlayState, bytesOf({1}), true);
    m.setSystemDataByModule(MusicPlayerModelVelkor::Volume, QByteArray(), true);
    block[0] = char(1);
    EXPECT_EQ(m.getAllData(), block) << "the command stored nothing";
    EXPECT_EQ(newFrames(), (QList<QByteArray>{
                               writeFrame(22, 1, 2, 0, 0, bytesOf({6})),
                               writeFrame(22, 1, 0, 0, 0, bytesOf({1})),
                           }));
}

TEST_F(BlockSend, BluetoothAndSignalGenerator)
{
    // The frames below carry device id 23, which is read when each frame is built.
    velkorDataManger().mDeviceId = 23;
    BlePlayerModelVelkor ble;
    ble.setSystemDataByModule(BlePlayerModelVelkor::Connection, bytesOf({0}), true);
    SignalGeneratorModelVelkor gen;
    gen.setSystemDataByModule(SignalGeneratorModelVelkor::Frequency, bytesOf({0xE8, 0x03}), true);
    // Index 6 writes module 4 as two little-endian bytes with bit 6 set (0x0040). Index 12 adds no
    // frame.
    gen.setDistributionByIndex(6);
    gen.setDistributionByIndex(12);
    EXPECT_EQ(newFrames(), (QList<QByteArray>{
                               writeFrame(23, 2, 3, 0, 0, bytesOf({0})),
                               writeFrame(23, 3, 3, 0, 0, bytesOf({0xE8, 0x03})),
                               writeFrame(23, 3, 4, 0, 0, bytesOf({0x40, 0x00})),
                           }));
}

TEST_F(BlockSend, SystemBlockFollowsTheHeldModelByte)
{
    SystemModelVelkor m;
    QByteArray conference = patternBytes(192);
    velkorDataManger().mDeviceId = 23;
    // With device id 23 the block is 192 bytes long and round-trips whole.
    m.refreshAllData(conference);
    EXPECT_EQ(m.getAllData(), conference);
    velkorDataManger().mDeviceId = 22;
    // The layout length follows the device id held when getAllData runs: under 22 the same block
    // serialises as its first 191 bytes.
    EXPECT_EQ(m.getAllData(), conference.left(191));
    // 190 bytes is shorter than either layout, so parsing throws.
    EXPECT_THROW(m.refreshAllData(QByteArray(190, 0)), ParseErrorVelkor);
}

TEST_F(BlockSend, MuteGroupSwitchOfTheHeldBlockMutesItsMembers)
{
    DataMangerVelkor &state = velkorDataManger();
    // Copies of the shared images let the end of this test put the shared state back for later
    // tests.
    const QByteArray mutes = state.mMuteModel.getAllData();
    const QByteArray group = state.mMuteGroupList[1].getAllData();
    const QByteArray system = state.mSystemModel.getAllData();

    state.mMuteGroupList[1].setValueByChId(3, 1);
    state.mMuteModel.setValueByChId(3, 0);
    state.mMuteModel.setValueByChId(4, 0);
    // MuteGroup1 + 1 is module 13. Switching it on in the held system model mutes channel 3, the
    // group's member, and leaves channel 4 alone.
    state.mSystemModel.setSystemDataByModule(SystemModelVelkor::MuteGroup1 + 1, bytesOf({1}), true);
    EXPECT_EQ(state.mMuteModel.getMuteState(3), 1);
    EXPECT_EQ(state.mMuteModel.getMuteState(4), 0);
    EXPECT_EQ(newFrames(), QList<QByteArray>{writeFrame(22, 5, 13, 0, 0, bytesOf({1}))});

    SystemModelVelkor copy;
    copy.setSystemDataByModule(SystemModelVelkor::MuteGroup1 + 1, bytesOf({0}));
    EXPECT_EQ(state.mMuteModel.getMuteState(3), 1) << "a block that is not the held one mutes nothing";
    // Switching the group off in the held model unmutes its members even without isSend.
    state.mSystemModel.setSystemDataByModule(SystemModelVelkor::MuteGroup1 + 1, bytesOf({0}));
    EXPECT_EQ(state.mMuteModel.getMuteState(3), 0);

    state.mMuteModel.refreshAllData(mutes);
    state.mMuteGroupList[1].refreshAllData(group);
    state.mSystemModel.refreshAllData(system);
}
