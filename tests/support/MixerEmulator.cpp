/*
 * Emulates a mixer on a local TCP server for tests, holding its system, music, BLE, signal,
 * scene-list, library and whole-state blocks. Incoming bytes accumulate until a whole frame is
 * present (three heads, nine header bytes, a little-endian length, the payload, an XOR check and
 * an end byte). Each frame is then recorded, announced, applied and answered: reads get bytes from
 * the blocks, and writes patch the blocks and are echoed, followed by any scene or library pushes.
 * Test switches such as silence, a filter, refusal, or dropped, held or delayed answers act only
 * on answers, after the write has been applied. A timer sends meter frames, and a UDP socket
 * answers discovery probes from loopback.
 */
#include "MixerEmulator.h"

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>
#include <QtEndian>
#include <cstring>

namespace {
constexpr quint8 kHead = 0x5A;
constexpr quint8 kEnd = 0xAA;
constexpr int kRead = 0xA0;
constexpr int kWrite = 0xA1;
constexpr int kRefuse = 0xA8;
constexpr int kMeter = 0xA9;
// As a module this asks for a whole block; as a write offset it addresses all entries of a state
// module.
constexpr int kWhole = 255;
// A discovery datagram must equal these bytes exactly, and the reply starts with them.
const QByteArray kProbe = QByteArrayLiteral("QUENDRA");

// A place in a block; width 0 marks a module with no place, which put() then ignores.
struct Field
{
    int offset;
    int width;
};

// System block: module -> place in the block.
Field systemField(int module, int model)
{
    // Modules 0–34 are single bytes at their own offset, e.g. module 27 is byte 27.
    if (module >= 0 && module <= 34)
        return {module, 1};
    switch (module) {
    case 35: return {35, 4};
    case 36: return {39, 36};
    case 37: return {75, 36};
    case 38: return {111, 36};
    case 39: return {147, 36};
    case 40: return {183, 4};
    case 41: return {187, 1};
    case 42: return {188, 2};
    case 43: return {190, 1};
    // On the performance model module 44 has width 0, so a read of it returns nothing and a write
    // of it is dropped.
    case 44: return model == MixerEmulator::kConference ? Field{191, 1} : Field{0, 0};
    default: return {0, 0};
    }
}

Field musicField(int module)
{
    if (module >= 0 && module <= 6)
        return {module, 1};
    static const Field wide[] = {{7, 4}, {11, 4}, {15, 4}, {19, 4}, {23, 64}, {87, 64}};
    // Modules 7–12 go through the table, e.g. module 11 → wide[4], 64 bytes at 23.
    if (module >= 7 && module <= 12)
        return wide[module - 7];
    return {0, 0};
}

Field bleField(int module)
{
    if (module >= 0 && module <= 3)
        return {module, 1};
    return module == 4 ? Field{4, 24} : Field{0, 0};
}

Field signalField(int module)
{
    if (module >= 0 && module <= 2)
        return {module, 1};
    // Module 3 is two bytes wide, so module 4 starts at 5 and the block ends at 7.
    if (module == 3)
        return {3, 2};
    return module == 4 ? Field{5, 2} : Field{0, 0};
}

// Mixer-state modules whose entries lie back to back.
struct StateModule
{
    // Entry i lies at offset + entrySize × i, and count bounds i.
    int offset;
    int entrySize;
    int count;
    bool bySrcIndex;  // else by offset
};

bool stateModule(int module, int model, StateModule &m)
{
    const bool conf = model == MixerEmulator::kConference;
    // Each table ends where the next begins, e.g. module 16 ends at 2522 + 102 × 34 = 5990, where
    // module 17 starts; modules 0, 3 and 19 are placed by _applyWrite itself and return false
    // here.
    switch (module) {
    case 1: m = {36, 1, 34, true}; return true;
    case 2: m = {70, 1, 39, true}; return true;
    case 4: m = {138, 36, 39, true}; return true;
    case 5: m = {1542, 1, 39, true}; return true;
    case 6: m = {1581, 1, 39, true}; return true;
    case 7: m = {1620, 9, 6, false}; return true;
    case 8: m = {1674, 1, 22, false}; return true;
    case 9: m = {1696, 1, 18, false}; return true;
    case 10: m = {1714, 31, 6, false}; return true;
    case 11: m = {1900, 1, 8, false}; return true;
    case 12: m = {1908, 32, 4, false}; return true;
    case 13: m = {2036, 13, 34, false}; return true;
    case 14: m = {2478, 1, 16, false}; return true;
    case 15: m = {2494, 1, 28, false}; return true;
    case 16: m = {2522, 102, 34, false}; return true;
    case 17: m = {5990, 6, 34, false}; return true;
    case 18: m = {6194, 11, 22, false}; return true;
    case 20: m = {6942, 41, 34, false}; return true;
    case 21: m = {8336, 16, 34, false}; return true;
    case 22: m = {8880, 1, 16, false}; return true;
    case 23: m = {8896, 1, 22, false}; return true;
    // With conference entries of 60 bytes the module ends at 8918 + 120 = 9038, where the
    // conference-only module 25 begins.
    case 24: m = {8918, conf ? 60 : 100, 2, false}; return true;
    case 25: if (!conf) return false; m = {9038, 37, 1, false}; return true;
    case 32: if (!conf) return false; m = {9075, 9, 16, false}; return true;
    case 33: if (!conf) return false; m = {9219, 3, 2, false}; return true;
    default: return false;
    }
}

// Byte of a channel id in the mute block (36 bytes) and the balance block (29 bytes).
int muteByte(int ch)
{
    // Some channel pairs share one byte, e.g. 16 and 17 both map to 17 and 18 maps to 18; an id
    // with no byte gives -1 and the write is dropped.
    if (ch >= 0 && ch <= 15) return 1 + ch;
    if (ch >= 16 && ch <= 21) return 17 + (ch - 16) / 2;
    if (ch >= 26 && ch <= 31) return 20 + ch - 26;
    if (ch == 32 || ch == 33) return 26 + ch - 32;
    if (ch == 24 || ch == 25) return 28;
    if (ch == 22 || ch == 23) return 29 + ch - 22;
    if (ch == 34) return 31;
    if (ch >= 35 && ch <= 38) return 32 + ch - 35;
    return -1;
}

int balanceByte(int ch)
{
    // The same mapping for inputs and aux, except that the 24/25 pair sits at 27; ids 22, 23 and
    // 32 and above have no balance byte.
    if (ch >= 0 && ch <= 15) return 1 + ch;
    if (ch >= 16 && ch <= 21) return 17 + (ch - 16) / 2;
    if (ch >= 26 && ch <= 31) return 20 + ch - 26;
    if (ch == 24 || ch == 25) return 27;
    return -1;
}

void put(QByteArray &image, int at, const QByteArray &bytes, int width)
{
    // Exactly width bytes are copied. The write is dropped when the field has no place, would run
    // past the image, or the payload is too short; a longer payload is cut to width.
    if (width <= 0 || at < 0 || at + width > image.size() || bytes.size() < width)
        return;
    std::memcpy(image.data() + at, bytes.constData(), size_t(width));
}

void putText(QByteArray &image, int at, int width, const QByteArray &utf8)
{
    QByteArray field = utf8.left(width);
    // Padding with NULs overwrites the whole field, so a shorter text leaves no tail of the old
    // one.
    field.resize(width, '\0');
    put(image, at, field, width);
}

QByteArray libraryEntry(int id, const QByteArray &name)
{
    // A 56-byte entry holds an id byte, a 36-byte name and a 19-byte timestamp text.
    QByteArray e(56, '\0');
    e[0] = char(id);
    putText(e, 1, 36, name);
    putText(e, 37, 19, "2025/01/02 03:04:05");
    return e;
}
} // namespace

QByteArray MixerEmulator::Frame::header() const
{
    // The eight header bytes are in the same wire order that encode() writes after the model byte.
    QByteArray h(8, '\0');
    h[0] = char(type);
    h[1] = char(dataType);
    h[2] = char(module);
    h[3] = char(srcType);
    h[4] = char(srcIndex);
    h[5] = char(dstType);
    h[6] = char(dstIndex);
    h[7] = char(offset);
    return h;
}

MixerEmulator::MixerEmulator(int model, QObject *parent)
    : QObject(parent), mModel(model == kConference ? kConference : kPerformance), mServer(new QTcpServer(this))
{
    // Seeds each block with non-zero values, so a test can check what a read returns.
    systemBlock = QByteArray(systemBlockSize(mModel), '\0');
    systemBlock[29] = 1;
    systemBlock[27] = 80;  // brightness
    // These fill the text fields of system modules 37–39; setVersionText fills module 36's field
    // at 39.
    putText(systemBlock, 75, 36, "V1.0.3");
    putText(systemBlock, 111, 36, "V2.1.0");
    putText(systemBlock, 147, 36, "V1.1.0");
    setVersionText(QStringLiteral("V1.2.0"));

    // The block has 151 fixed bytes, followed by 65-byte entries (one byte, then a 64-byte name);
    // a module 13 write replaces those entries.
    musicBlock = QByteArray(151, '\0');
    musicBlock[4] = 1;
    musicBlock[5] = 60;
    putText(musicBlock, 87, 64, "/");
    for (int i = 0; i < 3; ++i) {
        QByteArray entry(65, '\0');
        entry[0] = char(i == 0 ? 0 : 1);
        putText(entry, 1, 64, i == 0 ? QByteArray("Music") : "Track " + QByteArray::number(i) + ".mp3");
        musicBlock += entry;
    }
    bleBlock = QByteArray(28, '\0');
    signalBlock = QByteArray::fromHex("00013CE80300 00");
    // The block is kept at 7 bytes, where signalField's last module ends.
    signalBlock.resize(7, '\0');
    signalBlock[5] = 0x40;  // MAIN

    // The list has a 37-byte header, then 56-byte records in the scene store's layout; byte 38
    // stays 0, which the store reads as unlocked.
    sceneList = QByteArray(37, '\0');
    putText(sceneList, 0, 36, "Scene 1");
    for (int i = 0; i < 2; ++i) {
        QByteArray rec(56, '\0');
        rec[0] = char(i);
        putText(rec, 1, 36, "Scene " + QByteArray::number(i + 1));
        rec[37] = 2;
        putText(rec, 39, 17, "2025-01-02 03:04");
        sceneList += rec;
    }
    const char *libNames[] = {"Hall", "Vocal EQ", "Vocal Comp", "Drum Gate", "Room GEQ"};
    // Index t holds the list of data type 16 + t, as _readReply reads it; each list starts with
    // entries 1 and 2.
    for (int t = 0; t < 5; ++t)
        libraryLists[size_t(t)] = libraryEntry(1, libNames[t]) + libraryEntry(2, QByteArray(libNames[t]) + " 2");

    // A plausible console: every channel sounding, labels, default pages and patches.
    wholeState = QByteArray(wholeStateSize(mModel), '\0');
    static const char *names[39] = {"CH1", "CH2", "CH3", "CH4", "CH5", "CH6", "CH7", "CH8", "CH9", "CH10",
                                    "CH11", "CH12", "CH13", "CH14", "CH15", "CH16", "STIN1", "STIN1",
                                    "STIN2", "STIN2", "STIN3", "STIN3", "FX1", "FX2", "MAIN", "MAIN",
                                    "AUX1", "AUX2", "AUX3", "AUX4", "AUX5", "AUX6", "MTRX1", "MTRX2",
                                    "MONITOR", "DCA1", "DCA2", "DCA3", "DCA4"};
    // Balance block at 109: byte 0 is 0 and bytes 1–28 are 50.
    for (int i = 0; i < 29; ++i)
        wholeState[109 + i] = i == 0 ? 0 : 50;
    for (int ch = 0; ch < 39; ++ch) {
        wholeState[70 + ch] = char(ch < 24 ? 60 + ch : 80);
        // Names sit in 36-byte slots, e.g. channel 2's slot starts at 138 + 72 = 210.
        putText(wholeState, 138 + 36 * ch, 36, names[ch]);
        wholeState[1542 + ch] = char(ch == 24 || ch == 25 ? 3 : 9);
    }
    static const quint8 pages[6][9] = {{0, 1, 2, 3, 4, 5, 6, 7, 24},
                                       {8, 9, 10, 11, 12, 13, 14, 15, 24},
                                       {16, 18, 20, 22, 23, 255, 255, 34, 24},
                                       {26, 27, 28, 29, 30, 31, 32, 33, 24},
                                       {35, 36, 37, 38, 255, 255, 255, 255, 255},
                                       {255, 255, 255, 255, 255, 255, 255, 255, 255}};
    // Six pages of nine slots fill module 7's table at 1620.
    for (int p = 0; p < 6; ++p)
        for (int s = 0; s < 9; ++s)
            wholeState[1620 + 9 * p + s] = char(pages[p][s]);
    for (int i = 0; i < 22; ++i)
        wholeState[1674 + i] = char(i);
    for (int i = 0; i < 18; ++i)
        wholeState[1696 + i] = char(255);

    mMeterTimer.setTimerType(Qt::PreciseTimer);
    // Each tick sends a frame of the size given to startMeters; a negative size means the model's
    // own size.
    connect(&mMeterTimer, &QTimer::timeout, this, [this] { sendMeterFrame(mMeterPayloadSize); });
    connect(mServer, &QTcpServer::newConnection, this, &MixerEmulator::_onNewConnection);
}

MixerEmulator::~MixerEmulator()
{
    if (mClient)
        mClient->abort();
}

bool MixerEmulator::listen(quint16 port)
{
    // LocalHost only; port 0 lets the system pick a free port, which port() reports.
    return mServer->listen(QHostAddress::LocalHost, port);
}

quint16 MixerEmulator::port() const { return mServer->serverPort(); }

void MixerEmulator::setVersionText(const QString &text)
{
    putText(systemBlock, 39, 36, text.toUtf8());
}

// Header values are cut to their low byte, and the check is the XOR of every byte before it, heads
// included; an empty payload gives a 16-byte frame.
QByteArray MixerEmulator::encode(int model, int type, int dataType, int module, int srcIndex, int offset,
                                 const QByteArray &payload, int srcType, int dstType, int dstIndex)
{
    QByteArray f;
    f.reserve(16 + payload.size());
    f.append(char(kHead)).append(char(kHead)).append(char(kHead));
    for (int v : {model, type, dataType, module, srcType, srcIndex, dstType, dstIndex, offset})
        f.append(char(v & 0xFF));
    f.append(char(payload.size() & 0xFF)).append(char((payload.size() >> 8) & 0xFF));
    f.append(payload);
    quint8 x = 0;
    for (char c : f)
        x ^= quint8(c);
    f.append(char(x)).append(char(kEnd));
    return f;
}

QList<MixerEmulator::Frame> MixerEmulator::requests() const
{
    QList<Frame> out;
    // Meter answers are left out, so only the controller's requests remain.
    for (const Frame &f : mReceived)
        if (f.type != kMeter)
            out.append(f);
    return out;
}

// mConnections is kept, so tests can still count reconnects after clearing.
void MixerEmulator::clearRecords()
{
    mReceived.clear();
    mProtocolErrors = 0;
    mMeterAnswers = 0;
    mBadMeterAnswers = 0;
    mMeterFramesSent = 0;
    mAnswersSent = 0;
}

void MixerEmulator::_onNewConnection()
{
    while (QTcpSocket *s = mServer->nextPendingConnection()) {
        if (mClient) {  // one controller at a time: the newest wins
            // Cutting its signals before abort keeps the old socket's readyRead and disconnected
            // handlers from running again; deleteLater then frees it.
            mClient->disconnect(this);
            mClient->abort();
            mClient->deleteLater();
        }
        mClient = s;
        s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        // Leftover bytes from the previous client would misalign the new stream.
        mIn.clear();
        ++mConnections;
        connect(s, &QTcpSocket::readyRead, this, &MixerEmulator::_onReadyRead);
        connect(s, &QTcpSocket::disconnected, this, [this, s] {
            // A replaced socket's late disconnect must not clear the current client or stop its
            // meters.
            if (mClient == s) {
                mClient = nullptr;
                mMeterTimer.stop();
                emit clientDisconnected();
            }
            s->deleteLater();
        });
        emit clientConnected();
    }
}

void MixerEmulator::_onReadyRead()
{
    if (!mClient)
        return;
    mIn += mClient->readAll();
    for (;;) {
        // No resync is tried: a buffer that does not start with three heads counts as one error
        // and is discarded whole.
        if (mIn.size() >= 3 && (quint8(mIn[0]) != kHead || quint8(mIn[1]) != kHead || quint8(mIn[2]) != kHead)) {
            ++mProtocolErrors;
            mIn.clear();
            return;
        }
        // Fourteen bytes reach the length field.
        if (mIn.size() < 14)
            return;
        // Little-endian, e.g. 0x2C 0x01 gives 300, so 316 bytes are needed.
        const int len = quint8(mIn[12]) | (quint8(mIn[13]) << 8);
        if (mIn.size() < 16 + len)
            return;
        Frame f;
        f.model = quint8(mIn[3]);
        f.type = quint8(mIn[4]);
        f.dataType = quint8(mIn[5]);
        f.module = quint8(mIn[6]);
        f.srcType = quint8(mIn[7]);
        f.srcIndex = quint8(mIn[8]);
        f.dstType = quint8(mIn[9]);
        f.dstIndex = quint8(mIn[10]);
        f.offset = quint8(mIn[11]);
        f.payload = mIn.mid(14, len);
        quint8 x = 0;
        for (int i = 0; i < 14 + len; ++i)
            x ^= quint8(mIn[i]);
        f.checkOk = quint8(mIn[14 + len]) == x && quint8(mIn[15 + len]) == kEnd;
        // A frame with a bad check or end byte is counted but still recorded and handled.
        if (!f.checkOk)
            ++mProtocolErrors;
        f.raw = mIn.left(16 + len);
        mIn.remove(0, 16 + len);
        mReceived.append(f);
        // Listeners see the frame before its write changes any block.
        emit frameReceived(f);
        _handle(f);
    }
}

void MixerEmulator::_handle(const Frame &f)
{
    if (f.type == kMeter) {
        // Meter answers are only counted, never answered; a good one is an empty, all-zero meter
        // frame with a valid check.
        const bool good = f.dataType == kMeter && f.module == 0 && f.srcType == 0 && f.srcIndex == 0
                          && f.dstType == 0 && f.dstIndex == 0 && f.offset == 0 && f.payload.isEmpty() && f.checkOk;
        ++(good ? mMeterAnswers : mBadMeterAnswers);
        return;
    }
    // The write is applied before any test switch below, so a silenced, filtered, refused or
    // dropped answer still leaves its change in the blocks.
    if (f.type == kWrite)
        _applyWrite(f);
    // Pushes are taken even when no answer follows, so they never spill into a later frame's
    // answers.
    const QList<QByteArray> pushes = mScenes.takePushes();
    const QList<QByteArray> libraryPushes = mLibraries.takePushes();
    if (mSilent)
        return;
    if (mFilter && !mFilter(f))
        return;
    // A refusal stands in for one answer and counts as sent; the pushes go unsent.
    if (mRefuseNext) {
        mRefuseNext = false;
        ++mAnswersSent;
        refuse();
        return;
    }
    // Dropped answers are not counted in mAnswersSent.
    if (mDropAnswers > 0) {
        --mDropAnswers;
        return;
    }
    QByteArray answer;
    if (f.type == kRead)
        answer = encode(mModel, kRead, f.dataType, f.module, f.srcIndex, f.offset, _readReply(f), f.srcType,
                        f.dstType, f.dstIndex);
    else  // writes and anything else are echoed with their header
        answer = encode(mModel, f.type, f.dataType, f.module, f.srcIndex, f.offset, f.payload, f.srcType, f.dstType,
                        f.dstIndex);
    ++mAnswersSent;
    // Scene and library operations' results follow their echo.
    for (const QByteArray &bytes : QList<QByteArray>{answer} + pushes + libraryPushes) {
        // Held bytes keep their order and are sent later by releaseHeldAnswers, without the answer
        // delay.
        if (mHoldAnswers)
            mHeld.append(bytes);
        else
            _sendAnswer(bytes);
    }
}

void MixerEmulator::_sendAnswer(const QByteArray &answer)
{
    if (mAnswerDelayMs <= 0) {
        _send(answer);
        return;
    }
    // Timers of one interval fire in the order they were started: answers keep their order.
    QTimer::singleShot(mAnswerDelayMs, this, [this, client = mClient, answer] {
        if (client && client == mClient)
            _send(answer);
    });
}

QByteArray MixerEmulator::_readReply(const Frame &f) const
{
    switch (f.dataType) {
    // Only whole-block reads get data, except system modules, which return their own field; e.g.
    // data type 18 with module 5 returns libraryLists[2], and unknown types return an empty
    // payload.
    case 1: return f.module == kWhole ? musicBlock : QByteArray();
    case 2: return f.module == kWhole ? bleBlock : QByteArray();
    case 3: return f.module == kWhole ? signalBlock : QByteArray();
    case 4: return f.module == kWhole ? wholeState : QByteArray();
    case 5: {
        if (f.module == kWhole)
            return systemBlock;
        const Field fld = systemField(f.module, mModel);
        return systemBlock.mid(fld.offset, fld.width);
    }
    case 6: return f.module == kWhole ? sceneList : QByteArray();
    case 16: case 17: case 18: case 19: case 20:
        return f.module == 5 ? libraryLists[size_t(f.dataType - 16)] : QByteArray();
    default: return {};
    }
}

void MixerEmulator::_applyWrite(const Frame &f)
{
    const QByteArray &p = f.payload;
    switch (f.dataType) {
    case 1: {
        if (f.module == 13) {
            // Only whole 65-byte entries are kept, e.g. a 140-byte payload keeps 130 bytes, which
            // is two entries.
            musicBlock = musicBlock.left(151) + p.left(p.size() / 65 * 65);
            return;
        }
        if (f.module >= 1 && f.module <= 3)
            return;  // commands
        const Field fld = musicField(f.module);
        put(musicBlock, fld.offset, p, fld.width);
        return;
    }
    case 2: {
        // BLE modules 1 and 2 store nothing.
        if (f.module == 1 || f.module == 2)
            return;
        const Field fld = bleField(f.module);
        put(bleBlock, fld.offset, p, fld.width);
        return;
    }
    case 3: {
        const Field fld = signalField(f.module);
        put(signalBlock, fld.offset, p, fld.width);
        return;
    }
    case 5: {
        const Field fld = systemField(f.module, mModel);
        put(systemBlock, fld.offset, p, fld.width);
        return;
    }
    // Only data type 4 leaves the switch and reaches the mixer-state code below; every other case
    // returns.
    case 4: break;
    case 7:
    case 8:
        mScenes.onWrite(f.dataType, f.module, f.offset, p, sceneList, wholeState, mModel);
        return;
    case 16: case 17: case 18: case 19: case 20:
        mLibraries.apply(f.dataType, f.module, f.offset, p);
        return;
    default: return;
    }
    // Mixer state.
    if (p.isEmpty())
        return;
    if (f.module == 0 || f.module == 3) {
        // Mute and balance are addressed by channel through srcIndex and take one byte, e.g.
        // balance for channel 24 goes to 109 + 27 = 136.
        const int at = f.module == 0 ? muteByte(f.srcIndex) : balanceByte(f.srcIndex);
        if (at >= 0)
            put(wholeState, (f.module == 0 ? 0 : 109) + at, p, 1);
        return;
    }
    if (f.module == 19) {
        // Module 19 holds eight 63-byte entries by offset, then single bytes at 6940 and 6941 for
        // offsets 8 and 9; the whole 506 bytes end at 6942, where module 20 starts.
        if (f.offset == kWhole)
            put(wholeState, 6436, p, 506);
        else if (f.offset <= 7)
            put(wholeState, 6436 + 63 * f.offset, p, 63);
        else if (f.offset == 8 || f.offset == 9)
            put(wholeState, 6436 + 504 + f.offset - 8, p, 1);
        return;
    }
    StateModule m;
    if (!stateModule(f.module, mModel, m))
        return;
    // Module 25 has a single entry, so the offset is ignored.
    if (f.module == 25) {
        put(wholeState, m.offset, p, m.entrySize);
        return;
    }
    if (f.offset == kWhole && !m.bySrcIndex) {
        put(wholeState, m.offset, p, m.entrySize * m.count);
        return;
    }
    // A whole write to a channel-indexed module needs a payload that covers all entries; a shorter
    // one falls through and writes just the entry at srcIndex.
    if (f.offset == kWhole && m.bySrcIndex && p.size() >= m.entrySize * m.count) {
        put(wholeState, m.offset, p, m.entrySize * m.count);
        return;
    }
    const int index = m.bySrcIndex ? f.srcIndex : f.offset;
    // An index past count is dropped; e.g. module 13 at offset 2 writes 13 bytes at 2036 + 26 =
    // 2062.
    if (index < m.count)
        put(wholeState, m.offset + m.entrySize * index, p, m.entrySize);
}

void MixerEmulator::releaseHeldAnswers()
{
    // The list is taken before sending, so mHeld is empty afterwards.
    const QList<QByteArray> held = std::exchange(mHeld, {});
    for (const QByteArray &a : held)
        _send(a);
}

void MixerEmulator::_send(const QByteArray &bytes)
{
    if (mClient) {
        // Without a client the bytes are dropped; flush hands them to the socket now rather than
        // on a later loop pass.
        mClient->write(bytes);
        mClient->flush();
    }
}

void MixerEmulator::refuse()
{
    _send(encode(mModel, kRefuse, 0, 0, 0, 0, {}));
}

void MixerEmulator::sendGarbage(const QByteArray &bytes)
{
    _send(bytes);
}

void MixerEmulator::sendRaw(const QByteArray &bytes, const QList<int> &pieceSizes)
{
    // Each piece goes in its own write, and bytes beyond the listed sizes go last in one piece;
    // e.g. 20 bytes with sizes {5, 5} go as 5, 5 and 10.
    int at = 0;
    for (int n : pieceSizes) {
        _send(bytes.mid(at, n));
        at += n;
    }
    if (at < bytes.size())
        _send(bytes.mid(at));
}

void MixerEmulator::push(int dataType, int module, int srcIndex, int offset, const QByteArray &payload)
{
    _send(encode(mModel, kWrite, dataType, module, srcIndex, offset, payload));
}

bool MixerEmulator::pushSystemChanges(const QByteArray &block)
{
    bool pushed = false;
    // Each module whose field differs in `block` is stored and then pushed as a data type 5 write;
    // fields that `block` is too short for, and modules with no place, are skipped.
    for (int module = 0; module <= 44; ++module) {
        const Field f = systemField(module, mModel);
        if (f.width <= 0 || f.offset + f.width > block.size() || f.offset + f.width > systemBlock.size())
            continue;
        const QByteArray value = block.mid(f.offset, f.width);
        if (systemBlock.mid(f.offset, f.width) == value)
            continue;
        put(systemBlock, f.offset, value, f.width);
        push(5, module, 0, 0, value);
        pushed = true;
    }
    return pushed;
}

void MixerEmulator::closeClient()
{
    // A graceful close; the disconnected handler then clears the client and stops the meters.
    if (mClient)
        mClient->disconnectFromHost();
}

QByteArray MixerEmulator::meterPayload(int payloadSize) const
{
    const int n = payloadSize < 0 ? meterPayloadSize(mModel) : payloadSize;
    QByteArray p(n, '\0');
    // Only the first 404 bytes carry levels; e.g. static meter 30 gives -30 + 30 % 25 = -25, and
    // moving meter 1 on frame 3 gives step 13, so -17.
    for (int i = 0; i < n && i < 404; ++i) {
        // Levels between -30 and -6, dB = value + 24; moving ones rise a step a frame, each
        // meter from its own place, and fall back at the top.
        const int step = mMovingMeters ? i * 7 + mMeterFramesSent * 2 : i;
        p[i] = char(-30 + step % 25);
    }
    // Conference tail: 48 notch frequencies as big-endian doubles.
    for (int k = 0; k < 48 && 404 + 8 * k + 8 <= n; ++k) {
        const double hz = k == 0 ? 1000.0 : 100.0 * (k + 1);
        const quint64 bits = qToBigEndian(std::bit_cast<quint64>(hz));
        std::memcpy(p.data() + 404 + 8 * k, &bits, 8);
    }
    return p;
}

void MixerEmulator::sendMeterFrame(int payloadSize)
{
    if (!mClient)
        return;
    // The count rises before the payload is built, so moving meters already advance on the first
    // frame.
    ++mMeterFramesSent;
    _send(encode(mModel, kMeter, kMeter, 0, 0, 0, meterPayload(payloadSize)));
}

void MixerEmulator::startMeters(int intervalMs, int payloadSize)
{
    mMeterPayloadSize = payloadSize;
    // QTimer::start restarts a running timer with the new interval.
    mMeterTimer.start(intervalMs);
}

void MixerEmulator::stopMeters()
{
    mMeterTimer.stop();
}

bool MixerEmulator::startDiscovery(quint16 udpPort)
{
    // The socket is created and connected once and reused by later calls.
    if (!mDiscovery) {
        mDiscovery = new QUdpSocket(this);
        connect(mDiscovery, &QUdpSocket::readyRead, this, &MixerEmulator::_onDiscoveryDatagram);
    }
    return mDiscovery->bind(QHostAddress::LocalHost, udpPort);
}

quint16 MixerEmulator::discoveryPort() const
{
    return mDiscovery ? mDiscovery->localPort() : 0;
}

QByteArray MixerEmulator::discoveryReply() const
{
    // The reply is the probe, the model byte, four firmware bytes, four address bytes, a 16-byte
    // NUL-padded name, and the TCP port little-endian, 34 bytes in all.
    QByteArray r = kProbe;
    r.append(char(mModel));
    r.append(QByteArray::fromHex("01020000"));  // firmware 1.2.0.0
    r.append(QByteArray::fromHex("7F000001"));  // "mac"
    QByteArray name = mDeviceName.toUtf8().left(16);
    name.resize(16, '\0');
    r.append(name);
    const quint16 tcp = port();
    r.append(char(tcp & 0xFF)).append(char(tcp >> 8));
    return r;
}

void MixerEmulator::_onDiscoveryDatagram()
{
    // Every pending datagram is read, so one wake-up handles a burst of probes.
    while (mDiscovery->hasPendingDatagrams()) {
        const QNetworkDatagram d = mDiscovery->receiveDatagram();
        // Loopback only: never answer anything that did not come from this machine.
        if (!d.senderAddress().isLoopback() || d.data() != kProbe)
            continue;
        mDiscovery->writeDatagram(discoveryReply(), d.senderAddress(), quint16(d.senderPort()));
    }
}
