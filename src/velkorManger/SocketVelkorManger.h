#pragma once

#include "velkorManger/DeviceDataVelkor.h"
#include "velkorManger/FrameReaderVelkor.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <functional>
#include <optional>

class QIODevice;


// The one TCP link to the mixer: connect, close, the send queue with one frame in flight, and the
// receive path that reassembles frames and hands them to the mixer state.
class SocketVelkorManger : public QObject
{
    Q_OBJECT
public:
    enum class LinkState { NoLink, Connecting, Linked, Closed };
    enum class ConnectResult { Started, Ignored, BadAddress };
    enum class MessageKind { Info, Error };

    static constexpr int kSendIntervalMs = 5;
    static constexpr int kConnectTimeoutMs = 5000;
    static constexpr int kStartupTimeoutMs = 10000;
    static constexpr int kAnswerTimeoutMs = 6000;
    static constexpr int kRefusalInfoDelayMs = 300;
    static constexpr int kMessageDurationMs = 2000;

    static SocketVelkorManger &instance();

    // Starts connecting and returns at once. A text that is not a numeric address is refused
    // before any socket opens; a connect while one is being made (until the start-up reads are
    // through) is ignored; an open link is closed silently first.
    ConnectResult connectSocketByDevice(const DeviceDataVelkor &device);
    // message "" closes silently; connected is stored as the mixer state's connected flag.
    void closeVlkSocket(const QString &message, bool connected);
    void onVlkError(const QString &error);
    void onDoneCall();

    // Send queue: the head is the frame in flight once written.
    void socketWriteData(const QByteArray &frame);
    // Bytes 4..11 of a received frame: removes the head when it answers it.
    void checkHeadListIsRemove(int frameType, int dataType, int module, int srcType, int srcIndex, int dstType,
                               int dstIndex, int offset);
    void msgVlkPackRemoveHead();
    // Send-timer tick.
    void checkMessageAndSend();

    // Receive entry point: one chunk of the byte stream.
    void onData16(const QByteArray &chunk);
    // Connect, start-up and answer time-outs; run by a timer set to the earliest of them,
    // callable by tests.
    void checkDeadlines();

    LinkState linkState() const { return mLinkState; }
    // The device of the last connect; kept after a close.
    const std::optional<DeviceDataVelkor> &device() const { return mDevice; }
    const QList<QByteArray> &sendQueue() const { return mMessagePackList; }
    bool isCanSend() const { return mIsCanSend; }
    bool isHeadInFlight() const { return mHeadInFlight; }
    int packageCount() const { return mPackageCount; }
    bool isStartupDone() const { return mStartupDone; }
    bool isSendTimerActive() const { return mMessagePackTimer.isActive(); }
    // Milliseconds until the deadline timer fires, -1 while none is due.
    int deadlineTimerRemainingMs() const { return mDeadlineTimer.remainingTime(); }

    // Injection points for tests, fuzzing and benchmarks.
    void setSendIntervalMs(int ms);
    void setTimeouts(int connectMs, int startupMs, int answerMs);
    void setRefusalInfoDelayMs(int ms) { mRefusalInfoDelayMs = ms; }
    // Milliseconds on a monotonic clock; nullptr restores the real one.
    void setClock(std::function<qint64()> nowMs);
    // Runs a link over an already open device (or none: frames are then dropped as written)
    // exactly as over a freshly connected socket.
    void beginLinkOn(QIODevice *device);

signals:
    // A message for the busy and message overlay.
    void messageRequested(SocketVelkorManger::MessageKind kind, const QString &text, int durationMs);

private:
    explicit SocketVelkorManger(QObject *parent = nullptr);

    void _beginLink(QIODevice *device);
    void _startVlkMsgTimer();
    void _stopMessagePackTimer();
    void _armSendTimer();
    // Sets the deadline timer to the earliest deadline that applies now, or stops it.
    void _armDeadlineTimer();
    std::optional<qint64> _nextDeadline() const;
    void _receiveResetData();
    void _pareSocketData(const VlkFrameVelkor &frame);
    bool _hasWaitingWriteTo(const VlkFrameVelkor &f) const;
    void _getVlkData(const VlkFrameVelkor &frame);
    void _updateVlkData(const VlkFrameVelkor &frame);
    void _onMeterFrame(const VlkFrameVelkor &frame);
    void _queueStartupReads();
    void _onParseError(const QString &what);
    void _onPeerClosed();
    void _logSend(const QByteArray &frame) const;
    void _logReceive(const VlkFrameVelkor &frame) const;
    qint64 _now() const;

    LinkState mLinkState = LinkState::NoLink;
    QPointer<QTcpSocket> mSocket;
    QPointer<QIODevice> mWriteDevice;
    bool mHasWriteDevice = false;
    std::optional<DeviceDataVelkor> mDevice;
    FrameReaderVelkor mReceiveList;
    int mPackageCount = 0;
    quint64 mGeneration = 0;  // bumped by every connect and close; stale callbacks compare it

    QList<QByteArray> mMessagePackList;
    QTimer mMessagePackTimer;
    bool mIsCanSend = false;
    bool mHeadInFlight = false;

    bool mModelByteKnown = false;
    bool mStartupDone = false;
    qint64 mConnectStartedAt = 0;
    qint64 mHeadWrittenAt = 0;
    QTimer mDeadlineTimer;
    qint64 mDeadlineArmedFor = 0; // the deadline the running timer is set to
    int mConnectTimeoutMs = kConnectTimeoutMs;
    int mStartupTimeoutMs = kStartupTimeoutMs;
    int mAnswerTimeoutMs = kAnswerTimeoutMs;
    int mRefusalInfoDelayMs = kRefusalInfoDelayMs;
    QElapsedTimer mClock;
    std::function<qint64()> mNow;
};
