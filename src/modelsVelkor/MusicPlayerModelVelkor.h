#pragma once

#include "modelsVelkor/ModuleBlockVelkor.h"

#include <QList>

// The USB player and recorder block (data type 1): 151 fixed bytes, then the file list in
// entries of 65 bytes (kind byte, 64-byte name).
class MusicPlayerModelVelkor : public ModuleBlockVelkor
{
public:
    enum Module {
        PlayState = 0,     // 1 playing
        Previous = 1,      // command
        Next = 2,          // command
        ParentFolder = 3,  // command
        PlayMode = 4,      // 0 single, 1 order, 2 random, 3 repeat list
        Volume = 5,        // 0 .. 99
        RecordState = 6,   // 1 recording
        RecordSeconds = 7, // 4 bytes
        PositionMs = 8,    // 4 bytes
        LengthMs = 9,      // 4 bytes
        SelectedEntry = 10, // 4 bytes
        FileName = 11,     // 64 bytes
        FolderPath = 12,   // 64 bytes
        FileList = 13,     // n x 65 bytes
        WholeBlock = 255,
    };

    static constexpr int kFixedLength = 151;
    static constexpr int kEntryLength = 65;

    MusicPlayerModelVelkor();

    // Fixed part, then as many whole entries as the rest holds. Throws ParseErrorVelkor,
    // changing nothing, when the fixed part is incomplete.
    void refreshAllData(const QByteArray &bytes);
    QByteArray getAllData() const;

    // Commands (modules 1 .. 3) store nothing: their write carries the byte held from the last
    // whole block. Module 13 takes an empty list (empties the file list); 255 is the whole block.
    // List modules take exactly their width (fewer bytes throw ParseErrorVelkor). With isSend the
    // module is written to the mixer (A1/1/module).
    void setSystemDataByModule(int module, const QByteArray &bytes, bool isSend = false);
    QByteArray getSystemDataByModule(int module) const;

    int fileCount() const { return int(mFileList.size()); }
    // Entry i of the file list; out-of-range entries read as an empty name and not a folder.
    bool isFolder(int index) const;
    QString fileNameStr(int index) const;

private:
    void _setFileList(const QByteArray &bytes);
    QByteArray _fileListBytes() const;

    QList<QByteArray> mFileList; // 65-byte entries as received
};
