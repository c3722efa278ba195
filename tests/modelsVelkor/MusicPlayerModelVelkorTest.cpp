/*
 * Checks that MusicPlayerModelVelkor splits a player block into a fixed 151-byte part and a list
 * of 65-byte file entries, and that module reads and writes reach the right bytes. knownBlock
 * builds such a block field by field: seven one-byte modules, four little-endian 32-bit numbers
 * and two 64-byte text fields, followed by three entries made by entry. The tests parse it with
 * refreshAllData and read it back through getValue, getNumber, getText and the file-list
 * accessors. They also push single modules through setSystemDataByModule.
 */
#include "modelsVelkor/MusicPlayerModelVelkor.h"
#include "utilsVelkor/ParseErrorVelkor.h"

#include "BytesVelkor.h"

#include <gtest/gtest.h>

namespace {
using M = MusicPlayerModelVelkor;

// One file-list entry is a kind byte followed by a 64-byte name field, 65 bytes in all.
QByteArray entry(int kind, const char *name) { return bytesOf({kind}) + textField(name, 64); }

QByteArray knownBlock()
{
    QByteArray b = bytesOf({1, 4, 5, 6, 2, 99, 1});      // modules 0 .. 6
    // Little-endian, so 0x10 + 0x0E × 256 = 3600.
    b += bytesOf({0x10, 0x0E, 0, 0});                    // 7: 3600 s
    b += bytesOf({0xE8, 0x03, 0, 0});                    // 8: 1000 ms
    // All four bytes are 0xFF, and module 9 must read back as 4294967295, which shows the number
    // is read unsigned.
    b += bytesOf({0xFF, 0xFF, 0xFF, 0xFF});              // 9
    b += bytesOf({2, 0, 0, 0});                          // 10
    b += textField("song.mp3", 64);                      // 11
    b += textField("/music/小曲", 64);                   // 12
    // The fixed part is 7 + 4 × 4 + 2 × 64 = 151 bytes, and the three entries bring the block to
    // 346.
    return b + entry(0, "Albums") + entry(1, "a.wav") + entry(7, "b.wav");
}
} // namespace

TEST(MusicPlayerModelVelkor, ParsesTheFixedPartAndTheFileList)
{
    M m;
    m.refreshAllData(knownBlock());
    EXPECT_EQ(m.getValue(M::PlayState), 1);
    EXPECT_EQ(m.getValue(M::PlayMode), 2);
    EXPECT_EQ(m.getValue(M::Volume), 99);
    EXPECT_EQ(m.getNumber(M::RecordSeconds), 3600u);
    EXPECT_EQ(m.getNumber(M::PositionMs), 1000u);
    EXPECT_EQ(m.getNumber(M::LengthMs), 4294967295u);
    EXPECT_EQ(m.getNumber(M::SelectedEntry), 2u);
    EXPECT_EQ(m.getText(M::FileName), QStringLiteral("song.mp3"));
    EXPECT_EQ(m.getText(M::FolderPath), QStringLiteral("/music/小曲"));
    ASSERT_EQ(m.fileCount(), 3);
    EXPECT_TRUE(m.isFolder(0));
    EXPECT_FALSE(m.isFolder(2)) << "any kind but 0 is a music file";
    EXPECT_EQ(m.fileNameStr(1), QStringLiteral("a.wav"));
    // Index 3 is past the three entries and reads as not a folder; index -1 gives an empty name.
    EXPECT_FALSE(m.isFolder(3));
    EXPECT_EQ(m.fileNameStr(-1), QString());
    EXPECT_EQ(m.getSystemDataByModule(M::WholeBlock), knownBlock());
    // The file-list module returns everything after the 151-byte fixed part.
    EXPECT_EQ(m.getSystemDataByModule(M::FileList), knownBlock().mid(151));
    EXPECT_EQ(m.getSystemDataByModule(14), QByteArray());
}

TEST(MusicPlayerModelVelkor, WholeEntriesOnly)
{
    const struct
    {
        int length;
        int entries;
    } blocks[] = {{151, 0}, {151 + 3 * 65, 3}, {151 + 3 * 65 + 10, 3}, {151 + 64, 0}};
    for (const auto &row : blocks) {
        M m;
        m.refreshAllData(patternBytes(row.length));
        EXPECT_EQ(m.fileCount(), row.entries) << row.length;
    }
    const struct
    {
        int length;
        int entries;
    } pushes[] = {{130, 2}, {140, 2}, {0, 0}, {64, 0}};
    for (const auto &row : pushes) {
        M m;
        m.refreshAllData(knownBlock());
        m.setSystemDataByModule(M::FileList, patternBytes(row.length));
        EXPECT_EQ(m.fileCount(), row.entries) << row.length;
    }
}

TEST(MusicPlayerModelVelkor, ModuleSetter)
{
    M m;
    m.refreshAllData(knownBlock());
    const QByteArray before = m.getAllData();

    // Commands store nothing and keep the byte of the last whole block.
    for (int command : {M::Previous, M::Next, M::ParentFolder})
        m.setSystemDataByModule(command, bytesOf({0}));
    EXPECT_EQ(m.getAllData(), before);
    // Module Next reads byte 2 of the parsed block, 5 here, even after the commands were sent.
    EXPECT_EQ(m.getSystemDataByModule(M::Next), bytesOf({5}));

    // An empty payload, an empty whole block and an unknown module number each leave the image as
    // it was.
    m.setSystemDataByModule(M::Volume, QByteArray());
    m.setSystemDataByModule(M::WholeBlock, QByteArray());
    m.setSystemDataByModule(20, bytesOf({1}));
    EXPECT_EQ(m.getAllData(), before);

    // Bytes past a field's width are dropped: Volume keeps 40, and PositionMs keeps the first four
    // bytes.
    m.setSystemDataByModule(M::Volume, bytesOf({40, 1}));
    EXPECT_EQ(m.getValue(M::Volume), 40);
    m.setSystemDataByModule(M::PositionMs, bytesOf({1, 2, 3, 4, 5}));
    EXPECT_EQ(m.getSystemDataByModule(M::PositionMs), bytesOf({1, 2, 3, 4}));
    // Payloads shorter than their field throw ParseErrorVelkor, and the field keeps its old value,
    // as the next check shows.
    EXPECT_THROW(m.setSystemDataByModule(M::LengthMs, bytesOf({1, 2, 3})), ParseErrorVelkor);
    EXPECT_THROW(m.setSystemDataByModule(M::FileName, QByteArray(63, 'a')), ParseErrorVelkor);
    EXPECT_EQ(m.getNumber(M::LengthMs), 4294967295u);

    M whole;
    whole.setSystemDataByModule(M::WholeBlock, knownBlock());
    EXPECT_EQ(whole.getAllData(), knownBlock());
    // A whole block shorter than the fixed part is rejected.
    EXPECT_THROW(whole.setSystemDataByModule(M::WholeBlock, bytesOf({1})), ParseErrorVelkor);
}
