// Bytes for the mixer leave at once when the socket has nothing waiting, keep their order behind
// bytes that wait, and reach other devices unchanged.
#include "velkorManger/PeerWriteVelkor.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>
#include <memory>

namespace {
// A connected pair over loopback: `client` is the application's side.
struct Pair
{
    QTcpServer server;
    QTcpSocket client;
    std::unique_ptr<QTcpSocket> peer;

    bool open()
    {
        if (!server.listen(QHostAddress::LocalHost))
            return false;
        client.connectToHost(QHostAddress::LocalHost, server.serverPort());
        if (!client.waitForConnected(5000) || !server.waitForNewConnection(5000))
            return false;
        peer.reset(server.nextPendingConnection());
        return peer != nullptr;
    }

    // Reads on the peer's side without running the event loop, so nothing the client's socket
    // keeps in its own buffer can go out meanwhile.
    QByteArray peerReads(qsizetype want)
    {
        QByteArray got;
        QElapsedTimer clock;
        clock.start();
        while (got.size() < want && clock.elapsed() < 3000) {
            if (peer->bytesAvailable() == 0)
                peer->waitForReadyRead(100);
            got += peer->readAll();
        }
        return got;
    }
};
} // namespace

TEST(PeerWrite, BytesLeaveBeforeTheEventLoopRuns)
{
    Pair pair;
    ASSERT_TRUE(pair.open());
    const QByteArray answer = QByteArray::fromHex("5a5a5a16a80000000000000000000016aa");
    PeerWriteVelkor::write(&pair.client, answer);
    EXPECT_EQ(pair.client.bytesToWrite(), 0);
    EXPECT_EQ(pair.peerReads(answer.size()), answer);
}

TEST(PeerWrite, BytesWaitBehindWhatTheSocketStillHolds)
{
    Pair pair;
    ASSERT_TRUE(pair.open());
    // Written through the socket and not yet sent: no event loop has run since.
    const QByteArray first(64, 'a');
    pair.client.write(first);
    ASSERT_EQ(pair.client.bytesToWrite(), first.size());
    const QByteArray second("bc");
    PeerWriteVelkor::write(&pair.client, second);
    EXPECT_EQ(pair.client.bytesToWrite(), first.size() + second.size());
    ASSERT_TRUE(pair.client.waitForBytesWritten(3000));
    EXPECT_EQ(pair.peerReads(first.size() + second.size()), first + second);
}

TEST(PeerWrite, OtherDevicesAndUnconnectedSocketsGetTheBytesThemselves)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    PeerWriteVelkor::write(&buffer, "xyz");
    PeerWriteVelkor::write(&buffer, QByteArray());
    EXPECT_EQ(buffer.data(), QByteArray("xyz"));
    PeerWriteVelkor::write(nullptr, "xyz");

    // Not connected: the socket refuses as it would on its own, and nothing goes to a descriptor.
    QTcpSocket idle;
    PeerWriteVelkor::write(&idle, "xyz");
    EXPECT_EQ(idle.bytesToWrite(), 0);
}
