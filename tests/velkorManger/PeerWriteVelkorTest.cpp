// Bytes for the mixer leave at once when the socket has nothing waiting, keep their order behind
// bytes that wait, and reach other devices unchanged.
#include "velkorManger/PeerWriteVelkor.h"

#include "SpinEventLoop.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QtEndian>
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <memory>

namespace {
// Written through the same path after the bytes under test: the peer reads until it sees it, so
// anything written in between, late or doubled, stands before it. It holds no zero byte, so it
// cannot occur in counted() data, each of whose 4-byte words ends in one.
const QByteArray kEndMarker("\xA5\xC3 end of the writes under test \xC3\xA5");

// A connected pair over loopback: `client` is the application's side.
struct Pair
{
    QTcpServer server;
    QTcpSocket client;
    std::unique_ptr<QTcpSocket> peer;

    ::testing::AssertionResult open()
    {
        if (!server.listen(QHostAddress::LocalHost))
            return ::testing::AssertionFailure() << "no loopback listener: " << server.errorString().toStdString();
        client.connectToHost(QHostAddress::LocalHost, server.serverPort());
        if (!client.waitForConnected(kWaitMs))
            return ::testing::AssertionFailure() << "the client did not connect within " << kWaitMs << " ms: "
                                                 << client.errorString().toStdString();
        if (!server.waitForNewConnection(kWaitMs))
            return ::testing::AssertionFailure() << "the listener took no connection within " << kWaitMs << " ms";
        peer.reset(server.nextPendingConnection());
        if (!peer)
            return ::testing::AssertionFailure() << "the listener handed over no connection";
        return ::testing::AssertionSuccess();
    }

    // Reads on the peer's side without running the event loop, so nothing the client's socket
    // keeps in its own buffer can go out meanwhile, until `enough` holds for what came.
    QByteArray peerReadsWithoutEventLoop(const std::function<bool(const QByteArray &)> &enough)
    {
        QByteArray got;
        const QDeadlineTimer deadline(kWaitMs);
        while (!enough(got)) {
            if (peer->bytesAvailable() == 0 && !peer->waitForReadyRead(int(deadline.remainingTime())))
                break;
            got += peer->readAll();
        }
        return got;
    }

    // Runs the event loop, so the client hands over what its socket holds, while the peer reads
    // until the end marker has come (its absence shows a wait that ran out).
    QByteArray readUntilEndMarker()
    {
        QByteArray got;
        static_cast<void>(QTest::qWaitFor(
            [&] {
                got += peer->readAll();
                return got.contains(kEndMarker);
            },
            kWaitMs));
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

// What the peer read up to the end marker is `want`, exactly: nothing missing, nothing doubled,
// nothing in between.
::testing::AssertionResult isWantThenEndMarker(const QByteArray &got, const QByteArray &want)
{
    const qsizetype at = got.indexOf(kEndMarker);
    if (at < 0)
        return ::testing::AssertionFailure() << "the end marker did not come within " << kWaitMs << " ms; "
                                             << got.size() << " of " << want.size() << " bytes came";
    const QByteArray before = got.left(at);
    const qsizetype differs = firstDifference(before, want);
    if (differs >= 0)
        return ::testing::AssertionFailure() << before.size() << " bytes came before the end marker, " << want.size()
                                             << " were written; they differ from byte " << differs << " on";
    if (got.size() > at + kEndMarker.size())
        return ::testing::AssertionFailure() << got.size() - at - kEndMarker.size()
                                             << " bytes came after the end marker";
    return ::testing::AssertionSuccess();
}
} // namespace

TEST(PeerWrite, BytesLeaveBeforeTheEventLoopRuns)
{
    Pair pair;
    ASSERT_TRUE(pair.open());
    const QByteArray answer = QByteArray::fromHex("5a5a5a16a80000000000000000000016aa");
    PeerWriteVelkor::write(&pair.client, answer);
    ASSERT_EQ(pair.client.bytesToWrite(), 0) << "the bytes wait in the socket for the event loop";
    PeerWriteVelkor::write(&pair.client, kEndMarker);
    ASSERT_EQ(pair.client.bytesToWrite(), 0) << "the end marker waits in the socket for the event loop";
    const QByteArray got =
        pair.peerReadsWithoutEventLoop([](const QByteArray &bytes) { return bytes.contains(kEndMarker); });
    EXPECT_TRUE(isWantThenEndMarker(got, answer));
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
    PeerWriteVelkor::write(&pair.client, kEndMarker);
    EXPECT_TRUE(isWantThenEndMarker(pair.readUntilEndMarker(), first + second));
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
    // What the socket did not take on, the kernel took; without the event loop no more goes out.
    const qsizetype kernelTook = first.size() - pair.client.bytesToWrite();
    ASSERT_GT(kernelTook, 0) << "the kernel took none of the write; the socket holds " << pair.client.bytesToWrite()
                             << " of " << first.size() << " bytes";
    ASSERT_LT(kernelTook, first.size()) << "the kernel took the whole write";

    // The peer takes what the kernel took, so the kernel has room again while the rest still
    // waits in the socket: a further write must queue behind that rest, not pass it.
    const QByteArray taken =
        pair.peerReadsWithoutEventLoop([&](const QByteArray &bytes) { return bytes.size() >= kernelTook; });
    ASSERT_EQ(taken.size(), kernelTook) << "the peer did not get what the kernel took within " << kWaitMs
                                        << " ms, or got more";
    ASSERT_EQ(firstDifference(taken, first.left(kernelTook)), -1) << "what the kernel took is not the write's start";
    const QByteArray second = counted(quint32(first.size() / 4), 1024);
    PeerWriteVelkor::write(&pair.client, second);
    PeerWriteVelkor::write(&pair.client, kEndMarker);

    EXPECT_TRUE(isWantThenEndMarker(taken + pair.readUntilEndMarker(), first + second))
        << "of " << first.size() + second.size() << " bytes, the kernel took " << kernelTook << " at once";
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
