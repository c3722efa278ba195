/*
 * Tests the Wi-Fi connection controller: the static parsing of discovery replies and of the
 * discovery target text, then a controller run against a mixer emulator on loopback. Discovery
 * replies reach the controller's UDP socket and become device rows, while the overlay moves
 * through searching, no device found, connecting and refusal messages. A manual time source drives
 * the search time-out and toast expiry, and the microsecond clock given to the controller drives
 * the 500 ms press guard in clickConnect. Connect and disconnect go through the link that
 * LinkHarness exposes, and its tcpStates list records each connection state event.
 */
#include "routes16/home/wifi_connect/WifiConnect16Logic.h"

#include "routes16/home/HomeTestSupport.h"
#include "LinkHarness.h"
#include "MixerEmulator.h"
#include "SpinEventLoop.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "modelsVelkor/even/TcpStateEvent.h"
#include "platformVelkor/ManualTimeSourceVelkor.h"
#include "velkorManger/SocketVelkorManger.h"

#include <QNetworkDatagram>
#include <QUdpSocket>
#include <gtest/gtest.h>

using namespace home_test;
using Outcome = WifiConnect16Logic::ConnectOutcome;

namespace {

// Source address handed to parseReply; accepted rows must carry it as their address text.
const QHostAddress kFrom(QStringLiteral("192.0.2.7"));

TEST(WifiDiscoveryReply, AcceptsOnlyFullRepliesOfBothModels)
{
    // A reply is accepted when it has at least 34 bytes, a model of 22 or 23, and the expected
    // signature in its first seven bytes, compared with case; bytes after the 34th are ignored.
    const QByteArray good = discoveryReply(22, "abc", 5000);
    ASSERT_EQ(good.size(), 34);
    QByteArray foreign = good;
    // Replaces the seven signature bytes with a different word, which the parser must reject.
    foreign.replace(0, 7, "quendra");
    struct Row
    {
        const char *what;
        QByteArray datagram;
        bool accepted;
    };
    const Row rows[] = {
        {"exactly 34 bytes", good, true},
        {"33 bytes", good.left(33), false},
        {"6 bytes more", good + QByteArray(6, 'x'), true},
        {"conference model", discoveryReply(23, "abc", 5000), true},
        {"model 24", discoveryReply(24, "abc", 5000), false},
        {"model 0", discoveryReply(0, "abc", 5000), false},
        {"signature in other case", foreign, false},
        {"empty", QByteArray(), false},
    };
    for (const Row &r : rows) {
        const auto device = WifiConnect16Logic::parseReply(r.datagram, kFrom);
        EXPECT_EQ(device.has_value(), r.accepted) << r.what;
        if (device) {
            EXPECT_EQ(device->address, QStringLiteral("192.0.2.7")) << r.what;
            EXPECT_EQ(device->name, QStringLiteral("abc")) << r.what;
            EXPECT_EQ(device->port, 5000) << r.what;
        }
    }
}

TEST(WifiDiscoveryReply, NameAndPortFields)
{
    QByteArray portBytes = discoveryReply(22, "x", 0);
    // The port is read little-endian from bytes 32 and 33: 0x88 then 0x13 give 0x1388, which is
    // 5000.
    portBytes[32] = char(0x88);
    portBytes[33] = char(0x13);
    EXPECT_EQ(WifiConnect16Logic::parseReply(portBytes, kFrom)->port, 5000);

    struct Row
    {
        QByteArray field;
        QString name;
    };
    // The 16-byte name field is cut at its first zero and trimmed; all zeros or bytes that are not
    // valid UTF-8 give an empty name, while a full field without a zero and multi-byte UTF-8 text
    // are kept (three CJK characters take 9 bytes, plus 7 zeros, 16 in all).
    const Row rows[] = {
        {QByteArray("abc") + QByteArray(13, '\0'), QStringLiteral("abc")},
        {QByteArray(16, '\0'), QString()},
        {QByteArray("  Stage  ") + QByteArray(7, '\0'), QStringLiteral("Stage")},
        {QByteArray("0123456789ABCDEF"), QStringLiteral("0123456789ABCDEF")},
        {QByteArray("\xFF\xFE bad") + QByteArray(10, '\0'), QString()},
        {QByteArray("混音台") + QByteArray(7, '\0'), QStringLiteral("混音台")},
    };
    for (const Row &r : rows)
        EXPECT_EQ(WifiConnect16Logic::parseReply(discoveryReply(22, r.field, 5000), kFrom)->name, r.name) << r.field.toHex().constData();

    // A peer seen through an IPv6 socket is listed by its IPv4 text.
    const auto mapped = WifiConnect16Logic::parseReply(discoveryReply(22, "a", 1), QHostAddress(QStringLiteral("::ffff:127.0.0.1")));
    EXPECT_EQ(mapped->address, QStringLiteral("127.0.0.1"));
}

TEST(WifiDiscoveryReply, TargetText)
{
    const auto saved = WifiConnect16Logic::discoveryTarget();
    // The text must be an IPv4 literal with a port; for loopback the socket binds to the same
    // address the probe goes to.
    EXPECT_TRUE(WifiConnect16Logic::setDiscoveryTargetText(QStringLiteral("127.0.0.1:7001")));
    EXPECT_EQ(WifiConnect16Logic::discoveryTarget().target, QHostAddress(QHostAddress::LocalHost));
    EXPECT_EQ(WifiConnect16Logic::discoveryTarget().port, 7001);
    EXPECT_EQ(WifiConnect16Logic::discoveryTarget().bind, QHostAddress(QHostAddress::LocalHost));
    // A host name, port 0, a port above 65535, an empty text and a non-numeric port are all
    // refused, and a refused text leaves the previous target in place, so the port is still 7001.
    for (const char *bad : {"mixer.local", "127.0.0.1:0", "127.0.0.1:70000", "", "1.2.3.4:x"})
        EXPECT_FALSE(WifiConnect16Logic::setDiscoveryTargetText(QString::fromLatin1(bad))) << bad;
    EXPECT_EQ(WifiConnect16Logic::discoveryTarget().port, 7001);

    WifiConnect16Logic::setDiscoveryTarget(saved);
    // A default-constructed DiscoveryTarget aims at the broadcast address on port 6001.
    EXPECT_EQ(WifiConnect16Logic::DiscoveryTarget().target, QHostAddress(QHostAddress::Broadcast));
    EXPECT_EQ(WifiConnect16Logic::DiscoveryTarget().port, 6001);
}

// A connection page controller that is ready (discovery bound on loopback), with a manual clock
// for the search time-out and the overlay, and a hand-moved clock for the press guard.
class WifiLogicTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetAll();
        ASSERT_TRUE(mixer.listen());
        ASSERT_TRUE(mixer.startDiscovery());
        // Probes go to the emulator's discovery port on loopback instead of a broadcast, so only
        // the emulator answers.
        WifiConnect16Logic::setDiscoveryTarget(
            {QHostAddress(QHostAddress::LocalHost), mixer.discoveryPort(), QHostAddress(QHostAddress::LocalHost)});
        // A loopback socket on a free port, used to hand-craft datagrams to the controller.
        ASSERT_TRUE(peer.bind(QHostAddress(QHostAddress::LocalHost), 0));
        // An address typed by hand reaches the emulator, never whatever listens on 5000 here.
        WifiConnect16Logic::setManualPort(mixer.port());
    }
    void TearDown() override
    {
        // The registry is cleared first, so the controller and its socket are gone before pending
        // link events are drained and state is reset.
        LogicRegistryVelkor::instance().clear();
        LinkHarness::drain();
        resetAll();
    }

    WifiConnect16Logic *ready()
    {
        // Creates the controller or reuses the registered one, then makes its press guard read
        // nowMicros.
        logic = LogicRegistryVelkor::instance().findOrPut<WifiConnect16Logic>();
        logic->setClock([this] { return nowMicros; });
        // The ready hook only, before any reply can come in.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        return logic;
    }
    // Sends a datagram from the test's own loopback socket to the controller's socket.
    void sendToLogic(const QByteArray &datagram)
    {
        peer.writeDatagram(datagram, QHostAddress(QHostAddress::LocalHost), logic->localPort());
    }
    // Waits until at least n rows are listed; false when LinkHarness::waitFor gives up first.
    bool waitRows(int n) { return LinkHarness::waitFor([&] { return logic->deviceList().size() >= n; }); }

    // Holds time for the test, so the search time-out and toasts expire only when advance is
    // called.
    ScopedManualTimeVelkor time;
    // Answers as model 22, one of the two models parseReply accepts.
    MixerEmulator mixer{22};
    LinkHarness harness;
    QUdpSocket peer;
    WifiConnect16Logic *logic = nullptr;
    qint64 nowMicros = 1'000'000'000;
};

TEST_F(WifiLogicTest, ListsTheEmulatorsReplyAndDropsBadOnes)
{
    ready();
    ASSERT_NE(logic->localPort(), 0);
    // A new controller probes at once and shows the busy searching overlay before any reply
    // arrives.
    EXPECT_EQ(overlayItem().kind, OverlayLogicVelkor::Kind::Busy);
    EXPECT_EQ(overlayItem().text, trVelkor(QStringLiteral("searchingStr")));

    ASSERT_TRUE(waitRows(1));
    const DeviceDataVelkor &d = logic->deviceList().first();
    EXPECT_EQ(d.address, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(d.name, QStringLiteral("Emulated Mixer"));
    EXPECT_EQ(d.port, mixer.port());
    // An accepted reply hides the search indicator.
    EXPECT_FALSE(OverlayLogicVelkor::instance().isShowing());

    // These three are dropped: one byte short, a wrong first signature byte, and model 24.
    sendToLogic(discoveryReply(22, "short", 5000).left(33));
    QByteArray foreign = discoveryReply(22, "foreign", 5000);
    foreign[0] = 'X';
    sendToLogic(foreign);
    sendToLogic(discoveryReply(24, "wrong model", 5000));
    // Two replies from one address make two rows, in arrival order.
    sendToLogic(discoveryReply(23, "second", 5001));
    sendToLogic(discoveryReply(22, "third", 5002));
    // Draining after three rows and then requiring exactly three shows no dropped datagram was
    // listed late.
    ASSERT_TRUE(waitRows(3));
    LinkHarness::drain();
    ASSERT_EQ(logic->deviceList().size(), 3);
    EXPECT_EQ(logic->deviceList().at(1).name, QStringLiteral("second"));
    EXPECT_EQ(logic->deviceList().at(2).port, 5002);
}

TEST_F(WifiLogicTest, TimeOutHidesTheOverlayButLateRepliesStillCount)
{
    mixer.setDeviceName(QStringLiteral("late"));
    mixer.stopMeters();
    // No responder: the probe goes to a port nobody answers.
    WifiConnect16Logic::setDiscoveryTarget({QHostAddress(QHostAddress::LocalHost), 9, QHostAddress(QHostAddress::LocalHost)});
    ready();
    EXPECT_TRUE(logic->isSearchTimerRunning());
    // The search overlay changes exactly when 6000 ms have passed: still showing at 5999, replaced
    // at 6000.
    time.advance(5999);
    EXPECT_TRUE(OverlayLogicVelkor::instance().isShowing());
    time.advance(1);
    // The search ends, saying it found nothing.
    EXPECT_EQ(overlayItem().text, trVelkor(QStringLiteral("noDeviceFoundStr")));

    time.advance(4000);
    OverlayLogicVelkor::instance().showInfo(QStringLiteral("anything"), 100000);
    // A reply arriving after the time-out is still listed, and it hides whatever overlay is
    // showing, here an unrelated message.
    sendToLogic(discoveryReply(22, "late", 5000));
    ASSERT_TRUE(waitRows(1));
    EXPECT_FALSE(OverlayLogicVelkor::instance().isShowing());
}

TEST_F(WifiLogicTest, SearchEmptiesTheListAndKeepsSelectionAndField)
{
    ready();
    ASSERT_TRUE(waitRows(1));
    sendToLogic(discoveryReply(22, "other", 5005));
    ASSERT_TRUE(waitRows(2));
    logic->clickDeviceItem(1);
    EXPECT_EQ(logic->addressText(), QStringLiteral("127.0.0.1"));
    const quint16 firstPort = logic->localPort();

    // A search empties the list but keeps selection index 1, now pointing at no row, and the typed
    // address.
    logic->clickSearch();
    EXPECT_EQ(logic->deviceList().size(), 0);
    EXPECT_EQ(logic->selectIndex(), 1);
    EXPECT_EQ(logic->addressText(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(overlayItem().kind, OverlayLogicVelkor::Kind::Busy);
    // A new socket sent a new probe.
    EXPECT_NE(logic->localPort(), 0);
    EXPECT_NE(logic->localPort(), firstPort);
    // The emulator answers the new probe, so its row comes back.
    ASSERT_TRUE(waitRows(1));
}

TEST_F(WifiLogicTest, RowSelectionFillsAndEmptiesTheField)
{
    ready();
    ASSERT_TRUE(waitRows(1));
    logic->clickDeviceItem(0);
    EXPECT_EQ(logic->selectIndex(), 0);
    EXPECT_EQ(logic->addressText(), QStringLiteral("127.0.0.1"));
    logic->setAddressText(QStringLiteral("10.0.0.1"));
    // Tapping the selected row again deselects it and clears the field, even after the field was
    // edited by hand.
    logic->clickDeviceItem(0);
    EXPECT_EQ(logic->selectIndex(), -1);
    EXPECT_EQ(logic->addressText(), QString());
    logic->setAddressText(QStringLiteral("1234567890123456"));
    // The field holds at most 15 characters, the length of the longest dotted IPv4 address.
    EXPECT_EQ(logic->addressText().size(), 15);
}

TEST_F(WifiLogicTest, ConnectChecksRunInOrder)
{
    ready();
    ASSERT_TRUE(waitRows(1));
    auto &data = velkorDataManger();
    struct Row
    {
        const char *what;
        int select;
        QString field;
        bool connected;
        Outcome outcome;
        OverlayLogicVelkor::Kind kind;
        const char *key;
    };
    // Rows show the order of the checks: with nothing chosen and no text, NoDevice wins even while
    // connected; a connected link refuses once a row or text is chosen; only when not connected
    // are an empty field (NoAddress) and a non-IP text (BadAddress) reported.
    const Row rows[] = {
        {"nothing chosen", -1, {}, false, Outcome::NoDevice, OverlayLogicVelkor::Kind::Info, "pleaseChooseDeviceStr"},
        {"nothing chosen while connected", -1, {}, true, Outcome::NoDevice, OverlayLogicVelkor::Kind::Info,
         "pleaseChooseDeviceStr"},
        {"connected", -1, QStringLiteral("127.0.0.1"), true, Outcome::DisconnectFirst, OverlayLogicVelkor::Kind::Info,
         "pleaseDisconnectStr"},
        {"connected, row and empty field", 0, {}, true, Outcome::DisconnectFirst, OverlayLogicVelkor::Kind::Info,
         "pleaseDisconnectStr"},
        {"row selected, field emptied", 0, {}, false, Outcome::NoAddress, OverlayLogicVelkor::Kind::Toast,
         "ipInfoSwitchStr"},
        {"not an address", -1, QStringLiteral("mixer"), false, Outcome::BadAddress, OverlayLogicVelkor::Kind::Toast,
         "ipInfoSwitchStr"},
    };
    for (const Row &r : rows) {
        OverlayLogicVelkor::instance().dismiss();
        // Tapping the selected row deselects it, so reaching -1 means tapping the current index.
        if (logic->selectIndex() != r.select)
            logic->clickDeviceItem(r.select == -1 ? logic->selectIndex() : r.select);
        logic->setAddressText(r.field);
        data.mIsConnect = r.connected;
        // Each press comes a full second after the last, so the 500 ms guard never answers TooSoon
        // here.
        nowMicros += 1'000'000;
        EXPECT_EQ(logic->clickConnect(), r.outcome) << r.what;
        EXPECT_EQ(overlayItem().kind, r.kind) << r.what;
        EXPECT_EQ(overlayItem().text, trVelkor(QString::fromLatin1(r.key))) << r.what;
    }
    data.mIsConnect = false;
    // None of the refused presses opened a connection to the emulator.
    EXPECT_EQ(mixer.connections(), 0);
    EXPECT_FALSE(LinkHarness::link().device().has_value() && LinkHarness::link().device()->address == QStringLiteral("mixer"));
}

TEST_F(WifiLogicTest, PressesCloserThan500msMakeOneAttempt)
{
    ready();
    logic->setAddressText(QStringLiteral("127.0.0.1"));
    EXPECT_EQ(logic->clickConnect(), Outcome::Started);
    EXPECT_EQ(overlayItem().kind, OverlayLogicVelkor::Kind::Busy);
    EXPECT_EQ(overlayItem().text, trVelkor(QStringLiteral("connectingStr")));
    EXPECT_FALSE(logic->isSearchTimerRunning());
    // Typed by hand: the manual port (5000 outside the tests).
    EXPECT_EQ(LinkHarness::link().device()->port, mixer.port());
    // A typed address carries no device name.
    EXPECT_EQ(LinkHarness::link().device()->name, QString());
    nowMicros += 300'000;
    EXPECT_EQ(logic->clickConnect(), Outcome::TooSoon);
    nowMicros += 300'000;
    EXPECT_EQ(logic->clickConnect(), Outcome::TooSoon);
    nowMicros += 600'000;
    // Past the guard: the attempt under way makes this press wait for its outcome.
    EXPECT_NE(logic->clickConnect(), Outcome::TooSoon);
}

TEST_F(WifiLogicTest, SelectedRowGivesItsPortAndIsMarkedWhileConnected)
{
    ready();
    ASSERT_TRUE(waitRows(1));
    sendToLogic(discoveryReply(22, "elsewhere", 6000));
    ASSERT_TRUE(waitRows(2));
    logic->clickDeviceItem(0);
    EXPECT_EQ(logic->clickConnect(), Outcome::Started);
    // The port comes from the selected row, the emulator's own, not the 6000 of the second row.
    EXPECT_EQ(LinkHarness::link().device()->port, mixer.port());
    // Waits for the connection state event that the attempt produces.
    ASSERT_TRUE(LinkHarness::waitFor([&] { return !harness.tcpStates.isEmpty(); }));
    ASSERT_TRUE(harness.tcpStates.last().isConnect);
    LinkHarness::drain();
    // The page takes the connected flag from the event.
    EXPECT_TRUE(velkorDataManger().mIsConnect);
    // Both rows have the address 127.0.0.1: the marking compares address texts only.
    EXPECT_TRUE(logic->getDeviceState(0));
    EXPECT_TRUE(logic->getDeviceState(1));
    EXPECT_FALSE(logic->getDeviceState(2));
    // An index past the list or -1 is never marked.
    EXPECT_FALSE(logic->getDeviceState(-1));

    logic->clickDisconnect();
    LinkHarness::drain();
    EXPECT_FALSE(velkorDataManger().mIsConnect);
    EXPECT_FALSE(logic->getDeviceState(0));
    EXPECT_EQ(harness.tcpStates.last().msg, trVelkor(QStringLiteral("disconnectStr")));
}

TEST_F(WifiLogicTest, SelectionLeftBehindBySearchConnectsOnTheManualPort)
{
    ready();
    ASSERT_TRUE(waitRows(1));
    sendToLogic(discoveryReply(22, "port 6000", 6000));
    ASSERT_TRUE(waitRows(2));
    logic->clickDeviceItem(1);
    logic->clickSearch();
    ASSERT_EQ(logic->deviceList().size(), 0);
    EXPECT_EQ(logic->clickConnect(), Outcome::Started);
    // With no row behind the kept index, the attempt uses the field text and the manual port, not
    // port 6000.
    EXPECT_EQ(LinkHarness::link().device()->port, mixer.port());
}

TEST_F(WifiLogicTest, DisconnectWithoutLinkStillAnnouncesIt)
{
    ready();
    // Disconnecting with no link open still emits a disconnected state event.
    logic->clickDisconnect();
    LinkHarness::drain();
    ASSERT_FALSE(harness.tcpStates.isEmpty());
    EXPECT_FALSE(harness.tcpStates.last().isConnect);
    EXPECT_EQ(harness.tcpStates.last().msg, QStringLiteral("Disconnect"));
    EXPECT_FALSE(velkorDataManger().mIsConnect);
}

TEST_F(WifiLogicTest, ClosingTheControllerClosesTheSocketAndHidesTheOverlay)
{
    ready();
    ASSERT_NE(logic->localPort(), 0);
    QPointer<WifiConnect16Logic> guard(logic);
    // Removing the controller from the registry hides the overlay at once; the object itself is
    // deleted only when the event loop runs.
    LogicRegistryVelkor::instance().remove<WifiConnect16Logic>();
    EXPECT_FALSE(OverlayLogicVelkor::instance().isShowing());
    spinEventLoop();
    EXPECT_TRUE(guard.isNull());
    // The time-out outlives the page: it ends a search indicator still showing, but never a
    // message shown since.
    OverlayLogicVelkor::instance().showInfo(QStringLiteral("later"), 100000);
    time.advance(WifiConnect16Logic::kSearchTimeoutMs);
    EXPECT_EQ(overlayItem().text, QStringLiteral("later"));
}

TEST_F(WifiLogicTest, ASearchEndsWithWhatItFoundAndLeavesNewerMessagesAlone)
{
    // Nobody answers: the search says so when it gives up.
    WifiConnect16Logic::setDiscoveryTarget(
        {QHostAddress(QHostAddress::LocalHost), 9, QHostAddress(QHostAddress::LocalHost)});
    ready();
    LinkHarness::drain();
    EXPECT_EQ(overlayItem().text, trVelkor(QStringLiteral("searchingStr")));
    time.advance(WifiConnect16Logic::kSearchTimeoutMs);
    EXPECT_EQ(overlayItem().kind, OverlayLogicVelkor::Kind::Info);
    EXPECT_EQ(overlayItem().text, trVelkor(QStringLiteral("noDeviceFoundStr")));

    // A message shown while a search runs keeps its own time.
    logic->clickSearch();
    // The new search restarts the time-out; 100 ms before it ends, a BadAddress toast takes the
    // overlay.
    time.advance(WifiConnect16Logic::kSearchTimeoutMs - 100);
    logic->setAddressText(QStringLiteral("mixer.local"));
    EXPECT_EQ(logic->clickConnect(), WifiConnect16Logic::ConnectOutcome::BadAddress);
    time.advance(100);
    // When the time-out fires it leaves the newer toast showing, which then expires after its own
    // kToastMs.
    EXPECT_EQ(overlayItem().text, trVelkor(QStringLiteral("ipInfoSwitchStr")));
    time.advance(OverlayLogicVelkor::kToastMs);
    EXPECT_FALSE(OverlayLogicVelkor::instance().isShowing());
}

} // namespace
