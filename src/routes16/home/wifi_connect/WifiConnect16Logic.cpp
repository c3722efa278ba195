/*
 * Finds mixers on the network over UDP and starts a TCP connection to the one chosen. _initSocket
 * binds a fresh socket; _search clears the list, shows a busy overlay, arms a time-out and sends
 * the probe to the stored target. parseReply checks each reply, and a valid one is appended as a
 * device. Row taps fill the address text, and clickConnect checks it in a fixed order before
 * handing a device to SocketVelkorManger. The discovery target and manual port are static and
 * shared by every instance; onReady and onClose open and tear down the socket and the TCP-state
 * subscription.
 */
#include "routes16/home/wifi_connect/WifiConnect16Logic.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "modelsVelkor/even/TcpStateEvent.h"
#include "platformVelkor/OverlayLogicVelkor.h"
#include "utilsVelkor/HexUtils16.h"
#include "utilsVelkor/LogUtils16.h"
#include "velkorManger/DataMangerVelkor.h"
#include "velkorManger/SocketVelkorManger.h"

#include <QNetworkDatagram>
#include <QPointer>
#include <QUdpSocket>

// Sent as the probe, and also required at the start of every reply.
const QByteArray WifiConnect16Logic::kProbe = QByteArrayLiteral("QUENDRA");

namespace {
// Function-local statics: one value for the whole program, shared by every controller and kept
// between page openings.
WifiConnect16Logic::DiscoveryTarget &targetStore()
{
    static WifiConnect16Logic::DiscoveryTarget target;
    return target;
}

int &manualPortStore()
{
    // Starts at kManualPort until setManualPort changes it.
    static int port = WifiConnect16Logic::kManualPort;
    return port;
}

QString dotted(const QByteArray &bytes)
{
    QStringList parts;
    for (char c : bytes)
        parts << QString::number(quint8(c));
    return parts.join(QLatin1Char('.'));
}

// The sender as plain numeric text: an IPv4 peer seen through a dual-stack socket is shown as
// IPv4, so that it compares equal with the same address typed by hand.
QString senderText(const QHostAddress &sender)
{
    bool isV4 = false;
    const quint32 v4 = sender.toIPv4Address(&isV4);
    return isV4 ? QHostAddress(v4).toString() : sender.toString();
}
} // namespace

void WifiConnect16Logic::setManualPort(int port) { manualPortStore() = port; }

int WifiConnect16Logic::manualPort() { return manualPortStore(); }

void WifiConnect16Logic::setDiscoveryTarget(const DiscoveryTarget &target) { targetStore() = target; }

WifiConnect16Logic::DiscoveryTarget WifiConnect16Logic::discoveryTarget() { return targetStore(); }

bool WifiConnect16Logic::setDiscoveryTargetText(const QString &text)
{
    // Invalid text leaves the stored target unchanged; the return value tells the caller which
    // happened.
    const std::optional<DiscoveryTarget> target = discoveryTargetFromText(text);
    if (target)
        targetStore() = *target;
    return target.has_value();
}

std::optional<WifiConnect16Logic::DiscoveryTarget> WifiConnect16Logic::discoveryTargetFromText(const QString &text)
{
    QString host = text.trimmed();
    // Without a port suffix, the default discovery port is used.
    quint16 port = kDiscoveryPort;
    const int colon = host.lastIndexOf(QLatin1Char(':'));
    if (colon > 0 && host.count(QLatin1Char(':')) == 1) {
        bool ok = false;
        const uint p = host.mid(colon + 1).toUInt(&ok);
        if (!ok || p == 0 || p > 65535)
            return std::nullopt;
        port = quint16(p);
        host.truncate(colon);
    }
    QHostAddress address;
    // Text that does not parse as a numeric IPv4 or IPv6 address, such as ":5000", rejects the
    // whole input.
    if (!address.setAddress(host))
        return std::nullopt;
    DiscoveryTarget t;
    t.target = address;
    t.port = port;
    // A probe to loopback is answered on loopback: listen there only.
    t.bind = address.isLoopback() ? QHostAddress(QHostAddress::LocalHost) : QHostAddress(QHostAddress::AnyIPv4);
    return t;
}

std::optional<DeviceDataVelkor> WifiConnect16Logic::parseReply(const QByteArray &datagram, const QHostAddress &sender)
{
    // Replies shorter than kReplyMinLength are dropped before any byte is read, so the fixed
    // offsets below stay in range.
    if (datagram.size() < kReplyMinLength)
        return std::nullopt;
    // Fixed layout: byte 7 is the model, bytes 8–11 the version, 12–15 the mac, 16–31 the name as
    // UTF-8, and 32–33 the port as converted by listInt2Num.
    const int model = quint8(datagram.at(7));
    const QString name = HexUtils16::utf82StringOrEmpty(datagram.mid(16, 16));
    const QByteArray portBytes = datagram.mid(32, 2);
    const int port = int(HexUtils16::listInt2Num(portBytes));
    LogUtils16::i(QStringLiteral("discovery reply: ") + HexUtils16::uint8ListToHex(datagram));
    LogUtils16::i(QStringLiteral("signature ") + QString::fromLatin1(datagram.left(7)) + QStringLiteral(" model ")
                  + QString::number(model) + QStringLiteral(" name ") + name + QStringLiteral(" from ")
                  + senderText(sender) + QStringLiteral(" port bytes ") + HexUtils16::uint8ListToHex(portBytes)
                  + QStringLiteral("= ") + QString::number(port) + QStringLiteral(" version ")
                  + dotted(datagram.mid(8, 4)) + QStringLiteral(" mac ") + dotted(datagram.mid(12, 4)));
    // Every reply is logged, including one rejected here for a wrong signature or an unknown
    // model.
    if (!datagram.startsWith(kProbe))
        return std::nullopt;
    if (model != DataMangerVelkor::kPerformanceModel && model != DataMangerVelkor::kConferenceModel)
        return std::nullopt;
    // The device's address is the sender's address as text, not anything in the payload.
    return DeviceDataVelkor{senderText(sender), name, port};
}

WifiConnect16Logic::WifiConnect16Logic() = default;

// Closing in the destructor also covers a controller destroyed without onClose.
WifiConnect16Logic::~WifiConnect16Logic() { _colseSocket(); }

void WifiConnect16Logic::onReady()
{
    // Keeps the shared connected flag in step with the TCP state and redraws, which re-evaluates
    // getDeviceState.
    mTcpSub = eventBusVelkor().onEventBus<TcpStateEvent>(this, [this](const TcpStateEvent &e) {
        velkorDataManger().mIsConnect = e.isConnect;
        update();
    });
    _initSocket();
}

void WifiConnect16Logic::onClose()
{
    // Unsubscribes before closing the socket; the overlay dismissal clears a busy or info message
    // left by this page.
    if (mTcpSub)
        eventBusVelkor().remove(*mTcpSub);
    mTcpSub.reset();
    _colseSocket();
    OverlayLogicVelkor::instance().dismiss();
}

// --- Discovery ---

void WifiConnect16Logic::_initSocket()
{
    // Any previous socket is closed first, so a new search never listens on two sockets.
    _colseSocket();
    auto *socket = new QUdpSocket(this);
    const DiscoveryTarget t = discoveryTarget();
    // Port 0 lets the system pick a free local port, which localPort then reports.
    if (!socket->bind(t.bind, 0)) {
        // Nothing to report: Search tries again.
        LogUtils16::w(QStringLiteral("discovery socket not bound: ") + socket->errorString());
        // Without a bound socket, no probe is sent and no busy overlay is shown.
        delete socket;
        return;
    }
    mSocket = socket;
    connect(socket, &QUdpSocket::readyRead, this, &WifiConnect16Logic::_onReadyRead);
    _search();
}

void WifiConnect16Logic::_colseSocket()
{
    if (!mSocket)
        return;
    QUdpSocket *socket = mSocket;
    // The pointer is cleared and signals are disconnected before closing, so _onReadyRead's loop
    // stops, localPort reports 0, and nothing from this socket reaches the controller again.
    mSocket = nullptr;
    disconnect(socket, nullptr, this, nullptr);
    socket->close();
    socket->deleteLater();
}

quint16 WifiConnect16Logic::localPort() const { return mSocket ? mSocket->localPort() : 0; }

void WifiConnect16Logic::_search()
{
    _overtimeTimerOpen();
    OverlayLogicVelkor::instance().showBusy(trVelkor(QStringLiteral("searchingStr")));
    // The list is cleared and redrawn before sending, so devices from an earlier probe vanish.
    mDeviceList.clear();
    update();
    if (!mSocket)
        return;
    const DiscoveryTarget t = discoveryTarget();
    // A short or failed write is only logged; the time-out still ends the search.
    if (mSocket->writeDatagram(kProbe, t.target, t.port) != kProbe.size())
        LogUtils16::w(QStringLiteral("discovery probe not sent: ") + mSocket->errorString());
}

void WifiConnect16Logic::_overtimeTimerOpen()
{
    _overtimeTimerClose();
    // The source is remembered so that the timer is later stopped only on the source that started
    // it.
    mOvertimeSource = &TimeSourceVelkor::current();
    // Tied to the overlay, not to this controller: a time-out that runs out after the page has
    // closed still ends the search's indicator. It ends only that: a message shown since stays.
    mOvertimeTimer = mOvertimeSource->singleShot(kSearchTimeoutMs, &OverlayLogicVelkor::instance(),
                                                 [self = QPointer(this)] {
        auto &overlay = OverlayLogicVelkor::instance();
        const auto &shown = overlay.current();
        if (shown.kind != OverlayLogicVelkor::Kind::Busy || shown.text != trVelkor(QStringLiteral("searchingStr")))
            return;
        // If the controller is gone, the indicator is simply dismissed; otherwise an empty list
        // turns it into the no-device message.
        if (self && self->mDeviceList.isEmpty())
            overlay.showInfo(trVelkor(QStringLiteral("noDeviceFoundStr")));
        else
            overlay.dismiss();
    });
}

void WifiConnect16Logic::_overtimeTimerClose()
{
    // If the time source has changed since, the id belongs to another source, so it is only
    // forgotten, not stopped.
    if (mOvertimeTimer && mOvertimeSource == &TimeSourceVelkor::current())
        mOvertimeSource->stop(mOvertimeTimer);
    mOvertimeTimer = 0;
    mOvertimeSource = nullptr;
}

bool WifiConnect16Logic::isSearchTimerRunning() const
{
    // True only for a timer id from the current source that the source still reports as active.
    return mOvertimeTimer && mOvertimeSource == &TimeSourceVelkor::current() && mOvertimeSource->isActive(mOvertimeTimer);
}

void WifiConnect16Logic::_onReadyRead()
{
    // Read every datagram that is waiting: one notification may stand for several.
    while (mSocket && mSocket->hasPendingDatagrams()) {
        const QNetworkDatagram d = mSocket->receiveDatagram();
        // An invalid datagram ends this round of reading.
        if (!d.isValid())
            break;
        // The sender port is only logged; the device keeps the port field from the reply itself.
        _onDatagram(d.data(), d.senderAddress(), d.senderPort());
    }
}

void WifiConnect16Logic::_onDatagram(const QByteArray &data, const QHostAddress &sender, int senderPort)
{
    if (data.size() < kReplyMinLength)
        return;
    LogUtils16::i(QStringLiteral("discovery reply from UDP port ") + QString::number(senderPort));
    if (const auto device = parseReply(data, sender))
        _addDevice(*device);
}

void WifiConnect16Logic::_addDevice(const DeviceDataVelkor &device)
{
    // The first reply ends the busy indicator, so the time-out later finds no search overlay and
    // leaves things as they are.
    OverlayLogicVelkor::instance().dismiss();
    mDeviceList.append(device);
    update();
}

void WifiConnect16Logic::clickSearch()
{
    mDeviceList.clear();
    update();
    // Rebuilding the socket also sends a fresh probe and restarts the time-out.
    _initSocket();
}

// --- Rows, connect, disconnect ---

void WifiConnect16Logic::clickDeviceItem(int index)
{
    // Tapping the selected row again deselects it and clears the address. An out-of-range index
    // changes nothing but still redraws.
    if (index == mSelectIndex) {
        mSelectIndex = -1;
        mAddressText.clear();
    } else if (index >= 0 && index < mDeviceList.size()) {
        mSelectIndex = index;
        // The address is copied into the editable field, cut to kAddressMaxLength characters.
        mAddressText = mDeviceList.at(index).address.left(kAddressMaxLength);
    }
    update();
}

bool WifiConnect16Logic::getDeviceState(int index) const
{
    if (index < 0 || index >= mDeviceList.size() || !velkorDataManger().mIsConnect)
        return false;
    const auto &stored = SocketVelkorManger::instance().device();
    const QString storedAddress = stored ? stored->address : QString();
    // A row is lit only while connected and only when its address equals the connected device's
    // stored address.
    return mDeviceList.at(index).address == storedAddress;
}

void WifiConnect16Logic::setAddressText(const QString &text) { mAddressText = text.left(kAddressMaxLength); }

WifiConnect16Logic::ConnectOutcome WifiConnect16Logic::clickConnect()
{
    auto &overlay = OverlayLogicVelkor::instance();
    const QString text = mAddressText;
    // Checks run in this order: nothing chosen or typed, already connected, empty address, tapped
    // too soon, link already connecting.
    if (mSelectIndex == -1 && text.isEmpty()) {
        overlay.showInfo(trVelkor(QStringLiteral("pleaseChooseDeviceStr")));
        return ConnectOutcome::NoDevice;
    }
    if (velkorDataManger().mIsConnect) {
        overlay.showInfo(trVelkor(QStringLiteral("pleaseDisconnectStr")));
        return ConnectOutcome::DisconnectFirst;
    }
    if (text.isEmpty()) {
        overlay.showToast(trVelkor(QStringLiteral("ipInfoSwitchStr")));
        return ConnectOutcome::NoAddress;
    }
    const qint64 now = mClock();
    // mClock counts microseconds, hence the gap in milliseconds × 1000.
    const bool tooSoon = mLastConnectMicros && now - *mLastConnectMicros < qint64(kConnectGapMs) * 1000;
    // The time is stored even for a refused tap, so repeated taps keep pushing the allowed moment
    // back by the full gap.
    mLastConnectMicros = now;
    if (tooSoon)
        return ConnectOutcome::TooSoon;

    auto &link = SocketVelkorManger::instance();
    if (link.linkState() == SocketVelkorManger::LinkState::Connecting)
        return ConnectOutcome::AlreadyConnecting;
    // A selection that a new search left behind the end of the list has no port: use the
    // port of an address typed by hand.
    const bool rowValid = mSelectIndex >= 0 && mSelectIndex < mDeviceList.size();
    // The device uses the address text, which may have been edited after a row was picked,
    // together with that row's port.
    const DeviceDataVelkor device{text, QString(), rowValid ? mDeviceList.at(mSelectIndex).port : manualPort()};
    _overtimeTimerClose();
    const auto result = link.connectSocketByDevice(device);
    if (result == SocketVelkorManger::ConnectResult::BadAddress) {
        overlay.showToast(trVelkor(QStringLiteral("ipInfoSwitchStr")));
        update();
        return ConnectOutcome::BadAddress;
    }
    // When the link manager ignores the request, it is reported as already connecting, and the
    // overlay is left unchanged.
    if (result == SocketVelkorManger::ConnectResult::Ignored)
        return ConnectOutcome::AlreadyConnecting;
    overlay.showBusy(trVelkor(QStringLiteral("connectingStr")));
    update();
    return ConnectOutcome::Started;
}

void WifiConnect16Logic::clickDisconnect()
{
    SocketVelkorManger::instance().closeVlkSocket(trVelkor(QStringLiteral("disconnectStr")), false);
    update();
}
