// Bytes for the mixer leave at once when the socket has nothing waiting, keep their order behind
// bytes that wait, and reach other devices unchanged.
#include "velkorManger/PeerWriteVelkor.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtEndian>
#include <gtest/gtest.h>
#include <algorithm>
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

    // Reads on the peer's side, without the event loop, until nothing more comes.
    QByteArray peerReadsUntilQuiet()
    {
        QByteArray got;
        while (peer->bytesAvailable() > 0 || peer->waitForReadyRead(200))
            got += peer->readAll();
        return got;
    }

    // Lets the client hand over what its socket holds while the peer reads it.
    QByteArray flushAndRead(qsizetype want)
    {
        QByteArray got;
        QElapsedTimer clock;
        clock.start();
        while (got.size() < want && clock.elapsed() < 5000) {
            if (client.bytesToWrite() > 0)
                client.waitForBytesWritten(10);
            if (peer->bytesAvailable() == 0)
                peer->waitForReadyRead(10);
            got += peer->readAll();
        }
        return got;
    }
};

// `words` 32-bit counts from `first` on: a repeated, lost or swapped stretch shows.
QByteArray counted(quint32 first, qsizetype words)
{
    QByteArray out(words * 4, Qt::Uninitialized);
    for (qsizetype i = 0; i < words; ++i)
        qToLittleEndian<quint32>(first + quint32(i), out.data() + 4 * i);
    return out;
}

// Where `got` first differs from `want` (a missing tail included); -1 when they are the same.
qsizetype firstDifference(const QByteArray &got, const QByteArray &want)
{
    const qsizetype n = std::min(got.size(), want.size());
    for (qsizetype i = 0; i < n; ++i)
        if (got.at(i) != want.at(i))
            return i;
    return got.size() == want.size() ? -1 : n;
}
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

TEST(PeerWrite, WhatTheKernelDoesNotTakeFollowsOnceAndInOrder)
{
    Pair pair;
    ASSERT_TRUE(pair.open());
    // Small buffers on both sides, so the kernel takes only part of a large write.
    pair.client.setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, 64 * 1024);
    pair.peer->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 64 * 1024);
    const QByteArray first = counted(0, 512 * 1024);
    PeerWriteVelkor::write(&pair.client, first);

    // The peer takes what the kernel took, so the kernel has room again while the rest still
    // waits in the socket: a further write must queue behind that rest, not pass it.
    const QByteArray taken = pair.peerReadsUntilQuiet();
    ASSERT_GT(taken.size(), 0) << "the kernel took none of the write";
    ASSERT_LT(taken.size(), first.size()) << "the kernel took the whole write";
    EXPECT_EQ(pair.client.bytesToWrite(), first.size() - taken.size());
    const QByteArray second = counted(quint32(first.size() / 4), 1024);
    PeerWriteVelkor::write(&pair.client, second);

    const QByteArray want = first + second;
    const QByteArray got = taken + pair.flushAndRead(want.size() - taken.size());
    EXPECT_EQ(got.size(), want.size());
    EXPECT_EQ(firstDifference(got, want), -1) << "of " << want.size() << " bytes, the kernel took " << taken.size()
                                              << " at once";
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
