// The emulator's own codec against the application's frame builder (each checks the other), its
// byte image updates and its discovery responder.
#include "MixerEmulator.h"
#include "SpinEventLoop.h"

#include "velkorManger/MessagePack.h"

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QTest>
#include <QUdpSocket>
#include <gtest/gtest.h>

TEST(MixerEmulator, ItsCodecAndTheFrameBuilderAgree)
{
    for (int model : {22, 23}) {
        for (int size : {0, 1, 36, 300}) {
            const QByteArray payload(size, char(size + 1));
            EXPECT_EQ(MixerEmulator::encode(model, 0xA1, 4, 13, 7, 3, payload),
                      MessagePack::buildFrame(model, 0xA1, 4, 13, 7, 3, payload));
        }
    }
}

TEST(MixerEmulator, ServesBlocksOfTheModelsSizes)
{
    for (int model : {22, 23}) {
        MixerEmulator m(model);
        EXPECT_EQ(m.systemBlock.size(), model == 23 ? 192 : 191);
        EXPECT_EQ(m.wholeState.size(), model == 23 ? 9225 : 9118);
        EXPECT_EQ(m.meterPayload().size(), model == 23 ? 788 : 340);
        EXPECT_EQ(m.bleBlock.size(), 28);
        EXPECT_EQ(m.signalBlock.size(), 7);
        EXPECT_EQ((m.musicBlock.size() - 151) % 65, 0);
        EXPECT_EQ((m.sceneList.size() - 37) % 56, 0);
    }
}

// An effect preset saved while the bus's block carried another name loads back under its own
// name: the block's name field holds the preset last loaded, and the pushed block says so.
TEST(MixerEmulator, LoadingAnEffectPresetWritesItsNameIntoTheBlock)
{
    for (int model : {22, 23}) {
        SCOPED_TRACE(model);
        MixerEmulator m(model);
        const int size = model == 23 ? 60 : 100;
        const int fx2 = 8918 + size;
        QByteArray old("Old name");
        old.resize(36, '\0');
        m.wholeState.replace(fx2 + size - 36, 36, old);
        m.wholeState[fx2] = 42;
        m.libraries().apply(16, 0, 1, QByteArray(1, char(1)));  // save FX2 into position 1
        m.libraries().takePushes();
        m.wholeState.replace(fx2, size, QByteArray(size, '\0'));

        m.libraries().apply(16, 1, 1, QByteArray(1, char(1)));  // load position 1 into FX2
        QByteArray name("Hall 2");  // the emulator's second effect preset
        name.resize(36, '\0');
        EXPECT_EQ(m.wholeState.at(fx2), 42);
        EXPECT_EQ(m.wholeState.mid(fx2 + size - 36, 36), name);
        const QList<QByteArray> pushes = m.libraries().takePushes();
        ASSERT_FALSE(pushes.isEmpty());
        const QByteArray &block = pushes.first();  // A1, data type 4, module 24, offset 1
        ASSERT_EQ(block.size(), 16 + size);
        EXPECT_EQ(quint8(block.at(6)), 24);
        EXPECT_EQ(quint8(block.at(11)), 1);
        EXPECT_EQ(block.mid(14 + size - 36, 36), name);
    }
}

TEST(MixerEmulator, AnswersDiscoveryProbesFromLoopback)
{
    MixerEmulator m(23);
    ASSERT_TRUE(m.listen());
    m.setDeviceName(QStringLiteral("Stage Left"));
    ASSERT_TRUE(m.startDiscovery());
    QUdpSocket probe;
    ASSERT_TRUE(probe.bind(QHostAddress::LocalHost, 0));
    probe.writeDatagram(QByteArray("QUENDRA"), QHostAddress::LocalHost, m.discoveryPort());
    ASSERT_TRUE(QTest::qWaitFor([&] { return probe.hasPendingDatagrams(); }, kWaitMs));
    const QByteArray reply = probe.receiveDatagram().data();
    ASSERT_EQ(reply.size(), 34);
    EXPECT_EQ(reply.left(7), QByteArray("QUENDRA"));
    EXPECT_EQ(quint8(reply.at(7)), 23);
    EXPECT_EQ(reply.mid(16, 10), QByteArray("Stage Left"));
    EXPECT_EQ(quint8(reply.at(32)) | (quint8(reply.at(33)) << 8), m.port());
}
