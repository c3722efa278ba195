/*
 * Turns mixer requests into wire frames and hands them to the socket manager. Each read and write
 * request passes through _packVlkSendData, which copies the fields into members. _loadSendPack
 * then serialises them with the static buildFrame and records the check byte, and the frame is
 * written out. The heartbeat uses buildFrame directly and is returned instead of written. The log
 * helpers hide the panel lock code in hex dumps of system frames and payloads.
 */
#include "velkorManger/MessagePack.h"

#include "utilsVelkor/HexUtils16.h"
#include "utilsVelkor/LogUtils16.h"
#include "modelsVelkor/BaseLibModel.h"
#include "modelsVelkor/InfoSceneModel.h"
#include "velkorManger/DataMangerVelkor.h"
#include "velkorManger/SocketVelkorManger.h"

namespace {
// Where the panel lock code sits in a whole system block.
constexpr int kLockCodeInBlock = 183;
// The code is four bytes, so in a whole system block payload bytes 183 to 186 are hidden.
constexpr int kLockCodeSize = 4;

// Each byte becomes two uppercase hex digits and a space, or "** " when its index lies in
// [maskFrom, maskTo). For example, bytes 5A 0F with mask 1..2 give "5A ** ". A range past the end
// hides only bytes that exist, and an empty range hides nothing.
QString hexMasked(const QByteArray &bytes, qsizetype maskFrom, qsizetype maskTo)
{
    static const char digits[] = "0123456789ABCDEF";
    QString out;
    // Three characters per byte is exactly the output size.
    out.reserve(bytes.size() * 3);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (i >= maskFrom && i < maskTo) {
            out += QLatin1String("** ");
            continue;
        }
        const auto v = quint8(bytes.at(i));
        out += QLatin1Char(digits[v >> 4]);
        out += QLatin1Char(digits[v & 0x0F]);
        out += QLatin1Char(' ');
    }
    return out;
}

// Range of payload bytes that hold the lock code, relative to the payload start.
std::pair<qsizetype, qsizetype> lockCodeRange(int dataType, int module, qsizetype payloadSize)
{
    // Only system data carries the lock code, so other types get an empty range.
    if (dataType != MessagePack::kSystem)
        return {0, 0};
    // The payload of the lock code module is the code itself, so all of it is hidden.
    if (module == MessagePack::kLockCodeModule)
        return {0, payloadSize};
    // A payload of more than 183 bytes is treated as a whole block with the code at its fixed
    // place. Shorter payloads of other modules hide nothing.
    if (payloadSize > kLockCodeInBlock)
        return {kLockCodeInBlock, kLockCodeInBlock + kLockCodeSize};
    return {0, 0};
}
} // namespace

// mCheck starts as the check of the default fields (eight zero payload bytes) before any frame is
// built.
MessagePack::MessagePack()
{
    mCheck = checkSum16();
}

quint8 MessagePack::xorOf(const char *data, qsizetype n)
{
    quint8 x = 0;
    for (qsizetype i = 0; i < n; ++i)
        x ^= quint8(data[i]);
    return x;
}

QByteArray MessagePack::buildFrame(int deviceId, int frameType, int dataType, int module, int srcIndex,
                                   int offset, const QByteArray &payload)
{
    // A payload longer than 65535 bytes cannot be stated in the 16-bit length, so nothing is
    // built.
    if (payload.size() > kMaxPayload)
        return {};
    const auto len = quint16(payload.size());
    // Every byte is written below, so no fill is needed.
    QByteArray frame(kFrameOverhead + payload.size(), Qt::Uninitialized);
    char *p = frame.data();
    p[0] = p[1] = p[2] = char(kHead);
    p[3] = char(deviceId);
    p[4] = char(frameType);
    p[5] = char(dataType);
    p[6] = char(module);
    // Source type, destination type and destination index are always sent as zero.
    p[7] = 0;
    p[8] = char(srcIndex);
    p[9] = 0;
    p[10] = 0;
    p[11] = char(offset);
    // For example, a 300-byte payload writes 2C 01.
    p[12] = char(len & 0xFF);
    p[13] = char(len >> 8);
    if (!payload.isEmpty())
        memcpy(p + kHeaderSize, payload.constData(), size_t(payload.size()));
    // The check is the XOR of all 14 + len bytes before it, heads included. With an empty payload
    // it sits at index 14, right after the header.
    p[kHeaderSize + len] = char(xorOf(p, kHeaderSize + len));
    p[kHeaderSize + len + 1] = char(kEnd);
    return frame;
}

QString MessagePack::frameToLogHex(const QByteArray &frame)
{
    // A fragment shorter than the header has no data type or module to read, so it is dumped
    // unmasked.
    if (frame.size() < kHeaderSize)
        return hexMasked(frame, 0, 0);
    const int dataType = quint8(frame.at(5));
    const int module = quint8(frame.at(6));
    // Everything after the header counts here, including the check and end byte, capped at the
    // length maximum. The range is then shifted by the header size, so payload byte 183 becomes
    // frame byte 197.
    const qsizetype payloadSize = qMin<qsizetype>(frame.size() - kHeaderSize, kMaxPayload);
    const auto [from, to] = lockCodeRange(dataType, module, payloadSize);
    return hexMasked(frame, kHeaderSize + from, kHeaderSize + to);
}

QString MessagePack::payloadToLogHex(int dataType, int module, const QByteArray &payload)
{
    const auto [from, to] = lockCodeRange(dataType, module, payload.size());
    return hexMasked(payload, from, to);
}

void MessagePack::_packVlkSendData(const QByteArray &buf, int srcIndex, int offset, int dataType, int frameType,
                                   int module)
{
    // An oversized payload is logged and dropped here, so nothing reaches the socket.
    if (buf.size() > kMaxPayload) {
        LogUtils16::e(QStringLiteral("payload too long for one frame: %1 bytes, data type %2 module %3")
                          .arg(buf.size())
                          .arg(dataType)
                          .arg(module));
        return;
    }
    // Fill and serialise in one go; a build never runs inside another one.
    Q_ASSERT(!mBuilding);
    mBuilding = true;
    // The device id is read from the mixer state on each build, so a change there applies from the
    // next frame on.
    mDeviceId = velkorDataManger().mDeviceId;
    mFrameType = frameType;
    mDataType = dataType;
    mModule = module;
    mSrcType = 0;
    mSrcIndex = srcIndex;
    mDstType = 0;
    mDstIndex = 0;
    mOffset = offset;
    // The members keep the fields of the last frame built, for deviceId() and check().
    mBuf = buf;
    mBufLen = int(buf.size());
    const QByteArray frame = _loadSendPack();
    // The flag is cleared before the write, so the socket call runs outside the guarded build.
    mBuilding = false;
    _writeVlkPackData(frame);
}

QByteArray MessagePack::_loadSendPack()
{
    QByteArray frame = buildFrame(mDeviceId, mFrameType, mDataType, mModule, mSrcIndex, mOffset, mBuf);
    // mCheck equals the frame's check byte even though checkSum16 leaves out three fields, because
    // buildFrame writes those fields as zero and XOR with zero changes nothing.
    mCheck = checkSum16();
    return frame;
}

quint8 MessagePack::checkSum16() const
{
    // The three heads XOR to 5A, the same value as a single head.
    quint8 x = quint8(mHead1 ^ mHead2 ^ mHead3);
    x ^= quint8(mDeviceId);
    x ^= quint8(mFrameType);
    x ^= quint8(mDataType);
    x ^= quint8(mModule);
    x ^= quint8(mSrcIndex);
    x ^= quint8(mOffset);
    x ^= quint8(mBufLen & 0xFF);
    x ^= quint8((mBufLen >> 8) & 0xFF);
    x ^= xorOf(mBuf.constData(), mBuf.size());
    return x;
}

void MessagePack::_writeVlkPackData(const QByteArray &frame)
{
    SocketVelkorManger::instance().socketWriteData(frame);
}

// Read requests carry no payload, source index 0 and offset 0. Block reads use module 255 to
// address the whole block.
void MessagePack::getSystemModeVlklData() { _packVlkSendData({}, 0, 0, kSystem, kFrameRead, kWholeBlock); }
void MessagePack::getMusicPlayModelData() { _packVlkSendData({}, 0, 0, kMusicPlayer, kFrameRead, kWholeBlock); }
void MessagePack::getBlePlayModelData() { _packVlkSendData({}, 0, 0, kBlePlayer, kFrameRead, kWholeBlock); }
void MessagePack::getSignaGeneratorModelData()
{
    _packVlkSendData({}, 0, 0, kSignalGenerator, kFrameRead, kWholeBlock);
}
// Library reads use the list module 5 instead of the whole-block module.
void MessagePack::getVlkEffectLibModelData() { _packVlkSendData({}, 0, 0, kEffectLib, kFrameRead, kLibListModule); }
void MessagePack::getEqLibModelData() { _packVlkSendData({}, 0, 0, kEqLib, kFrameRead, kLibListModule); }
void MessagePack::getCompressorLibModelData()
{
    _packVlkSendData({}, 0, 0, kCompressorLib, kFrameRead, kLibListModule);
}
void MessagePack::getNoiseGateLibModelData()
{
    _packVlkSendData({}, 0, 0, kNoiseGateLib, kFrameRead, kLibListModule);
}
void MessagePack::getGeqLibModelData() { _packVlkSendData({}, 0, 0, kGeqLib, kFrameRead, kLibListModule); }
void MessagePack::getScenesInfoModelData() { _packVlkSendData({}, 0, 0, kSceneList, kFrameRead, kWholeBlock); }
void MessagePack::getVlkScenesModelData() { _packVlkSendData({}, 0, 0, kScene, kFrameRead, kWholeBlock); }

// The channel's bytes for this module and offset are fetched from the mixer state and then sent.
void MessagePack::sendSceneData(int ch, int module, int offset)
{
    sendSceneData(ch, module, offset, velkorDataManger().getSceneDataByChAndModule(ch, module, offset));
}

void MessagePack::sendSceneData(int ch, int module, int offset, const QByteArray &payload)
{
    // The hex dump is built only when debug logging is on, which avoids its cost otherwise.
    if (LogUtils16::enabled(LogUtils16::Level::Debug))
        LogUtils16::d(QStringLiteral("打印；") + HexUtils16::uint8ListToHex(payload));
    // The channel travels in the source index field.
    _packVlkSendData(payload, ch, offset, kScene, kFrameWrite, module);
}

void MessagePack::sendVlkSystemData(int module)
{
    sendVlkSystemData(module, velkorDataManger().mSystemModel.getSystemDataByModule(module));
}

void MessagePack::sendMusicPlayData(int module)
{
    sendMusicPlayData(module, velkorDataManger().mMusicPlayerModel.getSystemDataByModule(module));
}

void MessagePack::sendBlePlayData(int module)
{
    sendBlePlayData(module, velkorDataManger().mBlePlayerModel.getSystemDataByModule(module));
}

void MessagePack::sendSignaGeneratorData(int module)
{
    sendSignaGeneratorData(module, velkorDataManger().mSignalGeneratorModel.getSystemDataByModule(module));
}

// System, player and generator writes send source index 0 and offset 0, with the module choosing
// the block part.
void MessagePack::sendVlkSystemData(int module, const QByteArray &payload)
{
    _packVlkSendData(payload, 0, 0, kSystem, kFrameWrite, module);
}

void MessagePack::sendMusicPlayData(int module, const QByteArray &payload)
{
    _packVlkSendData(payload, 0, 0, kMusicPlayer, kFrameWrite, module);
}

void MessagePack::sendBlePlayData(int module, const QByteArray &payload)
{
    _packVlkSendData(payload, 0, 0, kBlePlayer, kFrameWrite, module);
}

void MessagePack::sendSignaGeneratorData(int module, const QByteArray &payload)
{
    _packVlkSendData(payload, 0, 0, kSignalGenerator, kFrameWrite, module);
}

void MessagePack::setScenesInfoOperationData(int module, const QByteArray &list, const InfoSceneModel *model,
                                             const QByteArray *data)
{
    // Import needs a record, file bytes and module 5. A record with another module or without file
    // bytes sends the record alone, and no record lets the scene model build the payload from the
    // row positions in list.
    QByteArray payload;
    if (model && data && module == kImportSceneModule)
        payload = model->getAllData() + *data;
    else if (!model)
        payload = velkorDataManger().mSceneModel.getSendDataByModule(module, list);
    else
        payload = model->getAllData();
    _packVlkSendData(payload, 0, 0, kSceneOperation, kFrameWrite, module);
}

void MessagePack::sendCopyData(const QByteArray &list, int offset)
{
    // Copy requests use module 0 and carry the caller's offset.
    _packVlkSendData(list, 0, offset, kChannelCopy, kFrameWrite, 0);
}

void MessagePack::sendEffectData(int module, const BaseLibModel &model, int offset)
{
    // Forms taking a library model send all of its record bytes through the byte-array form.
    sendEffectData(module, model.getAllData(), offset);
}

void MessagePack::sendEffectData(int module, const QByteArray &list, int offset)
{
    _packVlkSendData(list, 0, offset, kEffectLib, kFrameWrite, module);
}

void MessagePack::sendEqLibData(int module, const BaseLibModel &model, int offset)
{
    sendEqLibData(module, model.getAllData(), offset);
}

void MessagePack::sendEqLibData(int module, const QByteArray &list, int offset)
{
    _packVlkSendData(list, 0, offset, kEqLib, kFrameWrite, module);
}

void MessagePack::sendCompressorLibData(int module, const BaseLibModel &model, int offset)
{
    sendCompressorLibData(module, model.getAllData(), offset);
}

void MessagePack::sendCompressorLibData(int module, const QByteArray &list, int offset)
{
    _packVlkSendData(list, 0, offset, kCompressorLib, kFrameWrite, module);
}

void MessagePack::sendNoiseGateLibData(int module, const BaseLibModel &model, int offset)
{
    sendNoiseGateLibData(module, model.getAllData(), offset);
}

void MessagePack::sendNoiseGateLibData(int module, const QByteArray &list, int offset)
{
    _packVlkSendData(list, 0, offset, kNoiseGateLib, kFrameWrite, module);
}

void MessagePack::sendGeqLibData(int module, const BaseLibModel &model, int offset)
{
    sendGeqLibData(module, model.getAllData(), offset);
}

void MessagePack::sendGeqLibData(int module, const QByteArray &list, int offset)
{
    _packVlkSendData(list, 0, offset, kGeqLib, kFrameWrite, module);
}

// Built and returned without _packVlkSendData, so the members, mCheck and the build guard stay
// untouched. Frame type and data type are both A9, with module 0 and an empty payload.
QByteArray MessagePack::sendHeartbeat()
{
    return buildFrame(velkorDataManger().mDeviceId, kFrameMeter, kDataMeter, 0, 0, 0, {});
}
