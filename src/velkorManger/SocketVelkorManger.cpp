#include "velkorManger/SocketVelkorManger.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "modelsVelkor/even/ChCopyAnswerEven.h"
#include "modelsVelkor/even/TcpStateEvent.h"
#include "utilsVelkor/EventBusUtilsVelkor.h"
#include "utilsVelkor/HexUtils16.h"
#include "utilsVelkor/LogUtils16.h"
#include "utilsVelkor/ParseErrorVelkor.h"
#include "velkorManger/DataMangerVelkor.h"
#include "velkorManger/PeerWriteVelkor.h"
#include "velkorManger/SceneLayoutVelkor.h"

#include <QDateTime>
#include <QHostAddress>
#include <QStringList>
#include <QTcpSocket>
#include <algorithm>
#include <cstring>
#include <limits>
#include <exception>

namespace {
QString nowText()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

QString hex2(int v)
{
    return QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')).toUpper();
}

// Writes of block state that a newer write to the same address may replace while waiting.
// Reads, scene operations, channel copies, library operations and USB player commands are
// always sent, in order.
bool isCoalescible(const QByteArray &f)
{
    if (quint8(f.at(4)) != MessagePack::kFrameWrite)
        return false;
    const int dataType = quint8(f.at(5));
    const int module = quint8(f.at(6));
    switch (dataType) {
    case MessagePack::kMusicPlayer:
        return module < 1 || module > 3;
    case MessagePack::kBlePlayer:
        return module != 1 && module != 2;  // previous / next and the like: each press counts
    case MessagePack::kSignalGenerator:
    case MessagePack::kScene:
    case MessagePack::kSystem:
        return true;
    default:
        return false;
    }
}

// Operations that change mixer state beyond their own address: a waiting write never moves
// ahead of one, so a change made after it is not undone by it.
bool isBarrier(const QByteArray &f)
{
    const int dataType = quint8(f.at(5));
    return dataType == MessagePack::kSceneOperation || dataType == MessagePack::kChannelCopy
           || (dataType >= MessagePack::kEffectLib && dataType <= MessagePack::kGeqLib);
}

// Two frames that may write the same bytes of the mixer: one data type, and one module or a
// whole block (module 255). Entries of a module can be addressed by source index or by offset,
// and a whole-form write (offset 255) covers every entry, so the module decides.
bool sameModule(const QByteArray &a, const QByteArray &b)
{
    if (a.at(5) != b.at(5))
        return false;
    const int ma = quint8(a.at(6));
    const int mb = quint8(b.at(6));
    return ma == mb || ma == MessagePack::kWholeBlock || mb == MessagePack::kWholeBlock;
}

// Bytes 5..11: data type, module, source type and index, destination type and index, offset.
bool sameAddress(const QByteArray &a, const QByteArray &b)
{
    return std::memcmp(a.constData() + 5, b.constData() + 5, 7) == 0;
}
// Whether a queued frame carries this header (frame type and address).
bool hasHeader(const QByteArray &frame, int frameType, int dataType, int module, int srcType, int srcIndex,
               int dstType, int dstIndex, int offset)
{
    const auto *h = reinterpret_cast<const quint8 *>(frame.constData());
    return h[4] == frameType && h[5] == dataType && h[6] == module && h[7] == srcType && h[8] == srcIndex
           && h[9] == dstType && h[10] == dstIndex && h[11] == offset;
}
// Whether a queued write carries bytes of the model that a received write also carries. For the
// mixer state the module decides what names its entry: two writes of a DCA group from two
// channels carry the same group, while two fader writes of two channels do not meet. A
// whole-form write (offset 255) of an offset-addressed module carries every entry.
bool carriesSameBytes(const QByteArray &queued, const VlkFrameVelkor &f)
{
    const auto *h = reinterpret_cast<const quint8 *>(queued.constData());
    if (h[4] != MessagePack::kFrameWrite || h[5] != f.dataType || h[6] != f.module || h[7] != f.srcType
        || h[9] != f.dstType || h[10] != f.dstIndex)
        return false;
    if (f.dataType != MessagePack::kScene)
        return h[8] == f.srcIndex && h[11] == f.offset;
    switch (SceneLayoutVelkor::entrySelector(f.module)) {
    case SceneLayoutVelkor::EntrySelector::SrcIndex:
        return h[8] == f.srcIndex && h[11] == f.offset;
    case SceneLayoutVelkor::EntrySelector::None:
        return true;
    case SceneLayoutVelkor::EntrySelector::Offset:
        break;
    }
    return h[11] == f.offset || h[11] == MessagePack::kWholeBlock || f.offset == MessagePack::kWholeBlock;
}

// Only a full dotted quad or an IPv6 address counts: shorthand forms such as "1.2.3" or "10"
// would silently reach some other host.
bool parseNumericAddress(const QString &text, QHostAddress &address)
{
    const QString t = text.trimmed();
    if (t.contains(QLatin1Char(':')))
        return address.setAddress(t) && address.protocol() == QAbstractSocket::IPv6Protocol;
    const QStringList parts = t.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QString &p : parts) {
        if (p.isEmpty() || p.size() > 3)
            return false;
        for (QChar c : p)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        if (p.toInt() > 255)
            return false;
    }
    return address.setAddress(t);
}
} // namespace

SocketVelkorManger &SocketVelkorManger::instance()
{
    static SocketVelkorManger *manager = new SocketVelkorManger();
    return *manager;
}

SocketVelkorManger::SocketVelkorManger(QObject *parent) : QObject(parent)
{
    mClock.start();
    mMessagePackTimer.setTimerType(Qt::PreciseTimer);
    mMessagePackTimer.setInterval(kSendIntervalMs);
    connect(&mMessagePackTimer, &QTimer::timeout, this, &SocketVelkorManger::checkMessageAndSend);
    mDeadlineTimer.setSingleShot(true);
    mDeadlineTimer.setTimerType(Qt::PreciseTimer);
    connect(&mDeadlineTimer, &QTimer::timeout, this, [this] {
        checkDeadlines();
        _armDeadlineTimer();
    });
}

qint64 SocketVelkorManger::_now() const
{
    return mNow ? mNow() : mClock.elapsed();
}

void SocketVelkorManger::setClock(std::function<qint64()> nowMs) { mNow = std::move(nowMs); }
void SocketVelkorManger::setSendIntervalMs(int ms) { mMessagePackTimer.setInterval(ms); }

void SocketVelkorManger::setTimeouts(int connectMs, int startupMs, int answerMs)
{
    mConnectTimeoutMs = connectMs;
    mStartupTimeoutMs = startupMs;
    mAnswerTimeoutMs = answerMs;
    mDeadlineTimer.stop();
    _armDeadlineTimer();
}

// ---------------------------------------------------------------------------------------------
// Connecting and closing

SocketVelkorManger::ConnectResult SocketVelkorManger::connectSocketByDevice(const DeviceDataVelkor &device)
{
    QHostAddress address;
    if (!parseNumericAddress(device.address, address)) {
        LogUtils16::e(QStringLiteral("not a numeric address: ") + device.address);
        return ConnectResult::BadAddress;
    }
    // Until the start-up reads are through, the connection is still being made.
    if (mLinkState == LinkState::Connecting || (mLinkState == LinkState::Linked && !mStartupDone)) {
        LogUtils16::w(QStringLiteral("connect ignored: a connection is being made"));
        return ConnectResult::Ignored;
    }
    if (mLinkState == LinkState::Linked)
        closeVlkSocket(QString(), false);

    mDevice = device;
    const quint64 generation = ++mGeneration;
    mLinkState = LinkState::Connecting;
    mConnectStartedAt = _now();
    _armDeadlineTimer();

    auto *socket = new QTcpSocket(this);
    mSocket = socket;
    connect(socket, &QTcpSocket::connected, this, [this, socket, generation] {
        if (generation != mGeneration)
            return;
        // Frames are small and each waits for its answer: never hold one back to merge it.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        _beginLink(socket);
    });
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, generation] {
        if (generation == mGeneration)
            onData16(socket->readAll());
    });
    connect(socket, &QTcpSocket::errorOccurred, this, [this, socket, generation](QAbstractSocket::SocketError error) {
        if (generation != mGeneration)
            return;
        if (error == QAbstractSocket::RemoteHostClosedError && mLinkState == LinkState::Linked) {
            _onPeerClosed();
            return;
        }
        if (mLinkState == LinkState::Connecting) {
            LogUtils16::e(QStringLiteral("Unable to connect: ") + socket->errorString());
            onVlkError(QStringLiteral("Error"));
        } else {
            onVlkError(socket->errorString());
        }
    });
    connect(socket, &QTcpSocket::disconnected, this, [this, generation] {
        if (generation != mGeneration)
            return;
        onDoneCall();
        if (mLinkState == LinkState::Linked)
            _onPeerClosed();
    });
    socket->connectToHost(address, quint16(device.port));
    return ConnectResult::Started;
}

void SocketVelkorManger::beginLinkOn(QIODevice *device)
{
    if (mLinkState == LinkState::Connecting || mLinkState == LinkState::Linked)
        closeVlkSocket(QString(), false);
    ++mGeneration;
    mConnectStartedAt = _now();
    _beginLink(device);
}

void SocketVelkorManger::_beginLink(QIODevice *device)
{
    mWriteDevice = device;
    mHasWriteDevice = device != nullptr;
    mLinkState = LinkState::Linked;
    mModelByteKnown = false;
    mStartupDone = false;
    _receiveResetData();
    _startVlkMsgTimer();
    _armDeadlineTimer();
    LogUtils16::console(QStringLiteral("-----连接开始--") + nowText());
    velkorDataManger().mMessagePack.getSystemModeVlklData();
}

void SocketVelkorManger::closeVlkSocket(const QString &message, bool connected)
{
    _stopMessagePackTimer();
    mDeadlineTimer.stop();
    _receiveResetData();
    // Nothing more from this connection is processed, whatever is still on its way.
    ++mGeneration;
    if (mSocket) {
        QTcpSocket *socket = mSocket;
        disconnect(socket, nullptr, this, nullptr);
        socket->abort();
        socket->deleteLater();
        mSocket = nullptr;
    }
    mWriteDevice = nullptr;
    mHasWriteDevice = false;
    mHeadInFlight = false;
    if (mLinkState != LinkState::NoLink)
        mLinkState = LinkState::Closed;
    velkorDataManger().mIsConnect = connected;
    LogUtils16::console(QStringLiteral("tcp关闭:----") + message + QStringLiteral("----")
                        + (connected ? QStringLiteral("true") : QStringLiteral("false")));
    velkorDataManger().mLevelModel.resetAllLevel();
    if (!message.isEmpty())
        eventBusVelkor().emitNew<TcpStateEvent>(false, message);
}

void SocketVelkorManger::onVlkError(const QString &error)
{
    LogUtils16::e(QStringLiteral("tcp error: ") + error);
    closeVlkSocket(trVelkor(QStringLiteral("connectFailedStr")), false);
}

void SocketVelkorManger::onDoneCall()
{
    LogUtils16::console(QStringLiteral("tcp断开回调:") + (velkorDataManger().mIsConnect ? QStringLiteral("true")
                                                                                       : QStringLiteral("false")));
}

void SocketVelkorManger::_onPeerClosed()
{
    // The mixer hung up or reset the connection: nothing sent from now on would arrive.
    LogUtils16::e(QStringLiteral("the mixer closed the connection"));
    closeVlkSocket(trVelkor(mStartupDone ? QStringLiteral("disconnectStr") : QStringLiteral("connectFailedStr")), false);
}

std::optional<qint64> SocketVelkorManger::_nextDeadline() const
{
    if (mLinkState == LinkState::Connecting)
        return mConnectStartedAt + mConnectTimeoutMs;
    if (mLinkState != LinkState::Linked)
        return std::nullopt;
    std::optional<qint64> due;
    if (!mStartupDone)
        due = mConnectStartedAt + mStartupTimeoutMs;
    if (mHeadInFlight)
        due = std::min(due.value_or(mHeadWrittenAt + mAnswerTimeoutMs), mHeadWrittenAt + mAnswerTimeoutMs);
    return due;
}

void SocketVelkorManger::_armDeadlineTimer()
{
    // No polling: the timer wakes at the earliest deadline, and only while one applies. A
    // deadline that moves later (the next frame written) leaves it set: it wakes early once and
    // sets itself again.
    const std::optional<qint64> due = _nextDeadline();
    if (!due) {
        mDeadlineTimer.stop();
        return;
    }
    if (mDeadlineTimer.isActive() && mDeadlineArmedFor <= *due)
        return;
    mDeadlineArmedFor = *due;
    mDeadlineTimer.start(int(std::clamp<qint64>(*due - _now(), 0, std::numeric_limits<int>::max())));
}

void SocketVelkorManger::checkDeadlines()
{
    const qint64 now = _now();
    if (mLinkState == LinkState::Connecting) {
        if (now - mConnectStartedAt >= mConnectTimeoutMs) {
            LogUtils16::e(QStringLiteral("Unable to connect: timed out"));
            onVlkError(QStringLiteral("Error"));
        }
        return;
    }
    if (mLinkState != LinkState::Linked)
        return;
    if (!mStartupDone && now - mConnectStartedAt >= mStartupTimeoutMs) {
        LogUtils16::e(QStringLiteral("start-up reads not answered in time"));
        closeVlkSocket(trVelkor(QStringLiteral("connectFailedStr")), false);
        return;
    }
    if (mHeadInFlight && now - mHeadWrittenAt >= mAnswerTimeoutMs) {
        LogUtils16::e(QStringLiteral("no answer to the frame in flight: ")
                      + MessagePack::frameToLogHex(mMessagePackList.value(0)));
        // Before the whole state has been read the user was never told the link is up.
        closeVlkSocket(trVelkor(mStartupDone ? QStringLiteral("disconnectStr") : QStringLiteral("connectFailedStr")),
                       false);
    }
}

// ---------------------------------------------------------------------------------------------
// Send queue

void SocketVelkorManger::socketWriteData(const QByteArray &frame)
{
    if (frame.size() < MessagePack::kFrameOverhead)
        return;
    if (LogUtils16::enabled(LogUtils16::Level::Debug))
        LogUtils16::d(QStringLiteral("添加发送-----------") + MessagePack::frameToLogHex(frame)
                      + QStringLiteral("-----------------"));
    if (mMessagePackList.size() <= 1 || !isCoalescible(frame)) {
        mMessagePackList.append(frame);
        _armSendTimer();
        return;
    }
    // The newest waiting frame of the same module decides. When it has the new frame's address,
    // the new one takes its place. When an older one has the address but another write of the
    // module (a whole-form write, another entry that may overlap) waits after it, the older one
    // is dropped and the new one goes to the end: it must not overtake that write, or the mixer
    // would end on a value the user has already changed.
    qsizetype newestOfModule = -1;
    for (qsizetype i = mMessagePackList.size() - 1; i >= 1; --i) {
        const QByteArray &queued = mMessagePackList.at(i);
        if (isBarrier(queued))
            break;
        if (newestOfModule < 0 && sameModule(queued, frame))
            newestOfModule = i;
        if (isCoalescible(queued) && sameAddress(queued, frame)) {
            if (i == newestOfModule) {
                mMessagePackList[i] = frame;
                return;
            }
            mMessagePackList.removeAt(i);
            break;
        }
    }
    mMessagePackList.append(frame);
    _armSendTimer();
}

void SocketVelkorManger::_armSendTimer()
{
    // The tick runs only while a frame waits or is in flight: an idle link wakes nobody.
    if (mLinkState == LinkState::Linked && !mMessagePackList.isEmpty() && !mMessagePackTimer.isActive())
        mMessagePackTimer.start();
}

void SocketVelkorManger::_startVlkMsgTimer()
{
    LogUtils16::console(QStringLiteral("发送线程开启"));
    _stopMessagePackTimer();
    mMessagePackList.clear();
    mIsCanSend = true;
    mHeadInFlight = false;
}

void SocketVelkorManger::_stopMessagePackTimer()
{
    mMessagePackTimer.stop();
}

void SocketVelkorManger::checkMessageAndSend()
{
    if (mMessagePackList.isEmpty() || mLinkState != LinkState::Linked) {
        _stopMessagePackTimer();
        return;
    }
    if (!mIsCanSend)
        return;
    const QByteArray head = mMessagePackList.first();
    if (quint8(head.at(5)) != MessagePack::kDataMeter)
        _logSend(head);
    if (mHasWriteDevice && mWriteDevice)
        PeerWriteVelkor::write(mWriteDevice, head);
    mIsCanSend = false;
    mHeadInFlight = true;
    mHeadWrittenAt = _now();
    _armDeadlineTimer();
}

void SocketVelkorManger::checkHeadListIsRemove(int frameType, int dataType, int module, int srcType, int srcIndex,
                                               int dstType, int dstIndex, int offset)
{
    // Only a frame that was written can be answered: a push that happens to carry the header of
    // a frame still waiting must not take that frame off unsent.
    if (mHeadInFlight && !mMessagePackList.isEmpty()) {
        if (hasHeader(mMessagePackList.first(), frameType, dataType, module, srcType, srcIndex, dstType, dstIndex,
                      offset))
            msgVlkPackRemoveHead();
    }
    velkorDataManger().mNoReplyCount = 0;
}

bool SocketVelkorManger::_hasWaitingWriteTo(const VlkFrameVelkor &f) const
{
    const qsizetype first = mHeadInFlight ? 1 : 0;
    for (qsizetype i = first; i < mMessagePackList.size(); ++i) {
        if (carriesSameBytes(mMessagePackList.at(i), f))
            return true;
    }
    return false;
}

void SocketVelkorManger::msgVlkPackRemoveHead()
{
    if (!mMessagePackList.isEmpty())
        mMessagePackList.removeFirst();
    mIsCanSend = true;
    mHeadInFlight = false;
    velkorDataManger().mNoReplyCount = 0;
    if (mMessagePackList.isEmpty())
        _stopMessagePackTimer();
    _armDeadlineTimer();
}

// ---------------------------------------------------------------------------------------------
// Receive path

void SocketVelkorManger::_receiveResetData()
{
    mReceiveList.clear();
    mPackageCount = 0;
}

void SocketVelkorManger::onData16(const QByteArray &chunk)
{
    if (mLinkState != LinkState::Linked)
        return;
    const quint64 generation = mGeneration;
    mReceiveList.append(chunk);
    try {
        VlkFrameVelkor frame;
        for (;;) {
            switch (mReceiveList.next(frame)) {
            case FrameReaderVelkor::Result::NeedMore:
                if (mReceiveList.buffered() > 0) {
                    ++mPackageCount;
                    if (LogUtils16::enabled(LogUtils16::Level::Debug)) {
                        const QString prefix = mReceiveList.buffered() < MessagePack::kHeaderSize
                                                   ? QStringLiteral("A---接收第 ")
                                                   : QStringLiteral("----------------------接收第 ");
                        LogUtils16::d(prefix + QString::number(mPackageCount) + QStringLiteral(" 包"));
                    }
                }
                return;
            case FrameReaderVelkor::Result::BadHead:
                throw ParseErrorVelkor(QStringLiteral("frame does not start with 5A 5A 5A"));
            case FrameReaderVelkor::Result::BadEnd:
                throw ParseErrorVelkor(QStringLiteral("frame length does not match its end byte"));
            case FrameReaderVelkor::Result::Frame:
                break;
            }
            mPackageCount = 0;
            if (frame.frameType != MessagePack::kFrameMeter && LogUtils16::enabled(LogUtils16::Level::Debug))
                _logReceive(frame);
            _pareSocketData(frame);
            if (generation != mGeneration)
                return;  // the frame closed the link: the rest of the stream is dropped
        }
    } catch (const std::exception &e) {
        if (generation == mGeneration)
            _onParseError(QString::fromUtf8(e.what()));
    }
}

void SocketVelkorManger::_onParseError(const QString &what)
{
    const QByteArray buffered = mReceiveList.bufferedBytes();
    LogUtils16::e(QStringLiteral("数据解析出错") + what + QStringLiteral("   ")
                  + MessagePack::frameToLogHex(buffered.left(MessagePack::kHeaderSize)));
    emit messageRequested(MessageKind::Error, what, kMessageDurationMs);
    onVlkError(trVelkor(QStringLiteral("dataErrorStr")));
}

void SocketVelkorManger::_pareSocketData(const VlkFrameVelkor &f)
{
    if (f.frameType == MessagePack::kFrameRefuse) {
        const QString text = trVelkor(QStringLiteral("existsStr"));
        closeVlkSocket(text, false);
        QTimer::singleShot(mRefusalInfoDelayMs, this,
                           [this, text] { emit messageRequested(MessageKind::Info, text, kMessageDurationMs); });
        return;
    }
    checkHeadListIsRemove(f.frameType, f.dataType, f.module, f.srcType, f.srcIndex, f.dstType, f.dstIndex, f.offset);
    switch (f.frameType) {
    case MessagePack::kFrameWrite:
        // A newer write of the same bytes still waits (whatever channel it was sent for): this
        // echo (or push) carries an older value, and the model already holds the newer one, which
        // reaches the mixer next. Taking the echo would show the older value and let the next
        // write of the block, built from the model, send it back.
        if (!_hasWaitingWriteTo(f))
            _updateVlkData(f);
        break;
    case MessagePack::kFrameRead:
        _getVlkData(f);
        break;
    case MessagePack::kFrameMeter:
        _onMeterFrame(f);
        break;
    default:
        break;
    }
}

void SocketVelkorManger::_onMeterFrame(const VlkFrameVelkor &f)
{
    // Until the system block has told the model byte the meter layout is unknown: answer only.
    if (mModelByteKnown) {
        velkorDataManger().mLevelModel.refreshAllData(f.buf);
        eventBusVelkor().emitNew<LevelModelVelkor>();
    }
    const QByteArray answer = velkorDataManger().mMessagePack.sendHeartbeat();
    if (mHasWriteDevice && mWriteDevice)
        PeerWriteVelkor::write(mWriteDevice, answer);
}

void SocketVelkorManger::_getVlkData(const VlkFrameVelkor &f)
{
    DataMangerVelkor &data = velkorDataManger();
    const bool whole = f.module == MessagePack::kWholeBlock && !f.buf.isEmpty();
    switch (f.dataType) {
    case MessagePack::kSystem:
        if (f.deviceId != DataMangerVelkor::kPerformanceModel && f.deviceId != DataMangerVelkor::kConferenceModel)
            throw ParseErrorVelkor(QStringLiteral("unknown model byte %1").arg(f.deviceId));
        if (f.deviceId != data.mDeviceId) {
            data.mDeviceId = f.deviceId;
            LogUtils16::console(QStringLiteral("设备ID:") + hex2(f.deviceId));
        }
        mModelByteKnown = true;
        data.applyReadReply(f.dataType, f.module, f.buf);
        if (whole)
            _queueStartupReads();
        break;
    case MessagePack::kScene:
        data.applyReadReply(f.dataType, f.module, f.buf);
        if (whole) {
            LogUtils16::console(QStringLiteral("-----连接完成--") + nowText());
            mStartupDone = true;
            _armDeadlineTimer();
            eventBusVelkor().emitNew<TcpStateEvent>(true, trVelkor(QStringLiteral("successStr")));
        }
        break;
    case MessagePack::kMusicPlayer:
    case MessagePack::kBlePlayer:
    case MessagePack::kSignalGenerator:
    case MessagePack::kSceneList:
    case MessagePack::kEffectLib:
    case MessagePack::kEqLib:
    case MessagePack::kCompressorLib:
    case MessagePack::kNoiseGateLib:
    case MessagePack::kGeqLib:
        data.applyReadReply(f.dataType, f.module, f.buf);
        break;
    default:
        break;
    }
}

void SocketVelkorManger::_updateVlkData(const VlkFrameVelkor &f)
{
    DataMangerVelkor &data = velkorDataManger();
    switch (f.dataType) {
    case MessagePack::kScenePush:
        data.applyPush(f.dataType, f.module, f.srcIndex, f.offset, f.buf);
        eventBusVelkor().emitNew<TcpStateEvent>(true, QString());
        break;
    case MessagePack::kChannelCopy:
        eventBusVelkor().emitNew<ChCopyAnswerEven>();
        break;
    case MessagePack::kMusicPlayer:
    case MessagePack::kBlePlayer:
    case MessagePack::kSignalGenerator:
    case MessagePack::kScene:
    case MessagePack::kSystem:
    case MessagePack::kSceneList:
    case MessagePack::kSceneOperation:
    case MessagePack::kEffectLib:
    case MessagePack::kEqLib:
    case MessagePack::kCompressorLib:
    case MessagePack::kNoiseGateLib:
    case MessagePack::kGeqLib:
        data.applyPush(f.dataType, f.module, f.srcIndex, f.offset, f.buf);
        break;
    default:
        break;
    }
}

void SocketVelkorManger::_queueStartupReads()
{
    MessagePack &pack = velkorDataManger().mMessagePack;
    pack.getMusicPlayModelData();
    pack.getBlePlayModelData();
    pack.getSignaGeneratorModelData();
    pack.getVlkEffectLibModelData();
    if (velkorDataManger().getHaveEqLib()) {
        pack.getEqLibModelData();
        pack.getCompressorLibModelData();
        pack.getNoiseGateLibModelData();
        pack.getGeqLibModelData();
    }
    pack.getScenesInfoModelData();
    pack.getVlkScenesModelData();
}

// ---------------------------------------------------------------------------------------------
// Diagnostics

void SocketVelkorManger::_logSend(const QByteArray &frame) const
{
    if (!LogUtils16::enabled(LogUtils16::Level::Debug))
        return;
    const auto b = [&frame](int i) { return quint8(frame.at(i)); };
    LogUtils16::d(nowText() + QStringLiteral(" 发送数据Hex:") + MessagePack::frameToLogHex(frame)
                  + QStringLiteral(" 数据总长度：") + QString::number(frame.size())
                  + QStringLiteral(" frameType操作类型:") + hex2(b(4)) + QStringLiteral(" dataType结构类型:") + hex2(b(5))
                  + QStringLiteral(" module模块类型:") + hex2(b(6)) + QStringLiteral(" srcType源类型:") + hex2(b(7))
                  + QStringLiteral(";srcIndex源下标:") + hex2(b(8)) + QStringLiteral(" dstType:") + hex2(b(9))
                  + QStringLiteral(";dstIndex:") + hex2(b(10)) + QStringLiteral(" offset---") + hex2(b(11))
                  + QStringLiteral(" bufLen---") + HexUtils16::uint8ListToHex(frame.mid(12, 2))
                  + QStringLiteral(" 长度：") + QString::number(HexUtils16::listInt2Num(frame.mid(12, 2))));
}

void SocketVelkorManger::_logReceive(const VlkFrameVelkor &f) const
{
    const QByteArray lenBytes = HexUtils16::numTo2ListInt(qint64(f.bufLen));
    LogUtils16::d(nowText() + QStringLiteral(" 头部---5A 5A 5A deviceId设备:") + hex2(f.deviceId)
                  + QStringLiteral(" frameType操作类型:") + hex2(f.frameType) + QStringLiteral(" dataType结构类型:")
                  + hex2(f.dataType) + QStringLiteral(" module模块类型:") + hex2(f.module)
                  + QStringLiteral(" srcType源类型:") + hex2(f.srcType) + QStringLiteral(";srcIndex源下标:")
                  + hex2(f.srcIndex) + QStringLiteral(" dstType:") + hex2(f.dstType) + QStringLiteral(";dstIndex:")
                  + hex2(f.dstIndex) + QStringLiteral(" offset---") + hex2(f.offset) + QStringLiteral(" bufLen---")
                  + HexUtils16::uint8ListToHex(lenBytes) + QStringLiteral(" 长度：") + QString::number(f.bufLen)
                  + QStringLiteral(" buf---") + MessagePack::payloadToLogHex(f.dataType, f.module, f.buf));
}
