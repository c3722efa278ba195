/*
 * Drives MessagePack's builders against the link's send queue and checks each frame: three head
 * bytes, the device id, eight header bytes, a little-endian 16-bit length, the payload, an xor of
 * all preceding bytes and a closing 0xAA. Static helpers are checked for the length limit and for
 * masking the lock code in log dumps.
 */
#include "velkorManger/DataMangerVelkor.h"
#include "velkorManger/MessagePack.h"
#include "velkorManger/SocketVelkorManger.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
QByteArray hex(const char *text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

// Builds requests on a link without a socket and returns what each one queued.
class MessagePackTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        link().setSendIntervalMs(3600 * 1000);
        link().beginLinkOn(nullptr);
        // With one frame in flight, later requests stay in sendQueue(), where lastQueued() reads
        // them.
        link().checkMessageAndSend();  // the system-block read goes in flight
        data().mDeviceId = 23;
    }
    // Closes the link and puts back the normal send interval and device 23 for the next test.
    void TearDown() override
    {
        link().closeVlkSocket(QString(), false);
        link().setSendIntervalMs(SocketVelkorManger::kSendIntervalMs);
        data().mDeviceId = 23;
    }
    static SocketVelkorManger &link() { return SocketVelkorManger::instance(); }
    static DataMangerVelkor &data() { return velkorDataManger(); }
    static MessagePack &pack() { return velkorDataManger().mMessagePack; }

    // The size check fails the test if the request queued no frame or more than one.
    QByteArray lastQueued(const std::function<void()> &request)
    {
        const auto before = link().sendQueue().size();
        request();
        EXPECT_EQ(link().sendQueue().size(), before + 1);
        return link().sendQueue().last();
    }
};
} // namespace

TEST_F(MessagePackTest, ExampleFramesFromTheProtocol)
{
    // Worked checksum: 5A^5A^5A^17^A0^05^FF gives 17; the zero bytes leave it unchanged.
    EXPECT_EQ(lastQueued([] { pack().getSystemModeVlklData(); }), hex("5A5A5A17A005FF00000000000000 17AA"));

    data().mDeviceId = 22;
    // The two A9 bytes cancel, so a heartbeat's checksum is 5A xor the device id: 4C for 22, 4D
    // for 23.
    EXPECT_EQ(pack().sendHeartbeat(), hex("5A5A5A16A9A900000000000000004CAA"));
    data().mDeviceId = 23;
    EXPECT_EQ(pack().sendHeartbeat(), hex("5A5A5A17A9A900000000000000004DAA"));

    data().mDeviceId = 22;
    // The first argument lands in byte 8, the module in byte 6 and the third argument in byte 11.
    EXPECT_EQ(lastQueued([] { pack().sendSceneData(3, 2, 0, QByteArray(1, char(80))); }),
              hex("5A5A5A16A10402000300000001005 0B9AA"));
}

TEST_F(MessagePackTest, EveryReadRequest)
{
    struct Row
    {
        const char *name;
        std::function<void()> request;
        int dataType;
        int module;
    };
    const std::vector<Row> rows = {
        {"system", [] { pack().getSystemModeVlklData(); }, 5, 255},
        {"usb", [] { pack().getMusicPlayModelData(); }, 1, 255},
        {"ble", [] { pack().getBlePlayModelData(); }, 2, 255},
        {"signal", [] { pack().getSignaGeneratorModelData(); }, 3, 255},
        {"effect lib", [] { pack().getVlkEffectLibModelData(); }, 16, 5},
        {"eq lib", [] { pack().getEqLibModelData(); }, 17, 5},
        {"comp lib", [] { pack().getCompressorLibModelData(); }, 18, 5},
        {"gate lib", [] { pack().getNoiseGateLibModelData(); }, 19, 5},
        {"geq lib", [] { pack().getGeqLibModelData(); }, 20, 5},
        {"scenes", [] { pack().getScenesInfoModelData(); }, 6, 255},
        {"state", [] { pack().getVlkScenesModelData(); }, 4, 255},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QByteArray f = lastQueued(row.request);
        // A read has no payload: 14 header bytes with offset and length zero, the checksum and the
        // end byte.
        ASSERT_EQ(f.size(), 16);
        QByteArray header = hex("5A5A5A17A0");
        header += char(row.dataType);
        header += char(row.module);
        header += QByteArray(7, '\0');
        EXPECT_EQ(f.left(14), header);
        EXPECT_EQ(quint8(f.at(14)), MessagePack::xorOf(f.constData(), 14));
        EXPECT_EQ(quint8(f.at(15)), 0xAA);
    }
}

TEST_F(MessagePackTest, EveryWriteRequest)
{
    const QByteArray p = hex("0102");
    struct Row
    {
        const char *name;
        std::function<void()> request;
        const char *header;  // bytes 4..11
    };
    const std::vector<Row> rows = {
        {"scene", [&] { pack().sendSceneData(7, 13, 7, p); }, "A1 04 0D 00 07 00 00 07"},
        {"system", [&] { pack().sendVlkSystemData(29, p); }, "A1 05 1D 00 00 00 00 00"},
        {"usb", [&] { pack().sendMusicPlayData(2, p); }, "A1 01 02 00 00 00 00 00"},
        {"ble", [&] { pack().sendBlePlayData(3, p); }, "A1 02 03 00 00 00 00 00"},
        {"signal", [&] { pack().sendSignaGeneratorData(4, p); }, "A1 03 04 00 00 00 00 00"},
        {"scene op", [&] { pack().setScenesInfoOperationData(2, p); }, "A1 07 02 00 00 00 00 00"},
        {"copy", [&] { pack().sendCopyData(p, 4); }, "A1 08 00 00 00 00 00 04"},
        {"effect", [&] { pack().sendEffectData(0, p, 1); }, "A1 10 00 00 00 00 00 01"},
        {"eq", [&] { pack().sendEqLibData(1, p, 9); }, "A1 11 01 00 00 00 00 09"},
        {"comp", [&] { pack().sendCompressorLibData(2, p); }, "A1 12 02 00 00 00 00 00"},
        {"gate", [&] { pack().sendNoiseGateLibData(3, p); }, "A1 13 03 00 00 00 00 00"},
        {"geq", [&] { pack().sendGeqLibData(6, p); }, "A1 14 06 00 00 00 00 00"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QByteArray f = lastQueued(row.request);
        // Two payload bytes give an 18-byte frame whose length field is 02 00, low byte first.
        ASSERT_EQ(f.size(), 18);
        EXPECT_EQ(f.mid(4, 8), hex(row.header));
        EXPECT_EQ(f.mid(12, 2), hex("0200"));
        EXPECT_EQ(f.mid(14, 2), p);
        EXPECT_EQ(quint8(f.at(16)), MessagePack::xorOf(f.constData(), 16));
        EXPECT_EQ(quint8(f.at(17)), 0xAA);
    }
}

// Without a payload each builder reads the addressed module's current bytes from the model, so the
// length follows the model: one byte for system module 27, two for signal-generator module 3.
TEST_F(MessagePackTest, WritesWithoutAPayloadTakeItFromTheModel)
{
    data().mSystemModel.setSystemDataByModule(27, QByteArray(1, char(0x33)));
    EXPECT_EQ(lastQueued([] { pack().sendVlkSystemData(27); }).mid(12, 3), hex("010033"));
    data().mMusicPlayerModel.setSystemDataByModule(5, QByteArray(1, char(42)));
    EXPECT_EQ(lastQueued([] { pack().sendMusicPlayData(5); }).mid(12, 3), hex("01002A"));
    data().mBlePlayerModel.setSystemDataByModule(3, QByteArray(1, char(1)));
    EXPECT_EQ(lastQueued([] { pack().sendBlePlayData(3); }).mid(12, 3), hex("010001"));
    data().mSignalGeneratorModel.setSystemDataByModule(3, hex("E803"));
    EXPECT_EQ(lastQueued([] { pack().sendSignaGeneratorData(3); }).mid(12, 4), hex("0200E803"));

    InfoSceneModel record;
    record.setName(QStringLiteral("Show"));
    const QByteArray file = hex("0102030405");
    // For scene operation 5 the payload is the 56-byte record followed by the file, which
    // therefore starts at byte 70.
    const QByteArray import = lastQueued([&] { pack().setScenesInfoOperationData(5, {}, &record, &file); });
    EXPECT_EQ(import.mid(14, 56), record.getAllData());
    EXPECT_EQ(import.mid(70, 5), file);
    // A record without a file gives length 0x38, the record's 56 bytes.
    EXPECT_EQ(lastQueued([&] { pack().setScenesInfoOperationData(4, {}, &record); }).mid(12, 2), hex("3800"));
    // Operation 1 sends only the first byte of the payload given: length 1, byte 03.
    EXPECT_EQ(lastQueued([] { pack().setScenesInfoOperationData(1, hex("0307")); }).mid(12, 3), hex("010003"));

    EqLibModel entry;
    entry.mId = 9;
    // Given an entry, the builder sends its 56 bytes and byte 11 stays 0, unlike the call with an
    // explicit 9.
    const QByteArray lib = lastQueued([&] { pack().sendEqLibData(3, entry); });
    EXPECT_EQ(lib.mid(4, 8), hex("A1 11 03 00 00 00 00 00"));
    EXPECT_EQ(lib.mid(14, 56), entry.getAllData());
}

TEST_F(MessagePackTest, LengthFieldAndLowBytes)
{
    // Device 0x116 and module 300 keep only their low bytes, 0x16 and 0x2C, and -1 becomes 0xFF;
    // 300 payload bytes give length 2C 01 and 316 bytes in all.
    const QByteArray f = MessagePack::buildFrame(0x116, 0xA1, 4, 300, 2, -1, QByteArray(300, char(7)));
    ASSERT_EQ(f.size(), 316);
    EXPECT_EQ(f.mid(12, 2), hex("2C01"));
    EXPECT_EQ(quint8(f.at(3)), 0x16);
    EXPECT_EQ(quint8(f.at(6)), 300 & 0xFF);
    EXPECT_EQ(quint8(f.at(11)), 0xFF);
    // The length field has 16 bits: 65535 fits and gives 65551 bytes with header and trailer,
    // while 65536 yields an empty frame.
    EXPECT_TRUE(MessagePack::buildFrame(22, 0xA1, 4, 0, 0, 0, QByteArray(65536, 0)).isEmpty());
    EXPECT_EQ(MessagePack::buildFrame(22, 0xA1, 4, 0, 0, 0, QByteArray(65535, 0)).size(), 65551);
}

TEST_F(MessagePackTest, OversizedPayloadIsNeverQueued)
{
    const auto before = link().sendQueue().size();
    // A 70000-byte payload cannot be framed, so the queue keeps its size.
    pack().sendCopyData(QByteArray(70000, 0), 0);
    EXPECT_EQ(link().sendQueue().size(), before);
}

TEST_F(MessagePackTest, ModelByteIsReadAtBuildTimeAndPayloadIsCopied)
{
    QByteArray payload = hex("AABB");
    const QByteArray first = lastQueued([&] { pack().sendVlkSystemData(1, payload); });
    // Changing the caller's array after queuing leaves the queued payload as it was.
    payload[0] = 0;
    EXPECT_EQ(link().sendQueue().last().mid(14, 2), hex("AABB"));
    data().mDeviceId = 22;
    // The device id is read as each frame is built: the first frame keeps 23 after the switch to
    // 22.
    const QByteArray second = lastQueued([&] { pack().sendVlkSystemData(2, payload); });
    EXPECT_EQ(quint8(first.at(3)), 23);
    EXPECT_EQ(quint8(second.at(3)), 22);
    EXPECT_EQ(pack().deviceId(), 22);
}

TEST(MessagePackLog, LockCodeIsMaskedInDumps)
{
    const QByteArray code("4321");
    // Four bytes written to system module 40 appear as stars in the frame dump.
    const QByteArray single = MessagePack::buildFrame(22, 0xA1, 5, 40, 0, 0, code);
    const QString dump = MessagePack::frameToLogHex(single);
    EXPECT_FALSE(dump.contains(QStringLiteral("34 33 32 31")));
    EXPECT_TRUE(dump.contains(QStringLiteral("** ** ** **")));

    // The same bytes at position 183 of a whole 191-byte system block are masked too, exactly four
    // of them.
    QByteArray block(191, '\0');
    block.replace(183, 4, code);
    const QString blockDump = MessagePack::frameToLogHex(MessagePack::buildFrame(22, 0xA0, 5, 255, 0, 0, block));
    EXPECT_FALSE(blockDump.contains(QStringLiteral("34 33 32 31")));
    EXPECT_EQ(MessagePack::payloadToLogHex(5, 255, block).count(QStringLiteral("**")), 4);
    // Other data types are dumped as they are.
    EXPECT_EQ(MessagePack::payloadToLogHex(4, 255, block).count(QStringLiteral("**")), 0);
}
