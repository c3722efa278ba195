#pragma once

#include "MixerEmulator.h"
#include "SpinEventLoop.h"

#include "velkorManger/SocketVelkorManger.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

// Puts the process-wide link back into a known state and records what it announces, so tests
// can drive it against a MixerEmulator. Waiting spins the event loop until a condition holds.
class LinkHarness : public QObject
{
    Q_OBJECT
public:
    struct TcpState
    {
        bool isConnect;
        QString msg;
    };
    struct Message
    {
        SocketVelkorManger::MessageKind kind;
        QString text;
    };

    LinkHarness();
    ~LinkHarness() override;

    static SocketVelkorManger &link() { return SocketVelkorManger::instance(); }

    // Starts a connection to the emulator (which must be listening).
    void connectTo(const MixerEmulator &mixer);
    // Connects and waits for the whole-state reply to announce the connection.
    bool connectAndWait(const MixerEmulator &mixer, int timeoutMs = kWaitMs);
    // Spins the event loop until pred() holds or the time is up; returns pred().
    static bool waitFor(const std::function<bool()> &pred, int timeoutMs = kWaitMs);
    // Spins the event loop for pending work only (queued events, socket notifications).
    static void drain();

    // A clock the test moves by hand.
    void useManualClock();
    void advance(qint64 ms) { mNow += ms; }

    QList<TcpState> tcpStates;
    QList<Message> messages;
    int levelEvents = 0;

private:
    qint64 mNow = 1'000'000;
    bool mLogWasEnabled;
};
