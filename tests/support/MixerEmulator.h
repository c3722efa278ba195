#pragma once

#include "EmulatorSceneStore.h"
#include "EmulatorLibraryStore.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpSocket>
#include <QString>
#include <QTimer>
#include <array>
#include <functional>

class QTcpServer;

class QUdpSocket;

// A scriptable mixer on 127.0.0.1 for the link's tests and for trying the application without
// hardware. It speaks the control protocol with its own codec (not the application's), answers
// the start-up reads, echoes and applies writes, pushes, sends meter frames and checks their
// answers, and misbehaves on request.
class MixerEmulator : public QObject
{
    Q_OBJECT
public:
    // One frame as the emulator decoded it.
    struct Frame
    {
        int model = 0;
        int type = 0;
        int dataType = 0;
        int module = 0;
        int srcType = 0;
        int srcIndex = 0;
        int dstType = 0;
        int dstIndex = 0;
        int offset = 0;
        QByteArray payload;
        bool checkOk = false;  // check byte and end byte as the protocol wants them
        QByteArray raw;        // the frame's bytes as received
        QByteArray header() const;  // bytes 4..11
    };

    static constexpr int kPerformance = 22;
    static constexpr int kConference = 23;

    explicit MixerEmulator(int model = kPerformance, QObject *parent = nullptr);
    ~MixerEmulator() override;

    // Listens on 127.0.0.1 only; port 0 lets the system choose.
    bool listen(quint16 port = 0);
    quint16 port() const;
    int model() const { return mModel; }

    // The emulator's codec.
    static QByteArray encode(int model, int type, int dataType, int module, int srcIndex, int offset,
                             const QByteArray &payload, int srcType = 0, int dstType = 0, int dstIndex = 0);

    // --- Byte images the emulator serves; tests may replace any of them ---
    QByteArray systemBlock;   // 191 bytes (performance) or 192 (conference)
    QByteArray musicBlock;    // 151 bytes plus 65 per file entry
    QByteArray bleBlock;      // 28 bytes
    QByteArray signalBlock;   // 7 bytes
    QByteArray sceneList;     // 37 bytes plus 56 per scene
    QByteArray wholeState;    // 9118 or 9225 bytes, optionally plus the 156-byte preset table
    std::array<QByteArray, 5> libraryLists;  // data types 16..20: 56 bytes per entry

    static int systemBlockSize(int model) { return model == kConference ? 192 : 191; }
    static int wholeStateSize(int model) { return model == kConference ? 9225 : 9118; }
    static int meterPayloadSize(int model) { return model == kConference ? 788 : 340; }
    // The firmware text at the start of the system block's version module; its minor number
    // decides whether the equaliser-type libraries exist.
    void setVersionText(const QString &text);
    void setDeviceName(const QString &name) { mDeviceName = name; }
    // The preset libraries' operations (data types 16..20) and the settings saved into entries.
    EmulatorLibraryStore &libraries() { return mLibraries; }

    // --- Behaviour ---
    // Answer nothing at all (reads, writes); meters still go out when started.
    void setSilent(bool on) { mSilent = on; }
    // Keep answers back until releaseHeldAnswers().
    void setHoldAnswers(bool on) { mHoldAnswers = on; }
    void releaseHeldAnswers();
    // Answer every request this many milliseconds late, in order (0: at once), as a busy mixer
    // over a slow network does.
    void setAnswerDelayMs(int ms) { mAnswerDelayMs = ms; }
    // Swallow the answers to the next n requests.
    void dropNextAnswers(int n = 1) { mDropAnswers += n; }
    // Answer the next request with a refusal frame (A8) instead.
    void refuseNextRequest() { mRefuseNext = true; }
    // Called with each request before it is answered; return false to leave it unanswered.
    void setRequestFilter(std::function<bool(const Frame &)> filter) { mFilter = std::move(filter); }

    // --- Actions on the connected client ---
    void refuse();
    void sendGarbage(const QByteArray &bytes = QByteArray::fromHex("00112233445566778899AABBCCDDEEFF"));
    // Writes the bytes in chunks, flushing after each (the network may still merge them).
    void sendRaw(const QByteArray &bytes, const QList<int> &pieceSizes = {});
    void push(int dataType, int module, int srcIndex, int offset, const QByteArray &payload);
    // Takes the system block given, pushing each module that changes on its own, as the mixer
    // does when its settings change. True when anything was pushed.
    bool pushSystemChanges(const QByteArray &block);
    void closeClient();
    bool hasClient() const { return mClient != nullptr; }

    // Meter frames: sent every intervalMs; a payload size of -1 takes the model's.
    void startMeters(int intervalMs, int payloadSize = -1);
    // Levels that move from one frame to the next, as a show's do; fixed levels by default.
    void setMovingMeters(bool moving) { mMovingMeters = moving; }
    void stopMeters();
    QByteArray meterPayload(int payloadSize = -1) const;
    void sendMeterFrame(int payloadSize = -1);
    int meterFramesSent() const { return mMeterFramesSent; }
    int meterAnswers() const { return mMeterAnswers; }
    int badMeterAnswers() const { return mBadMeterAnswers; }

    // --- What the client sent ---
    const QList<Frame> &received() const { return mReceived; }
    // Requests only (meter answers left out), in arrival order.
    QList<Frame> requests() const;
    int protocolErrors() const { return mProtocolErrors; }
    // Answers (replies, echoes, refusals) written to the client so far.
    int answersSent() const { return mAnswersSent; }
    int connections() const { return mConnections; }
    void clearRecords();

    // --- Discovery: answers "QUENDRA" probes that come from loopback ---
    bool startDiscovery(quint16 udpPort = 0);
    quint16 discoveryPort() const;
    QByteArray discoveryReply() const;

signals:
    void frameReceived(const MixerEmulator::Frame &frame);
    void clientConnected();
    void clientDisconnected();

private:
    void _onNewConnection();
    void _onReadyRead();
    void _handle(const Frame &frame);
    QByteArray _readReply(const Frame &frame) const;
    void _applyWrite(const Frame &frame);
    void _send(const QByteArray &bytes);
    void _sendAnswer(const QByteArray &answer);
    void _onDiscoveryDatagram();

    int mModel;
    QString mDeviceName = QStringLiteral("Emulated Mixer");
    QTcpServer *mServer;
    QPointer<QTcpSocket> mClient;
    QByteArray mIn;
    QList<Frame> mReceived;
    QList<QByteArray> mHeld;
    int mProtocolErrors = 0;
    int mAnswersSent = 0;
    int mConnections = 0;
    bool mSilent = false;
    bool mHoldAnswers = false;
    bool mRefuseNext = false;
    int mDropAnswers = 0;
    int mAnswerDelayMs = 0;
    std::function<bool(const Frame &)> mFilter;
    QTimer mMeterTimer;
    int mMeterPayloadSize = -1;
    int mMeterFramesSent = 0;
    bool mMovingMeters = false;
    int mMeterAnswers = 0;
    int mBadMeterAnswers = 0;
    QUdpSocket *mDiscovery = nullptr;
    EmulatorSceneStore mScenes;
    EmulatorLibraryStore mLibraries{libraryLists, wholeState, mModel};
};
