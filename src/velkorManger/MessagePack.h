#pragma once

#include <QByteArray>
#include <QString>

class BaseLibModel;
class InfoSceneModel;

// Builds every frame the controller sends. One instance, held by the mixer state.
//
// Frame: 5A 5A 5A, model byte, frame type, data type, module, source type, source index,
// destination type, destination index, offset, payload length (16-bit little endian), payload,
// XOR of every byte before it, AA.
class MessagePack
{
public:
    static constexpr quint8 kHead = 0x5A;
    static constexpr quint8 kEnd = 0xAA;
    static constexpr quint8 kFrameRead = 0xA0;
    static constexpr quint8 kFrameWrite = 0xA1;
    static constexpr quint8 kFrameRefuse = 0xA8;
    static constexpr quint8 kFrameMeter = 0xA9;
    static constexpr quint8 kDataMeter = 0xA9;
    static constexpr int kHeaderSize = 14;     // bytes before the payload
    static constexpr int kFrameOverhead = 16;  // header plus check and end byte
    static constexpr int kMaxPayload = 65535;  // what the length field can say

    // Data types of the frame format.
    enum DataType : quint8 {
        kMusicPlayer = 1,
        kBlePlayer = 2,
        kSignalGenerator = 3,
        kScene = 4,
        kSystem = 5,
        kSceneList = 6,
        kSceneOperation = 7,
        kChannelCopy = 8,
        kScenePush = 9,
        kEffectLib = 16,
        kEqLib = 17,
        kCompressorLib = 18,
        kNoiseGateLib = 19,
        kGeqLib = 20,
    };
    static constexpr int kWholeBlock = 255;     // module (or offset) addressing a whole block
    static constexpr int kLibListModule = 5;    // module of a library list read
    static constexpr int kImportSceneModule = 5;  // scene operation: import a scene file
    static constexpr int kLockCodeModule = 40;  // system module holding the panel lock code

    MessagePack();

    // Pure frame building: every value is written as its low 8 bits. Empty when the payload does
    // not fit the length field.
    static QByteArray buildFrame(int deviceId, int frameType, int dataType, int module, int srcIndex,
                                 int offset, const QByteArray &payload);
    // XOR of the first n bytes.
    static quint8 xorOf(const char *data, qsizetype n);
    // Hexadecimal dump of a whole frame for diagnostics, with the panel lock code hidden.
    static QString frameToLogHex(const QByteArray &frame);
    // The same for a payload of the given data type and module.
    static QString payloadToLogHex(int dataType, int module, const QByteArray &payload);

    // Read requests (empty payload, source index and offset 0).
    void getSystemModeVlklData();
    void getMusicPlayModelData();
    void getBlePlayModelData();
    void getSignaGeneratorModelData();
    void getVlkEffectLibModelData();
    void getEqLibModelData();
    void getCompressorLibModelData();
    void getNoiseGateLibModelData();
    void getGeqLibModelData();
    void getScenesInfoModelData();
    void getVlkScenesModelData();

    // Write requests. The forms without a payload take it from the block's model in the mixer
    // state; the forms with one send it as given (block models use them from their setters).
    void sendSceneData(int ch, int module, int offset = 0);
    void sendSceneData(int ch, int module, int offset, const QByteArray &payload);
    void sendVlkSystemData(int module);
    void sendVlkSystemData(int module, const QByteArray &payload);
    void sendMusicPlayData(int module);
    void sendMusicPlayData(int module, const QByteArray &payload);
    void sendBlePlayData(int module);
    void sendBlePlayData(int module, const QByteArray &payload);
    void sendSignaGeneratorData(int module);
    void sendSignaGeneratorData(int module, const QByteArray &payload);
    // A scene operation: with a record and file bytes (import, module 5) the record followed by
    // the file; with a record alone the record; without one the scene list builds the payload
    // from `list` (row positions).
    void setScenesInfoOperationData(int module, const QByteArray &list, const InfoSceneModel *model = nullptr,
                                    const QByteArray *data = nullptr);
    void sendCopyData(const QByteArray &list, int offset);
    // Library operations: the entry's record when one is given, else `list`.
    void sendEffectData(int module, const QByteArray &list, int offset = 0);
    void sendEffectData(int module, const BaseLibModel &model, int offset = 0);
    void sendEqLibData(int module, const QByteArray &list, int offset = 0);
    void sendEqLibData(int module, const BaseLibModel &model, int offset = 0);
    void sendCompressorLibData(int module, const QByteArray &list, int offset = 0);
    void sendCompressorLibData(int module, const BaseLibModel &model, int offset = 0);
    void sendNoiseGateLibData(int module, const QByteArray &list, int offset = 0);
    void sendNoiseGateLibData(int module, const BaseLibModel &model, int offset = 0);
    void sendGeqLibData(int module, const QByteArray &list, int offset = 0);
    void sendGeqLibData(int module, const BaseLibModel &model, int offset = 0);

    // The empty answer to a meter frame. Returned, never queued.
    QByteArray sendHeartbeat();

    // Fields of the last frame built (read by tests only).
    int deviceId() const { return mDeviceId; }
    int check() const { return mCheck; }

private:
    void _packVlkSendData(const QByteArray &buf, int srcIndex, int offset, int dataType, int frameType,
                          int module);
    QByteArray _loadSendPack();
    quint8 checkSum16() const;
    void _writeVlkPackData(const QByteArray &frame);

    int mHead1 = kHead;
    int mHead2 = kHead;
    int mHead3 = kHead;
    int mDeviceId = 0;
    int mFrameType = 0;
    int mDataType = 0;
    int mModule = 0;
    int mSrcType = 0;
    int mSrcIndex = 0;
    int mDstType = 0;
    int mDstIndex = 0;
    int mOffset = 0;
    int mBufLen = 8;
    QByteArray mBuf = QByteArray(8, '\0');
    int mCheck = 0;
    int mEnd = kEnd;
    bool mBuilding = false;  // guards a build against re-entry
};
