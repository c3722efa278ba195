// The link against the mixer emulator over loopback, and the send queue and receive path driven
// directly on a link without a socket.
#include "LinkHarness.h"
#include "MixerEmulator.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "modelsVelkor/SystemModelVelkor.h"
#include "utilsVelkor/EventBusUtilsVelkor.h"
#include "velkorManger/DataMangerVelkor.h"
#include "velkorManger/SocketVelkorManger.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#ifdef Q_OS_LINUX
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#endif

namespace {
using Result = SocketVelkorManger::ConnectResult;
using State = SocketVelkorManger::LinkState;

QByteArray hex(const char *text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }
QString connectFailed() { return trVelkor(QStringLiteral("connectFailedStr")); }
DataMangerVelkor &data() { return velkorDataManger(); }
MessagePack &pack() { return velkorDataManger().mMessagePack; }
SocketVelkorManger &link() { return SocketVelkorManger::instance(); }

QList<int> dataTypes(const QList<MixerEmulator::Frame> &frames)
{
    QList<int> out;
    for (const auto &f : frames)
        out.append(f.dataType);
    return out;
}

const QList<int> kChainWithLibraries = {5, 1, 2, 3, 16, 17, 18, 19, 20, 6, 4};
const QList<int> kChainWithoutLibraries = {5, 1, 2, 3, 16, 6, 4};
} // namespace

// ---------------------------------------------------------------------------------------------
// Against the emulator

class LinkWithEmulator : public ::testing::TestWithParam<int>
{
protected:
    LinkHarness h;
    MixerEmulator mixer{GetParam()};
    void SetUp() override { ASSERT_TRUE(mixer.listen()); }
};

INSTANTIATE_TEST_SUITE_P(BothModels, LinkWithEmulator, ::testing::Values(22, 23));

TEST_P(LinkWithEmulator, StartUpChainReadsOneAtATimeAndAnnouncesTheConnection)
{
    int mostOutstanding = 0;
    QObject::connect(&mixer, &MixerEmulator::frameReceived, &mixer, [&](const MixerEmulator::Frame &f) {
        if (f.type != 0xA9)
            mostOutstanding = std::max<int>(mostOutstanding, int(mixer.requests().size()) - mixer.answersSent());
    });
    ASSERT_TRUE(h.connectAndWait(mixer));

    const auto requests = mixer.requests();
    ASSERT_FALSE(requests.isEmpty());
    EXPECT_EQ(requests.first().raw, hex("5A 5A 5A 17 A0 05 FF 00 00 00 00 00 00 00 17 AA"));
    EXPECT_EQ(dataTypes(requests), kChainWithLibraries);
    EXPECT_EQ(mostOutstanding, 1) << "a read went out before the one before it was answered";
    for (qsizetype i = 1; i < requests.size(); ++i)
        EXPECT_EQ(requests[i].model, GetParam()) << "frame " << i << " carries the stored model byte";
    EXPECT_EQ(mixer.protocolErrors(), 0);
    EXPECT_EQ(data().mDeviceId, GetParam());
    EXPECT_TRUE(link().isStartupDone());
    ASSERT_EQ(h.tcpStates.size(), 1);
    EXPECT_EQ(h.tcpStates[0].msg, trVelkor(QStringLiteral("successStr")));

    // A write made now carries the model byte and is echoed.
    pack().sendVlkSystemData(27, QByteArray(1, char(55)));
    ASSERT_TRUE(h.waitFor([&] { return link().sendQueue().isEmpty() && mixer.requests().size() == 12; }));
    EXPECT_EQ(mixer.requests().last().raw.at(3), char(GetParam()));
    EXPECT_EQ(mixer.systemBlock.at(27), char(55));
}

TEST_P(LinkWithEmulator, FirmwareWithoutLibrariesSkipsTheirReads)
{
    mixer.setVersionText(QStringLiteral("V1.0.9"));
    ASSERT_TRUE(h.connectAndWait(mixer));
    EXPECT_EQ(dataTypes(mixer.requests()), kChainWithoutLibraries);
}

TEST_P(LinkWithEmulator, MeterFramesAreAnsweredAtOnceEvenWhileAWriteWaits)
{
    ASSERT_TRUE(h.connectAndWait(mixer));
    mixer.setHoldAnswers(true);
    pack().sendVlkSystemData(28, QByteArray(1, char(2)));
    ASSERT_TRUE(h.waitFor([&] { return mixer.requests().size() == kChainWithLibraries.size() + 1; }));
    ASSERT_TRUE(link().isHeadInFlight());

    const int levelEventsBefore = h.levelEvents;
    mixer.sendMeterFrame();
    ASSERT_TRUE(h.waitFor([&] { return mixer.meterAnswers() == 1; }));
    EXPECT_EQ(mixer.badMeterAnswers(), 0);
    EXPECT_EQ(mixer.received().last().model, GetParam());
    EXPECT_TRUE(link().isHeadInFlight()) << "the waiting write is not affected";
    EXPECT_EQ(link().sendQueue().size(), 1);
    EXPECT_EQ(data().mLevelModel.mChLevelList[0], -30);
    ASSERT_TRUE(h.waitFor([&] { return h.levelEvents > levelEventsBefore; }));

    mixer.setHoldAnswers(false);
    mixer.releaseHeldAnswers();
    ASSERT_TRUE(h.waitFor([&] { return link().sendQueue().isEmpty(); }));

    // A steady stream is answered frame for frame.
    mixer.startMeters(2);
    ASSERT_TRUE(h.waitFor([&] { return mixer.meterFramesSent() >= 20; }));
    mixer.stopMeters();
    ASSERT_TRUE(h.waitFor([&] { return mixer.meterAnswers() == mixer.meterFramesSent(); }));
    EXPECT_EQ(h.tcpStates.size(), 1) << "nothing closed the link";
}

TEST_P(LinkWithEmulator, RefusalClosesWithTheExistsText)
{
    mixer.refuseNextRequest();
    h.connectTo(mixer);
    ASSERT_TRUE(h.waitFor([&] { return !h.tcpStates.isEmpty(); }));
    EXPECT_FALSE(h.tcpStates[0].isConnect);
    EXPECT_EQ(h.tcpStates[0].msg, trVelkor(QStringLiteral("existsStr")));
    EXPECT_EQ(link().linkState(), State::Closed);
    ASSERT_TRUE(h.waitFor([&] { return !h.messages.isEmpty(); }));
    EXPECT_EQ(h.messages[0].kind, SocketVelkorManger::MessageKind::Info);
    EXPECT_EQ(h.messages[0].text, trVelkor(QStringLiteral("existsStr")));
}

TEST_P(LinkWithEmulator, GarbageFromTheMixerClosesTheLink)
{
    ASSERT_TRUE(h.connectAndWait(mixer));
    mixer.sendGarbage();
    ASSERT_TRUE(h.waitFor([&] { return h.tcpStates.size() == 2; }));
    EXPECT_EQ(h.tcpStates[1].msg, connectFailed());
    EXPECT_EQ(link().linkState(), State::Closed);
    ASSERT_FALSE(h.messages.isEmpty());
    EXPECT_EQ(h.messages[0].kind, SocketVelkorManger::MessageKind::Error);
}

// Each piece goes out once the link has read the one before, so the link holds part of a frame
// across reads: in the header, in the payload, and behind a whole frame.
TEST_P(LinkWithEmulator, PushesInPiecesArriveOnce)
{
    ASSERT_TRUE(h.connectAndWait(mixer));
    const QByteArray meter = MixerEmulator::encode(GetParam(), 0xA9, 0xA9, 0, 0, 0, mixer.meterPayload());
    const QByteArray stream = meter + meter;
    struct Piece
    {
        qsizetype size;
        int answers;    // meter frames answered once the link has read the piece
        int partialReads;  // reads that ended inside the frame the link now holds part of
    };
    const qsizetype m = meter.size();
    ASSERT_EQ(link().packageCount(), 0) << "a frame was partly read before the pieces";
    qsizetype at = 0;
    for (const Piece &piece : {Piece{5, 0, 1}, Piece{20, 0, 2}, Piece{m - 25 + 5, 1, 1}, Piece{m - 5, 2, 0}}) {
        mixer.sendRaw(stream.mid(at, piece.size));
        at += piece.size;
        ASSERT_TRUE(h.waitFor([&] {
            return (mixer.meterAnswers() == piece.answers && link().packageCount() == piece.partialReads)
                || h.tcpStates.size() > 1;
        })) << "after " << at << " of " << stream.size() << " bytes the link did not reach " << piece.answers
            << " answers and " << piece.partialReads << " partial reads: " << mixer.meterAnswers() << " answers, "
            << link().packageCount() << " partial reads";
        ASSERT_EQ(h.tcpStates.size(), 1)
            << "the link closed after " << at << " bytes: " << h.tcpStates.last().msg.toStdString();
    }
    ASSERT_EQ(at, stream.size());

    // A request from the link goes out behind any answer to the pieces: once the mixer has it,
    // a doubled answer would have come too.
    const qsizetype requestsBefore = mixer.requests().size();
    pack().sendVlkSystemData(27, QByteArray(1, char(9)));
    ASSERT_TRUE(h.waitFor([&] { return mixer.requests().size() > requestsBefore; }))
        << "the write behind the pieces did not reach the mixer";
    EXPECT_EQ(mixer.meterAnswers(), 2);
    EXPECT_EQ(mixer.badMeterAnswers(), 0);
}

TEST_P(LinkWithEmulator, SecondConnectClosesTheFirstSilently)
{
    ASSERT_TRUE(h.connectAndWait(mixer));
    h.connectTo(mixer);
    ASSERT_TRUE(h.waitFor([&] { return h.tcpStates.size() == 2; }));
    EXPECT_TRUE(h.tcpStates[1].isConnect) << "no close was announced in between";
    EXPECT_EQ(mixer.connections(), 2);
}

TEST_P(LinkWithEmulator, ALateReplyAfterACloseAnnouncesNothing)
{
    mixer.setRequestFilter([](const MixerEmulator::Frame &f) { return f.dataType != 4; });
    h.connectTo(mixer);
    ASSERT_TRUE(h.waitFor([&] { return mixer.requests().size() == kChainWithLibraries.size(); }));
    link().closeVlkSocket(QString(), false);
    mixer.push(4, 255, 0, 0, mixer.wholeState);
    mixer.sendMeterFrame();
    // The mixer sees the connection end only when the application really let go of its socket;
    // a socket left open would still take the push and the meter frame.
    ASSERT_TRUE(h.waitFor([&] { return !mixer.hasClient(); })) << "the mixer never saw the connection closed";
    h.drain();
    EXPECT_TRUE(h.tcpStates.isEmpty());
    EXPECT_EQ(mixer.meterAnswers(), 0);
}

TEST_P(LinkWithEmulator, StartUpThatNeverFinishesFailsTheConnect)
{
    h.useManualClock();
    link().setTimeouts(SocketVelkorManger::kConnectTimeoutMs, SocketVelkorManger::kStartupTimeoutMs, 60000);
    mixer.setRequestFilter([](const MixerEmulator::Frame &f) { return f.dataType != 6; });
    h.connectTo(mixer);
    ASSERT_TRUE(h.waitFor([&] { return link().linkState() == State::Linked && mixer.requests().size() >= 1; }));
    h.advance(SocketVelkorManger::kStartupTimeoutMs - 1);
    link().checkDeadlines();
    EXPECT_EQ(link().linkState(), State::Linked);
    h.advance(1);
    link().checkDeadlines();
    EXPECT_EQ(link().linkState(), State::Closed);
    ASSERT_TRUE(h.waitFor([&] { return !h.tcpStates.isEmpty(); }));
    EXPECT_EQ(h.tcpStates[0].msg, connectFailed());
}

TEST_P(LinkWithEmulator, LostAnswerDuringStartUpFailsTheConnect)
{
    h.useManualClock();
    mixer.dropNextAnswers(2);
    h.connectTo(mixer);
    ASSERT_TRUE(h.waitFor([&] { return link().isHeadInFlight(); }));
    h.advance(SocketVelkorManger::kAnswerTimeoutMs);
    link().checkDeadlines();
    ASSERT_TRUE(h.waitFor([&] { return !h.tcpStates.isEmpty(); }));
    EXPECT_EQ(h.tcpStates[0].msg, connectFailed());
}

// The time-outs wake the link only when one is due: a connected link with nothing in flight sets
// no timer, meter frames or not; a frame in flight sets it to its answer's deadline.
TEST_P(LinkWithEmulator, DeadlineTimerIsSetOnlyWhileADeadlineIsDue)
{
    h.useManualClock();
    h.connectTo(mixer);
    const int whileConnecting = link().deadlineTimerRemainingMs();
    EXPECT_GT(whileConnecting, 0);
    EXPECT_LE(whileConnecting, SocketVelkorManger::kStartupTimeoutMs);
    ASSERT_TRUE(h.waitFor([&] { return !h.tcpStates.isEmpty(); }));
    ASSERT_TRUE(h.waitFor([&] { return link().sendQueue().isEmpty(); }));
    EXPECT_EQ(link().deadlineTimerRemainingMs(), -1);
    mixer.sendMeterFrame();
    ASSERT_TRUE(h.waitFor([&] { return mixer.meterAnswers() == 1; }));
    EXPECT_EQ(link().deadlineTimerRemainingMs(), -1);

    mixer.setHoldAnswers(true);
    pack().sendVlkSystemData(27, QByteArray(1, char(10)));
    ASSERT_TRUE(h.waitFor([&] { return link().isHeadInFlight() && mixer.requests().size() == 12; }));
    EXPECT_GT(link().deadlineTimerRemainingMs(), SocketVelkorManger::kAnswerTimeoutMs - 1000);
    EXPECT_LE(link().deadlineTimerRemainingMs(), SocketVelkorManger::kAnswerTimeoutMs);
    mixer.releaseHeldAnswers();
    ASSERT_TRUE(h.waitFor([&] { return link().sendQueue().isEmpty(); }));
    EXPECT_EQ(link().deadlineTimerRemainingMs(), -1);
}

TEST_P(LinkWithEmulator, LostAnswerClosesAfterSixSecondsDespiteMeters)
{
    h.useManualClock();
    ASSERT_TRUE(h.connectAndWait(mixer));
    mixer.dropNextAnswers();
    pack().sendVlkSystemData(27, QByteArray(1, char(10)));
    ASSERT_TRUE(h.waitFor([&] { return link().isHeadInFlight(); }));
    for (int i = 0; i < 5; ++i) {
        h.advance(1000);
        mixer.sendMeterFrame();
        ASSERT_TRUE(h.waitFor([&] { return mixer.meterAnswers() == i + 1; }));
        link().checkDeadlines();
    }
    EXPECT_EQ(link().linkState(), State::Linked);
    h.advance(1000);
    link().checkDeadlines();
    EXPECT_EQ(link().linkState(), State::Closed);
    ASSERT_TRUE(h.waitFor([&] { return h.tcpStates.size() == 2; }));
    EXPECT_EQ(h.tcpStates[1].msg, trVelkor(QStringLiteral("disconnectStr")));
}

TEST(LinkConnect, AddressesThatAreNotNumericAreRefusedBeforeAnySocket)
{
    LinkHarness h;
    for (const char *address : {"", "mixer.local", "1.2.3", "10", "0x7f.1", "300.1.1.1", "127.0.0.1x", "::g"})
        EXPECT_EQ(link().connectSocketByDevice({QString::fromLatin1(address), QString(), 5000}), Result::BadAddress)
            << address;
    EXPECT_NE(link().linkState(), State::Connecting);
    EXPECT_FALSE(link().device().has_value() && link().device()->address == QStringLiteral("mixer.local"));
}

TEST(LinkConnect, ConnectWhileConnectingIsIgnored)
{
    LinkHarness h;
    MixerEmulator mixer(22);
    MixerEmulator other(22);
    ASSERT_TRUE(mixer.listen());
    ASSERT_TRUE(other.listen());
    h.connectTo(mixer);
    if (link().linkState() != State::Connecting)
        GTEST_SKIP() << "loopback connected at once";
    EXPECT_EQ(link().connectSocketByDevice({QStringLiteral("127.0.0.1"), QString(), other.port()}), Result::Ignored);
    ASSERT_TRUE(h.waitFor([&] { return h.tcpStates.size() == 1; }));
    EXPECT_TRUE(h.tcpStates[0].isConnect);
    EXPECT_EQ(other.connections(), 0);
    EXPECT_EQ(link().device()->port, mixer.port());
}

TEST(LinkConnect, RefusedPortFailsWithConnectFailed)
{
    LinkHarness h;
    quint16 port = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        port = probe.serverPort();
    }
    EXPECT_EQ(link().connectSocketByDevice({QStringLiteral("127.0.0.1"), QString(), port}), Result::Started);
    ASSERT_TRUE(h.waitFor([&] { return !h.tcpStates.isEmpty(); }));
    EXPECT_FALSE(h.tcpStates[0].isConnect);
    EXPECT_EQ(h.tcpStates[0].msg, connectFailed());
    EXPECT_EQ(link().linkState(), State::Closed);
}

TEST(LinkConnect, ConnectionThatHangsGivesUpAfterFiveSeconds)
{
    LinkHarness h;
    h.useManualClock();
    MixerEmulator mixer(22);
    ASSERT_TRUE(mixer.listen());
    h.connectTo(mixer);
    if (link().linkState() != State::Connecting)
        GTEST_SKIP() << "loopback connected at once";
    h.advance(SocketVelkorManger::kConnectTimeoutMs);
    link().checkDeadlines();
    EXPECT_EQ(link().linkState(), State::Closed);
    h.drain();
    ASSERT_EQ(h.tcpStates.size(), 1);
    EXPECT_EQ(h.tcpStates[0].msg, connectFailed());
}

// ---------------------------------------------------------------------------------------------
// The deadline timer on the real clock: short deadlines, and nothing but the timer to enforce
// them. Each phase's deadline is set far from the others, so a phase supervised with another
// phase's deadline closes too late.

namespace {
// How many connections the kernel has set up for a listening socket that nobody has accepted
// yet, and how many it keeps: while more wait than it keeps, it drops every new connection
// request, so a connect to the socket stays pending. -1 each where the kernel does not tell.
struct AcceptQueue
{
    int waiting = -1;
    int kept = -1;
    bool dropsNewConnects() const { return kept >= 0 && waiting > kept; }
};

AcceptQueue acceptQueueOf(qintptr listener)
{
#ifdef Q_OS_LINUX
    tcp_info info{};
    socklen_t size = sizeof info;
    if (::getsockopt(int(listener), IPPROTO_TCP, TCP_INFO, &info, &size) == 0 && info.tcpi_state == TCP_LISTEN)
        return {int(info.tcpi_unacked), int(info.tcpi_sacked)};  // a listener's accept queue goes here
#else
    Q_UNUSED(listener);
#endif
    return {};
}

// A loopback listener that takes no more connections: the one it has accepted fills its own
// queue, and the one left waiting fills the kernel's, so the kernel drops further connection
// requests and a connect to it stays pending until the caller gives up.
class FullListener
{
public:
    FullListener()
    {
        mServer.setListenBacklogSize(0);
        mServer.setMaxPendingConnections(1);
        if (!mServer.listen(QHostAddress::LocalHost)) {
            mWhyNot = "no loopback listener: " + mServer.errorString().toStdString();
            return;
        }
        connectFiller();
        if (!LinkHarness::waitFor([this] { return mServer.hasPendingConnections(); })) {
            mWhyNot = "the listener did not take the first connection within " + std::to_string(kWaitMs) + " ms";
            return;
        }
        // The listener's own queue is full now: it leaves the next connection in the kernel's,
        // which a backlog of 0 lets hold one.
        connectFiller();
        if (!LinkHarness::waitFor([this] { return acceptQueueOf(mServer.socketDescriptor()).dropsNewConnects(); })) {
            const AcceptQueue q = acceptQueueOf(mServer.socketDescriptor());
            mWhyNot = "the kernel's accept queue did not fill within " + std::to_string(kWaitMs) + " ms: "
                      + std::to_string(q.waiting) + " waiting, " + std::to_string(q.kept) + " kept";
        }
    }
    ::testing::AssertionResult isFull() const
    {
        if (mWhyNot.empty())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << mWhyNot;
    }
    quint16 port() const { return mServer.serverPort(); }

private:
    void connectFiller()
    {
        mFillers.push_back(std::make_unique<QTcpSocket>());
        mFillers.back()->connectToHost(QHostAddress::LocalHost, mServer.serverPort());
    }

    QTcpServer mServer;
    std::string mWhyNot;
    std::vector<std::unique_ptr<QTcpSocket>> mFillers;
};
} // namespace

class LinkDeadlineTimer : public ::testing::Test
{
protected:
    static constexpr int kDueMs = 300;     // the deadline under test
    static constexpr int kOtherMs = 60000; // every other deadline, well beyond kWaitMs

    // Waits for the link to announce its closing as the n-th state; the milliseconds from
    // `since` to then, or -1 when it did not come within kWaitMs.
    qint64 closeAnnouncedAfter(const QElapsedTimer &since, int n, bool *wasLinked = nullptr)
    {
        const bool announced = h.waitFor(
            [&] {
                if (wasLinked && link().linkState() == State::Linked)
                    *wasLinked = true;
                return h.tcpStates.size() >= n;
            },
            int(std::max<qint64>(0, kWaitMs - since.elapsed())));
        return announced ? since.elapsed() : -1;
    }

    LinkHarness h;
};

TEST_F(LinkDeadlineTimer, ConnectThatStaysPendingGivesUpAtTheConnectDeadline)
{
    FullListener listener;
    ASSERT_TRUE(listener.isFull()) << "could not leave a loopback connect pending";
    link().setTimeouts(kDueMs, kOtherMs, kOtherMs);
    QElapsedTimer clock;
    clock.start();
    ASSERT_EQ(link().connectSocketByDevice({QStringLiteral("127.0.0.1"), QString(), listener.port()}),
              Result::Started);
    bool wasLinked = false;
    const qint64 elapsed = closeAnnouncedAfter(clock, 1, &wasLinked);
    ASSERT_GE(elapsed, 0) << "the pending connect was not given up within " << kWaitMs << " ms";
    EXPECT_GE(elapsed, kDueMs);
    EXPECT_FALSE(wasLinked) << "the connect completed: this is not the connect phase";
    EXPECT_FALSE(h.tcpStates[0].isConnect);
    EXPECT_EQ(h.tcpStates[0].msg, connectFailed());
    EXPECT_EQ(link().linkState(), State::Closed);
}

TEST_F(LinkDeadlineTimer, StartUpWithoutAnswersFailsAtTheStartUpDeadline)
{
    MixerEmulator mixer(MixerEmulator::kPerformance);
    ASSERT_TRUE(mixer.listen());
    mixer.setSilent(true);
    link().setTimeouts(kOtherMs, kDueMs, kOtherMs);
    QElapsedTimer clock;
    clock.start();
    h.connectTo(mixer);
    const qint64 elapsed = closeAnnouncedAfter(clock, 1);
    ASSERT_GE(elapsed, 0) << "the unanswered start-up was not given up within " << kWaitMs << " ms";
    EXPECT_GE(elapsed, kDueMs);
    ASSERT_FALSE(mixer.requests().isEmpty()) << "the link never reached the start-up reads";
    EXPECT_EQ(mixer.requests().first().type, 0xA0);
    EXPECT_EQ(mixer.requests().first().dataType, 5);
    EXPECT_FALSE(h.tcpStates[0].isConnect);
    EXPECT_EQ(h.tcpStates[0].msg, connectFailed());
    EXPECT_EQ(link().linkState(), State::Closed);
}

TEST_F(LinkDeadlineTimer, FrameWithoutAnswerClosesAtTheAnswerDeadline)
{
    MixerEmulator mixer(MixerEmulator::kPerformance);
    ASSERT_TRUE(mixer.listen());
    ASSERT_TRUE(h.connectAndWait(mixer));
    link().setTimeouts(kOtherMs, kOtherMs, kDueMs);
    mixer.dropNextAnswers();
    QElapsedTimer clock;
    clock.start();
    pack().sendVlkSystemData(27, QByteArray(1, char(10)));
    const qint64 elapsed = closeAnnouncedAfter(clock, 2);
    ASSERT_GE(elapsed, 0) << "the unanswered frame did not close the link within " << kWaitMs << " ms";
    EXPECT_GE(elapsed, kDueMs);
    ASSERT_FALSE(mixer.requests().isEmpty());
    EXPECT_EQ(mixer.requests().last().type, 0xA1) << "the write reached the mixer";
    EXPECT_EQ(mixer.requests().last().module, 27);
    EXPECT_FALSE(h.tcpStates[1].isConnect);
    EXPECT_EQ(h.tcpStates[1].msg, trVelkor(QStringLiteral("disconnectStr")));
    EXPECT_EQ(link().linkState(), State::Closed);
}

// ---------------------------------------------------------------------------------------------
// Diagnostics

namespace {
struct LogLine
{
    QtMsgType type;
    QString text;
};
QList<LogLine> gVelkorLines;

void captureVelkor(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (context.category && QByteArrayView(context.category) == "velkor")
        gVelkorLines.append({type, text});
}

// Takes the category's lines under the given logging rules while it lives.
class VelkorLogCapture
{
public:
    explicit VelkorLogCapture(const QString &rules)
    {
        gVelkorLines.clear();
        mPrevious = qInstallMessageHandler(captureVelkor);
        QLoggingCategory::setFilterRules(rules);
    }
    ~VelkorLogCapture()
    {
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(mPrevious);
    }

private:
    QtMessageHandler mPrevious = nullptr;
};

// Both dumps show the frame's start marker: the received one in its header field, the sent one
// in the frame's bytes.
bool isFrameDump(const QString &text) { return text.contains(QStringLiteral("5A 5A 5A")); }
// The trace of a read that ended inside a frame: "receiving piece n".
bool isPartialReadTrace(const QString &text) { return text.contains(QStringLiteral("接收第")); }

std::string allLines()
{
    QString out;
    for (const LogLine &line : gVelkorLines)
        out += QString::number(int(line.type)) + QLatin1Char(' ') + line.text.left(160) + QLatin1Char('\n');
    return out.toStdString();
}
} // namespace

// Frame dumps are traces: with warnings alone switched on (what the README offers for "warnings
// and errors only") a session where nothing goes wrong prints nothing, and the dumps of both
// directions, and the trace of a read that ends inside a frame, come as debug lines whenever
// debug lines are on.
TEST(LinkLog, FrameDumpsAreDebugLinesOnly)
{
    struct Case
    {
        const char *rules;
        bool dumps;
    };
    for (const Case &c : {Case{"velkor.warning=true", false}, Case{"velkor=true", true},
                          Case{"velkor.debug=true", true}}) {
        SCOPED_TRACE(c.rules);
        LinkHarness h;
        MixerEmulator mixer(MixerEmulator::kPerformance);
        ASSERT_TRUE(mixer.listen());
        VelkorLogCapture capture{QString::fromLatin1(c.rules)};

        ASSERT_TRUE(h.connectAndWait(mixer)) << "the start-up exchange did not finish";
        pack().sendVlkSystemData(27, QByteArray(1, char(0x37)));
        ASSERT_TRUE(h.waitFor([&] { return link().sendQueue().isEmpty() && mixer.systemBlock.at(27) == char(0x37); }))
            << "the write was not sent and echoed";
        const QString sent = QString::fromLatin1(mixer.requests().last().raw.toHex(' ').toUpper());

        // A push from the mixer, in two pieces, the second sent once the link holds the first:
        // the link reassembles the frame across two reads. Nothing goes out in answer.
        const auto dumps = [] {
            return std::count_if(gVelkorLines.cbegin(), gVelkorLines.cend(),
                                 [](const LogLine &line) { return isFrameDump(line.text); });
        };
        const auto dumpsBeforePush = dumps();
        QObject listener;
        int systemEvents = 0;
        eventBusVelkor().onEventBus<SystemModelVelkor>(&listener, [&](const SystemModelVelkor &) { ++systemEvents; });
        const QByteArray push = MixerEmulator::encode(mixer.model(), 0xA1, 5, 27, 0, 0, QByteArray(1, char(0x38)));
        const auto closed = [&] { return h.tcpStates.size() > 1; };
        const auto closedText = [&] { return closed() ? h.tcpStates.last().msg.toStdString() : std::string(); };
        ASSERT_EQ(link().packageCount(), 0) << "a frame was partly read before the push";
        mixer.sendRaw(push.left(5));
        ASSERT_TRUE(h.waitFor([&] { return link().packageCount() > 0 || closed(); }))
            << "the link did not read the push's first piece";
        ASSERT_FALSE(closed()) << "the link closed on the first piece: " << closedText();
        mixer.sendRaw(push.mid(5));
        const auto pushed = [] { return data().mSystemModel.getSystemDataByModule(27).startsWith(char(0x38)); };
        ASSERT_TRUE(h.waitFor([&] { return pushed() || closed(); })) << "the pushed value did not arrive";
        ASSERT_TRUE(pushed()) << "the link closed on the second piece: " << closedText();
        EXPECT_EQ(link().packageCount(), 0) << "the push left part of a frame behind";
        // The push's event comes before the levels of a meter frame sent behind it.
        const int levelEventsBefore = h.levelEvents;
        mixer.sendMeterFrame();
        ASSERT_TRUE(h.waitFor([&] { return h.levelEvents > levelEventsBefore; }))
            << "the meter frame behind the push was not shown";
        EXPECT_EQ(systemEvents, 1) << "the push was applied " << systemEvents << " times";

        if (!c.dumps) {
            EXPECT_TRUE(gVelkorLines.isEmpty()) << allLines();
            continue;
        }
        const auto notDebug = std::find_if(gVelkorLines.cbegin(), gVelkorLines.cend(), [](const LogLine &line) {
            return (isFrameDump(line.text) || isPartialReadTrace(line.text)) && line.type != QtDebugMsg;
        });
        if (notDebug != gVelkorLines.cend()) {
            ADD_FAILURE() << "a frame trace at message type " << int(notDebug->type) << ": "
                          << notDebug->text.left(160).toStdString();
        }
        EXPECT_TRUE(std::any_of(gVelkorLines.cbegin(), gVelkorLines.cend(),
                                [](const LogLine &line) { return isPartialReadTrace(line.text); }))
            << "no trace of the read that ended inside the push\n" << allLines();
        EXPECT_TRUE(std::any_of(gVelkorLines.cbegin(), gVelkorLines.cend(),
                                [&](const LogLine &line) { return line.text.contains(sent); }))
            << "no dump of the sent frame " << sent.toStdString() << "\n" << allLines();
        EXPECT_GT(dumps(), dumpsBeforePush) << "no dump of the pushed frame\n" << allLines();
    }
}
