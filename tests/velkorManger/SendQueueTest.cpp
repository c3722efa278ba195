// The send queue and the receive path on a link without a socket: frames are fed by hand and the
// send timer is ticked by hand.
#include "LinkHarness.h"
#include "MixerEmulator.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "utilsVelkor/LogUtils16.h"
#include "velkorManger/DataMangerVelkor.h"
#include "velkorManger/SocketVelkorManger.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {
DataMangerVelkor &data() { return velkorDataManger(); }
MessagePack &pack() { return velkorDataManger().mMessagePack; }
SocketVelkorManger &link() { return SocketVelkorManger::instance(); }

// Header bytes 4..11 of a frame, for comparing queue contents.
QByteArray addr(const QByteArray &frame) { return frame.mid(4, 8); }

class SendQueue : public ::testing::Test
{
protected:
    LinkHarness h;
    QBuffer wire;  // what the link writes

    void SetUp() override
    {
        wire.open(QIODevice::WriteOnly);
        link().setSendIntervalMs(3600 * 1000);  // ticks by hand only
        link().beginLinkOn(&wire);
        tick();  // the system-block read is now in flight
    }
    void tick() { link().checkMessageAndSend(); }
    // The mixer's answer to a frame: same header, any payload.
    void answer(const QByteArray &frame, const QByteArray &payload = {})
    {
        const auto *b = reinterpret_cast<const quint8 *>(frame.constData());
        link().onData16(MixerEmulator::encode(22, b[4], b[5], b[6], b[8], b[11], payload, b[7], b[9], b[10]));
    }
    QList<QByteArray> queue() const { return link().sendQueue(); }
    // A write of a system module with one byte, queued through the frame builder.
    static void sys(int module, int value) { pack().sendVlkSystemData(module, QByteArray(1, char(value))); }
};
} // namespace

TEST_F(SendQueue, NewerWriteForTheBlockInFlightQueuesBehindItAndThenReplacesInPlace)
{
    // Head: system read in flight. A, then A' and A'' for one block.
    ASSERT_TRUE(link().isHeadInFlight());
    sys(27, 1);
    ASSERT_EQ(queue().size(), 2);
    sys(27, 2);
    ASSERT_EQ(queue().size(), 2);
    EXPECT_EQ(queue()[1].at(14), char(2));
    sys(28, 1);
    sys(29, 1);
    sys(28, 9);  // [head, 27, 28', 29]
    ASSERT_EQ(queue().size(), 4);
    EXPECT_EQ(queue()[2].at(6), char(28));
    EXPECT_EQ(queue()[2].at(14), char(9));
    EXPECT_EQ(queue()[3].at(6), char(29));
    sys(30, 0);  // matches nothing: appended
    EXPECT_EQ(queue().last().at(6), char(30));
}

TEST_F(SendQueue, TheHeadIsNeverReplaced)
{
    answer(queue()[0], QByteArray(191, '\0'));  // system read answered: the chain follows
    while (!queue().isEmpty()) {
        tick();
        answer(queue()[0]);
    }
    sys(27, 1);
    tick();
    ASSERT_TRUE(link().isHeadInFlight());
    sys(27, 2);  // same block as the frame in flight
    ASSERT_EQ(queue().size(), 2);
    EXPECT_EQ(queue()[0].at(14), char(1));
    EXPECT_EQ(queue()[1].at(14), char(2));
}

TEST_F(SendQueue, OnlyStateWritesAreMerged)
{
    struct Row
    {
        const char *name;
        std::function<void()> send;
        bool merges;
    };
    const QByteArray p(1, 1);
    const std::vector<Row> rows = {
        {"read", [] { pack().getVlkScenesModelData(); }, false},
        {"state write", [&] { pack().sendSceneData(3, 2, 0, p); }, true},
        {"system write", [&] { pack().sendVlkSystemData(5, p); }, true},
        {"usb volume", [&] { pack().sendMusicPlayData(5, p); }, true},
        {"usb next track", [&] { pack().sendMusicPlayData(2, p); }, false},
        {"ble", [&] { pack().sendBlePlayData(0, p); }, true},
        {"ble previous", [&] { pack().sendBlePlayData(1, p); }, false},
        {"ble next", [&] { pack().sendBlePlayData(2, p); }, false},
        {"ble volume", [&] { pack().sendBlePlayData(3, p); }, true},
        {"signal generator", [&] { pack().sendSignaGeneratorData(2, p); }, true},
        {"scene operation", [&] { pack().setScenesInfoOperationData(1, p); }, false},
        {"channel copy", [&] { pack().sendCopyData(p, 2); }, false},
        {"effect library", [&] { pack().sendEffectData(1, p, 0); }, false},
        {"geq library", [&] { pack().sendGeqLibData(1, p, 3); }, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const auto before = queue().size();
        row.send();
        row.send();
        EXPECT_EQ(queue().size(), before + (row.merges ? 1 : 2));
    }
}

TEST_F(SendQueue, AReadAndAWriteOfOneAddressAreBothSent)
{
    pack().getVlkScenesModelData();                              // A0/4/255
    pack().sendSceneData(0, 255, 0, QByteArray(9118, '\0'));     // A1/4/255, same address
    pack().getVlkScenesModelData();
    ASSERT_EQ(queue().size(), 4);
    EXPECT_EQ(quint8(queue()[1].at(4)), 0xA0);
    EXPECT_EQ(quint8(queue()[2].at(4)), 0xA1);
    EXPECT_EQ(quint8(queue()[3].at(4)), 0xA0);
}

TEST_F(SendQueue, AWriteNeverOvertakesASceneRecall)
{
    pack().sendSceneData(3, 2, 0, QByteArray(1, 10));
    pack().setScenesInfoOperationData(1, QByteArray(1, 0));  // recall
    pack().sendSceneData(3, 2, 0, QByteArray(1, 20));        // the user moves the fader after it
    ASSERT_EQ(queue().size(), 4);
    EXPECT_EQ(queue()[1].at(14), char(10));
    EXPECT_EQ(queue()[3].at(14), char(20));
    pack().sendSceneData(3, 2, 0, QByteArray(1, 30));  // still merges behind the recall
    ASSERT_EQ(queue().size(), 4);
    EXPECT_EQ(queue()[3].at(14), char(30));
}

TEST_F(SendQueue, AWriteNeverOvertakesAnotherWriteOfItsModule)
{
    const QByteArray one(1, 1);
    const QByteArray zero(34, 0);
    // [head, solo CH4, clear all solo]: soloing CH4 again goes behind the clear, and the older
    // solo frame, now superseded, is dropped.
    pack().sendSceneData(3, 1, 0, one);
    pack().sendSceneData(0, 1, 255, zero);
    pack().sendSceneData(3, 1, 0, one);
    ASSERT_EQ(queue().size(), 3);
    EXPECT_EQ(addr(queue()[1]), addr(MixerEmulator::encode(22, 0xA1, 4, 1, 0, 255, {})));
    EXPECT_EQ(addr(queue()[2]), addr(MixerEmulator::encode(22, 0xA1, 4, 1, 3, 0, {})));
    // Now the newest frame of the module has the address: it is replaced in place.
    pack().sendSceneData(3, 1, 0, QByteArray(1, 0));
    ASSERT_EQ(queue().size(), 3);
    EXPECT_EQ(queue()[2].at(14), char(0));
    // A whole-state write (module 255) stands between every module of its data type.
    pack().sendSceneData(5, 2, 0, one);
    pack().sendSceneData(0, 255, 0, QByteArray(9118, '\0'));
    pack().sendSceneData(5, 2, 0, QByteArray(1, 2));
    ASSERT_EQ(queue().size(), 5);
    EXPECT_EQ(quint8(queue()[3].at(6)), 255);
    EXPECT_EQ(queue()[4].at(14), char(2));
    // Other modules and other data types do not stand in the way.
    pack().sendSceneData(6, 2, 0, one);
    pack().sendVlkSystemData(27, one);
    pack().sendSceneData(6, 2, 0, QByteArray(1, 7));
    ASSERT_EQ(queue().size(), 7);
    EXPECT_EQ(queue()[5].at(14), char(7));
}

TEST_F(SendQueue, TheSendTickRunsOnlyWhileAFrameWaitsOrIsInFlight)
{
    EXPECT_TRUE(link().isSendTimerActive());  // the system read is in flight
    answer(queue()[0], QByteArray(191, '\0'));
    while (!queue().isEmpty()) {
        EXPECT_TRUE(link().isSendTimerActive());
        tick();
        answer(queue()[0]);
    }
    EXPECT_FALSE(link().isSendTimerActive()) << "an idle link must not wake the UI thread";
    sys(27, 1);
    EXPECT_TRUE(link().isSendTimerActive());
    tick();
    EXPECT_EQ(wire.data().right(17), queue()[0]);
    answer(queue()[0]);
    EXPECT_FALSE(link().isSendTimerActive());
    // While no link is open frames are queued but nothing ticks.
    link().closeVlkSocket(QString(), false);
    sys(28, 1);
    EXPECT_FALSE(link().isSendTimerActive());
}

TEST_F(SendQueue, OneFrameInFlightAndAnswersMatchOnTheWholeHeader)
{
    sys(27, 1);
    sys(28, 1);
    tick();
    EXPECT_EQ(wire.data().size(), 16) << "only the head has been written";
    data().mNoReplyCount = 7;
    // A frame that is not the head's answer leaves the head in place but proves the link lives.
    QByteArray other = queue()[0];
    other[5] = 3;  // a signal-generator reply
    answer(other);
    EXPECT_EQ(data().mNoReplyCount, 0);
    EXPECT_EQ(queue().size(), 3);
    tick();
    EXPECT_EQ(wire.data().size(), 16);

    answer(queue()[0], QByteArray(191, '\0'));  // system reply: the chain is queued behind
    EXPECT_FALSE(link().isHeadInFlight());
    EXPECT_TRUE(link().isCanSend());
    tick();
    EXPECT_EQ(wire.data().mid(16), queue()[0]);
    EXPECT_EQ(addr(queue()[0]), addr(MixerEmulator::encode(22, 0xA1, 5, 27, 0, 0, {})));
}

TEST_F(SendQueue, APushWithTheHeaderOfAnUnsentFrameDoesNotTakeItOff)
{
    answer(queue()[0], QByteArray(191, '\0'));
    ASSERT_TRUE(link().isCanSend());
    const QByteArray next = queue()[0];
    answer(next);  // the mixer happens to push what the unsent head would write
    EXPECT_EQ(queue()[0], next);
}

TEST_F(SendQueue, OtherFrameTypesClearTheCounterAndCanAnswerTheHead)
{
    data().mNoReplyCount = 5;
    const QByteArray head = queue()[0];
    QByteArray odd = head;
    odd[4] = char(0xA5);
    answer(odd);
    EXPECT_EQ(data().mNoReplyCount, 0);
    EXPECT_EQ(queue()[0], head);

    // An A5 frame in flight is answered by an A5 frame.
    link().closeVlkSocket(QString(), false);
    link().beginLinkOn(&wire);
    link().onData16(QByteArray());
    answer(queue()[0], QByteArray(191, '\0'));
    while (!queue().isEmpty()) {
        tick();
        answer(queue()[0], QByteArray(9118, '\0'));
    }
    link().socketWriteData(odd);
    tick();
    answer(odd);
    EXPECT_TRUE(queue().isEmpty());
}

TEST_F(SendQueue, MeterAnswersBypassTheQueue)
{
    data().mDeviceId = 22;
    answer(queue()[0], QByteArray(191, '\0'));  // the model byte is now known
    tick();
    ASSERT_TRUE(link().isHeadInFlight());
    const auto queued = queue();
    const qint64 written = wire.data().size();
    link().onData16(MixerEmulator::encode(22, 0xA9, 0xA9, 0, 0, 0, QByteArray(340, char(-20))));
    EXPECT_EQ(wire.data().mid(written), QByteArray::fromHex("5A5A5A16A9A900000000000000004CAA"));
    EXPECT_EQ(queue(), queued);
    EXPECT_TRUE(link().isHeadInFlight());
    EXPECT_FALSE(link().isCanSend());
    EXPECT_EQ(data().mLevelModel.mChLevelList[38], -20);
}

TEST_F(SendQueue, SilentCloseKeepsTheFlagAndQueuedFramesDieWithTheNextConnection)
{
    data().mIsConnect = true;
    sys(27, 1);
    link().closeVlkSocket(QString(), true);
    EXPECT_TRUE(data().mIsConnect);
    EXPECT_EQ(queue().size(), 2) << "a close keeps the queue";
    ASSERT_TRUE(h.waitFor([&] { return h.levelEvents == 1; }));
    EXPECT_TRUE(h.tcpStates.isEmpty());
    sys(28, 1);  // made while no link is open
    tick();
    link().beginLinkOn(&wire);
    ASSERT_EQ(queue().size(), 1);
    EXPECT_EQ(addr(queue()[0]), QByteArray::fromHex("A005FF0000000000"));
}

TEST_F(SendQueue, RefusalLeavesTheQueueAndStopsTheStream)
{
    sys(27, 1);
    data().mNoReplyCount = 4;
    const auto queued = queue();
    // A refusal and, in the same chunk, what would have been the whole-state reply.
    link().onData16(MixerEmulator::encode(22, 0xA8, 0, 0, 0, 0, {})
                    + MixerEmulator::encode(22, 0xA0, 4, 255, 0, 0, QByteArray(9118, '\0')));
    EXPECT_EQ(queue(), queued);
    EXPECT_EQ(data().mNoReplyCount, 4);
    EXPECT_EQ(link().linkState(), SocketVelkorManger::LinkState::Closed);
    ASSERT_TRUE(h.waitFor([&] { return h.tcpStates.size() == 1; }));
    h.drain();
    ASSERT_EQ(h.tcpStates.size(), 1);
    EXPECT_FALSE(h.tcpStates[0].isConnect);
}

// ---------------------------------------------------------------------------------------------
// Receive path

class ReceivePath : public SendQueue
{
};

TEST_F(ReceivePath, AFrameInPiecesOf5And20AndTheRestIsParsedOnce)
{
    const QByteArray reply = MixerEmulator::encode(22, 0xA0, 5, 255, 0, 0, MixerEmulator(22).systemBlock);
    link().onData16(reply.left(5));
    EXPECT_EQ(link().packageCount(), 1);
    link().onData16(reply.mid(5, 20));
    EXPECT_EQ(link().packageCount(), 2);
    EXPECT_TRUE(link().isHeadInFlight());
    link().onData16(reply.mid(25));
    EXPECT_EQ(link().packageCount(), 0);
    EXPECT_EQ(data().mDeviceId, 22);
    EXPECT_EQ(queue().size(), 10) << "the chain was queued once";
}

TEST_F(ReceivePath, TwoFramesInOneChunkAreBothApplied)
{
    data().mDeviceId = 22;
    const QByteArray meter = MixerEmulator::encode(22, 0xA9, 0xA9, 0, 0, 0, QByteArray(340, char(-1)));
    const qint64 before = wire.data().size();
    link().onData16(MixerEmulator::encode(22, 0xA0, 5, 255, 0, 0, QByteArray(191, '\0')) + meter + meter.left(3));
    EXPECT_EQ(wire.data().size() - before, 16) << "the meter frame was answered";
    EXPECT_EQ(data().mLevelModel.mChLevelList[0], -1);
    EXPECT_EQ(link().packageCount(), 1);
    link().onData16(meter.mid(3));
    EXPECT_EQ(wire.data().size() - before, 32);
}

TEST_F(ReceivePath, MeterFramesBeforeTheModelByteAreAnsweredButNotRead)
{
    link().onData16(MixerEmulator::encode(22, 0xA9, 0xA9, 0, 0, 0, QByteArray(12, char(5))));
    EXPECT_EQ(link().linkState(), SocketVelkorManger::LinkState::Linked);
    EXPECT_EQ(wire.data().right(16), QByteArray::fromHex("5A5A5A17A9A900000000000000004DAA"));
    EXPECT_EQ(data().mLevelModel.mChLevelList[0], -127);
}

TEST_F(ReceivePath, MalformedInputClosesWithConnectFailed)
{
    QByteArray badLength = MixerEmulator::encode(22, 0xA1, 4, 2, 3, 0, QByteArray(4, 'a'));
    badLength[12] = 2;
    const QByteArray systemReply = MixerEmulator::encode(22, 0xA0, 5, 255, 0, 0, QByteArray(191, '\0'));
    struct Row
    {
        const char *name;
        QByteArray before;  // fed first, must be accepted
        QByteArray bad;
    };
    const std::vector<Row> rows = {
        {"garbage", {}, QByteArray::fromHex("00112233445566778899")},
        {"head 5A 5A 00", {}, QByteArray::fromHex("5A5A00") + systemReply},
        {"length disagrees with the end byte", {}, badLength},
        {"empty system reply", {}, MixerEmulator::encode(22, 0xA0, 5, 255, 0, 0, {})},
        {"short system reply", {}, MixerEmulator::encode(22, 0xA0, 5, 255, 0, 0, QByteArray(100, '\0'))},
        {"unknown model byte", {}, MixerEmulator::encode(0x30, 0xA0, 5, 255, 0, 0, QByteArray(192, '\0'))},
        {"short meter frame", systemReply, MixerEmulator::encode(22, 0xA9, 0xA9, 0, 0, 0, QByteArray(339, '\0'))},
        {"short whole state", systemReply, MixerEmulator::encode(22, 0xA0, 4, 255, 0, 0, QByteArray(9000, '\0'))},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        LinkHarness local;
        data().mDeviceId = 22;
        link().beginLinkOn(&wire);
        tick();
        if (!row.before.isEmpty())
            link().onData16(row.before);
        ASSERT_EQ(link().linkState(), SocketVelkorManger::LinkState::Linked);
        link().onData16(row.bad);
        EXPECT_EQ(link().linkState(), SocketVelkorManger::LinkState::Closed);
        ASSERT_TRUE(local.waitFor([&] { return !local.tcpStates.isEmpty(); }));
        EXPECT_EQ(local.tcpStates.last().msg, trVelkor(QStringLiteral("connectFailedStr")));
        ASSERT_EQ(local.messages.size(), 1);
        EXPECT_EQ(local.messages[0].kind, SocketVelkorManger::MessageKind::Error);
        EXPECT_FALSE(local.messages[0].text.isEmpty());
    }
}

TEST_F(ReceivePath, TheLockCodeNeverReachesTheLog)
{
    static QStringList lines;
    lines.clear();
    const auto previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &line) { lines.append(line); });
    LogUtils16::setEnabled(true);
    QByteArray block(191, '\0');
    block.replace(183, 4, "4321");
    pack().sendVlkSystemData(40, QByteArray("4321"));                      // queued
    link().onData16(MixerEmulator::encode(22, 0xA0, 5, 255, 0, 0, block)); // whole block received
    tick();                                                                 // the write goes out
    link().onData16(MixerEmulator::encode(22, 0xA1, 5, 40, 0, 0, "4321"));  // and is echoed
    LogUtils16::setEnabled(false);
    qInstallMessageHandler(previous);
    ASSERT_GE(lines.size(), 4);
    for (const QString &line : lines)
        EXPECT_FALSE(line.contains(QStringLiteral("34 33 32 31"))) << line.toStdString();
}

TEST_F(ReceivePath, WholeStatePushAnnouncesTheLinkWithAnEmptyText)
{
    link().onData16(MixerEmulator::encode(23, 0xA1, 9, 0, 0, 0, QByteArray(9225, '\0')));
    ASSERT_TRUE(h.waitFor([&] { return !h.tcpStates.isEmpty(); }));
    EXPECT_TRUE(h.tcpStates[0].isConnect);
    EXPECT_TRUE(h.tcpStates[0].msg.isEmpty());
}

// The echo of an older write must not take back a newer value that is still waiting to be sent:
// the model keeps the newer value, and the newer write's own echo is taken.
TEST_F(SendQueue, EchoOfAnOlderWriteDoesNotUndoANewerWaitingOne)
{
    answer(queue()[0], QByteArray(191, '\0'));
    while (!queue().isEmpty()) {
        tick();
        answer(queue()[0]);
    }
    auto &system = data().mSystemModel;
    system.setSystemDataByModule(27, QByteArray(1, char(1)));
    sys(27, 1);
    tick();
    ASSERT_TRUE(link().isHeadInFlight());
    system.setSystemDataByModule(27, QByteArray(1, char(2)));
    sys(27, 2);
    ASSERT_EQ(queue().size(), 2);
    answer(queue()[0], QByteArray(1, char(1)));  // the first write's echo
    EXPECT_EQ(system.getSystemDataByModule(27).at(0), char(2));
    ASSERT_EQ(queue().size(), 1);
    tick();
    answer(queue()[0], QByteArray(1, char(2)));
    EXPECT_EQ(system.getSystemDataByModule(27).at(0), char(2));
    EXPECT_TRUE(queue().isEmpty());
    // With nothing waiting, a push of the mixer's own is taken as before.
    answer(MixerEmulator::encode(22, 0xA1, 5, 27, 0, 0, QByteArray(1, char(3))), QByteArray(1, char(3)));
    EXPECT_EQ(system.getSystemDataByModule(27).at(0), char(3));
}

// A mixer-state write of a module whose entry the offset names (a DCA group, a layer page, the
// graphic EQ link byte, ...) carries the same bytes whatever channel it was sent for: the echo
// of an older one is stale while a newer one waits, even from another channel. A fader, a label
// or a mute is named by its channel: another channel's write waiting says nothing of it.
TEST_F(SendQueue, AnEchoIsStaleWhileANewerWriteOfTheSameBytesWaitsWhateverItsChannel)
{
    answer(queue()[0], QByteArray(191, '\0'));
    while (!queue().isEmpty()) {
        tick();
        answer(queue()[0]);
    }
    struct Address
    {
        int srcIndex, offset;
    };
    struct Case
    {
        const char *name;
        int module;
        Address echoed, waiting;
        bool stale;
    };
    const Case cases[] = {
        {"DCA group from another channel", 12, {4, 0}, {7, 0}, true},
        {"another DCA group", 12, {4, 0}, {4, 1}, false},
        {"layer page from another channel", 7, {3, 2}, {9, 2}, true},
        {"input patch entry, whole list waiting", 8, {5, 5}, {0, 255}, true},
        {"input patch, another entry", 8, {5, 5}, {6, 6}, false},
        {"graphic EQ link byte from the other MAIN side", 19, {24, 8}, {25, 8}, true},
        {"automatic mixer, one block", 25, {0, 0}, {9, 1}, true},
        {"fader of another channel", 2, {3, 0}, {4, 0}, false},
        {"fader of the same channel", 2, {3, 0}, {3, 0}, true},
        {"label of another channel", 4, {1, 0}, {2, 0}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto bytesAt = [&](const Address &a) { return data().getSceneDataByChAndModule(a.srcIndex, c.module, a.offset); };
        QByteArray echo = bytesAt(c.echoed);
        ASSERT_FALSE(echo.isEmpty());
        pack().sendSceneData(c.echoed.srcIndex, c.module, c.echoed.offset, echo);
        tick();
        ASSERT_TRUE(link().isHeadInFlight());
        pack().sendSceneData(c.waiting.srcIndex, c.module, c.waiting.offset, bytesAt(c.waiting));
        ASSERT_EQ(queue().size(), 2);
        echo[0] = char(quint8(echo[0]) ^ 1);  // the mixer's echo differs from what the model holds
        answer(queue()[0], echo);
        EXPECT_EQ(bytesAt(c.echoed) != echo, c.stale);
        tick();
        answer(queue()[0], bytesAt(c.waiting));
        ASSERT_TRUE(queue().isEmpty());
    }
}
