/*
 * Keeps the thirteen fixed modules in the module store and the file list as separate 65-byte
 * entries, joining them into the whole block. A module write goes to the file list, the
 * whole-block parser or one module, and can then send that module's current bytes.
 */
#include "modelsVelkor/MusicPlayerModelVelkor.h"

#include "utilsVelkor/HexUtils16.h"
#include "utilsVelkor/LogUtils16.h"
#include "velkorManger/DataMangerVelkor.h"

namespace {
constexpr int kFixedModules = 13; // modules 0 .. 12
constexpr const char *kWhat = "MusicPlayerModelVelkor";
} // namespace

// The widths add up to 7 + 16 + 128 = 151, which is kFixedLength.
MusicPlayerModelVelkor::MusicPlayerModelVelkor()
    : ModuleBlockVelkor({1, 1, 1, 1, 1, 1, 1, // 0 .. 6
                         4, 4, 4, 4,          // 7 .. 10
                         64, 64})             // 11, 12
{
}

void MusicPlayerModelVelkor::refreshAllData(const QByteArray &bytes)
{
    parseModules(bytes, kFixedModules, kWhat);
    // The list starts after the fixed part; a 281-byte block gives (281 - 151) / 65 = 2 entries.
    _setFileList(bytes.mid(kFixedLength));
    // Logs the length the block now represents: the fixed part plus whole entries.
    LogUtils16::console(QStringLiteral("多媒体数据刷新：%1").arg(kFixedLength + fileCount() * kEntryLength));
}

QByteArray MusicPlayerModelVelkor::getAllData() const
{
    return serialiseModules(kFixedModules) + _fileListBytes();
}

void MusicPlayerModelVelkor::setSystemDataByModule(int module, const QByteArray &bytes, bool isSend)
{
    // An empty write to any module other than the file list is ignored, and nothing is sent.
    if (bytes.isEmpty() && module != FileList)
        return;
    if (module == FileList)
        _setFileList(bytes);
    else if (module == WholeBlock)
        refreshAllData(bytes);
    else if (module != Previous && module != Next && module != ParentFolder)
        storeModule(module, bytes, kWhat);
    if (isSend)
        velkorDataManger().mMessagePack.sendMusicPlayData(module, getSystemDataByModule(module));
}

QByteArray MusicPlayerModelVelkor::getSystemDataByModule(int module) const
{
    if (module == FileList)
        return _fileListBytes();
    if (module == WholeBlock)
        return getAllData();
    return moduleBytes(module);
}

bool MusicPlayerModelVelkor::isFolder(int index) const
{
    // An entry whose kind byte is zero is a folder.
    return index >= 0 && index < fileCount() && mFileList.at(index).at(0) == '\0';
}

QString MusicPlayerModelVelkor::fileNameStr(int index) const
{
    if (index < 0 || index >= fileCount())
        return {};
    return HexUtils16::utf82StringOrEmpty(mFileList.at(index).mid(1));
}

QByteArray MusicPlayerModelVelkor::_fileListBytes() const
{
    QByteArray out;
    out.reserve(fileCount() * kEntryLength);
    for (const QByteArray &entry : mFileList)
        out.append(entry);
    return out;
}

void MusicPlayerModelVelkor::_setFileList(const QByteArray &bytes)
{
    mFileList.clear();
    // Trailing bytes too few for a whole entry are dropped.
    const qsizetype count = bytes.size() / kEntryLength;
    mFileList.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        mFileList.append(bytes.mid(i * kEntryLength, kEntryLength));
}
