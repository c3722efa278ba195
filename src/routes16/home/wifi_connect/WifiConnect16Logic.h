#pragma once

#include "platformVelkor/BaseLogicVelkor.h"
#include "platformVelkor/TimeSourceVelkor.h"
#include "utilsVelkor/EventBusUtilsVelkor.h"
#include "velkorManger/DeviceDataVelkor.h"
#include "widgets/ClockVelkor.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <optional>

class QUdpSocket;

// Controller of the connection page: finds mixers with one UDP probe per visit, keeps the list
// of replies, the selected row and the address field, and starts or closes the control link.
// Discovery runs only while the page's controller is alive (ready .. close).
class WifiConnect16Logic : public BaseLogicVelkor
{
    Q_OBJECT
public:
    static constexpr int kReplyMinLength = 34;
    static constexpr int kSearchTimeoutMs = 6000;
    static constexpr int kConnectGapMs = 500;
    static constexpr int kManualPort = 5000;
    static constexpr int kAddressMaxLength = 15;
    static constexpr quint16 kDiscoveryPort = 6001;
    static const QByteArray kProbe;

    // Where the probe goes and where its socket is bound: the limited broadcast on port 6001
    // from every interface by default. Tests and trials point it at a responder on loopback.
    struct DiscoveryTarget
    {
        QHostAddress target = QHostAddress(QHostAddress::Broadcast);
        quint16 port = kDiscoveryPort;
        QHostAddress bind = QHostAddress(QHostAddress::AnyIPv4);
    };
    static void setDiscoveryTarget(const DiscoveryTarget &target);
    static DiscoveryTarget discoveryTarget();
    // "host:port" (port optional); false, changing nothing, when the text is no numeric address.
    static bool setDiscoveryTargetText(const QString &text);
    // The target "host:port" (port optional) names; none when the text is no numeric address.
    static std::optional<DiscoveryTarget> discoveryTargetFromText(const QString &text);

    // The port of an address typed by hand (5000); tests point it at an emulator.
    static void setManualPort(int port);
    static int manualPort();

    // A reply datagram as a device record, or none when it is short, foreign or of another model.
    static std::optional<DeviceDataVelkor> parseReply(const QByteArray &datagram, const QHostAddress &sender);

    // What one Connect press did, in the order the checks run.
    enum class ConnectOutcome {
        NoDevice,          // nothing selected, field empty
        DisconnectFirst,   // a mixer is connected
        NoAddress,         // a row is selected but the field was emptied
        TooSoon,           // less than 500 ms after the last press
        BadAddress,        // not a numeric address: refused before any socket opens
        AlreadyConnecting, // an attempt is under way; this press is ignored
        Started,
    };

    WifiConnect16Logic();
    ~WifiConnect16Logic() override;

    void onReady() override;
    void onClose() override;

    // --- What the view calls ---
    void clickDeviceItem(int index);
    bool getDeviceState(int index) const;
    ConnectOutcome clickConnect();
    void clickDisconnect();
    void clickSearch();
    // The address field's text as the user edits it (at most 15 characters).
    void setAddressText(const QString &text);

    const QList<DeviceDataVelkor> &deviceList() const { return mDeviceList; }
    int selectIndex() const { return mSelectIndex; }
    QString addressText() const { return mAddressText; }

    // --- Discovery steps ---
    void _initSocket();
    void _colseSocket();
    void _search();
    void _overtimeTimerOpen();
    void _overtimeTimerClose();
    void _addDevice(const DeviceDataVelkor &device);
    // The bound UDP port, 0 while no socket is bound.
    quint16 localPort() const;
    bool isSearchTimerRunning() const;

    // The clock of the 500 ms press guard (microseconds, monotonic).
    void setClock(ClockVelkor::Source clock) { mClock = std::move(clock); }

private:
    void _onReadyRead();
    void _onDatagram(const QByteArray &data, const QHostAddress &sender, int senderPort);

    QPointer<QUdpSocket> mSocket;
    TimeSourceVelkor::TimerId mOvertimeTimer = 0;
    TimeSourceVelkor *mOvertimeSource = nullptr;
    QList<DeviceDataVelkor> mDeviceList;
    int mSelectIndex = -1;
    QString mAddressText;
    std::optional<qint64> mLastConnectMicros;
    ClockVelkor::Source mClock = ClockVelkor::steady();
    std::optional<EventBusUtilsVelkor::Subscription> mTcpSub;
};
