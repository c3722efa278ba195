/*
 * Parses and rebuilds the scene block: a 37-byte head holding the current name and state, then the
 * scene records that RecordListVelkor reads and writes. Single modules of data type 6 replace one
 * part of it, and getSendDataByModule turns a row selection into the payload of a scene operation.
 */
#include "modelsVelkor/SceneModelVelkor.h"

#include "utilsVelkor/ByteReaderVelkor.h"
#include "utilsVelkor/ByteWriterVelkor.h"
#include "utilsVelkor/HexUtils16.h"
#include "utilsVelkor/LogUtils16.h"
#include "utilsVelkor/RecordListVelkor.h"

namespace {
constexpr const char *kWhat = "SceneModelVelkor";
}

void SceneModelVelkor::refreshAllData(const QByteArray &data)
{
    // The reader is bounded to the head, so a block shorter than 37 bytes throws before any field
    // changes.
    ByteReaderVelkor r(data, kHeadLength, kWhat);
    r.bytes(mCurrentName, InfoSceneModel::kNameLength);
    r.u8(mCurrentState);
    // Records start right after the head; a block of exactly 37 bytes gives an empty scene list.
    _refreshInfoSceneData(data.mid(kHeadLength));
}

QByteArray SceneModelVelkor::getAllData() const
{
    // Reserves room for the head and every record, since the records are appended to the head's
    // bytes.
    ByteWriterVelkor w(kHeadLength + mSceneList.size() * InfoSceneModel::DATA_LENGHT);
    w.bytes(mCurrentName, InfoSceneModel::kNameLength);
    w.u8(mCurrentState);
    return w.result() + RecordListVelkor::serialise(mSceneList);
}

void SceneModelVelkor::setSystemDataByModule(int module, const QByteArray &data)
{
    // Only the scene list accepts an empty payload, which empties it; the other modules need a
    // byte, which keeps data.at(0) below in range.
    if (data.isEmpty() && module != SceneList)
        return;
    switch (module) {
    case CurrentName: {
        ByteReaderVelkor r(data, InfoSceneModel::kNameLength, kWhat);
        r.bytes(mCurrentName, InfoSceneModel::kNameLength);
        break;
    }
    case CurrentState: mCurrentState = quint8(data.at(0)); break;
    case SceneList: _refreshInfoSceneData(data); break;
    default: break;
    }
}

QByteArray SceneModelVelkor::getSendDataByModule(int op, const QByteArray &data) const
{
    switch (op) {
    case Save:
    case Load:
        // Save and Load send only the first row byte; an empty selection breaks out to the error
        // log.
        if (data.isEmpty())
            break;
        return data.left(1);
    // Delete sends every position it was given, without checking them against the list.
    case Delete: return data;
    case Modify:
    case New: {
        // An empty selection becomes -1; with 3 scenes, row 5 fails the bounds check as well, and
        // both reach the log.
        const int row = data.isEmpty() ? -1 : quint8(data.at(0));
        if (row < 0 || row >= mSceneList.size())
            break;
        return mSceneList.at(row).getAllData();
    }
    // Import, Copy and unknown codes return empty without a log entry.
    default: return {};
    }
    LogUtils16::e(QStringLiteral("scene operation %1: no row %2").arg(op).arg(HexUtils16::uint8ListToHex(data)));
    return {};
}

QString SceneModelVelkor::getCurrentNameStr() const { return HexUtils16::utf82StringOrEmpty(mCurrentName); }

void SceneModelVelkor::_refreshInfoSceneData(const QByteArray &data)
{
    mSceneList = RecordListVelkor::parse<InfoSceneModel>(data);
}
