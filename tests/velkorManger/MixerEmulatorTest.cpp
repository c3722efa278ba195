// The emulator's own codec against the application's frame builder (each checks the other), its
// byte image updates and its discovery responder.
#include "MixerEmulator.h"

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

TEST(MixerEmulator, AnswersDiscoveryProbesFromLoopback)
{
    MixerEmulator m(23);
    ASSERT_TRUE(m.listen());
    m.setDeviceName(QStringLiteral("Stage Left"));
    ASSERT_TRUE(m.startDiscovery());
    QUdpSocket probe;
    ASSERT_TRUE(probe.bind(QHostAddress::LocalHost, 0));
    probe.writeDatagram(QByteArray("QUENDRA"), QHostAddress::LocalHost, m.discoveryPort());
    ASSERT_TRUE(QTest::qWaitFor([&] { return probe.hasPendingDatagrams(); }, 5000));
    const QByteArray reply = probe.receiveDatagram().data();
    ASSERT_EQ(reply.size(), 34);
    EXPECT_EQ(reply.left(7), QByteArray("QUENDRA"));
    EXPECT_EQ(quint8(reply.at(7)), 23);
    EXPECT_EQ(reply.mid(16, 10), QByteArray("Stage Left"));
    EXPECT_EQ(quint8(reply.at(32)) | (quint8(reply.at(33)) << 8), m.port());
}
