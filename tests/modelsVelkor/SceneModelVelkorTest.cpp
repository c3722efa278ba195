/*
 * Checks the scene models. InfoSceneModel is one 56-byte scene record; SceneModelVelkor holds the
 * current scene name and state, followed by a list of such records. record lays a record out as an
 * index byte, a 36-byte name, fade and lock bytes and a 17-byte date. The tests parse images with
 * refreshAllData, compare getAllData against them and push single modules with
 * setSystemDataByModule. They also read the payload that getSendDataByModule builds for each scene
 * operation.
 */
#include "modelsVelkor/SceneModelVelkor.h"
#include "utilsVelkor/ParseErrorVelkor.h"

#include "BytesVelkor.h"

#include <gtest/gtest.h>

namespace {
QByteArray record(int index, const char *name, int fade, int lock, const char *date)
{
    // 1 + 36 + 2 + 17 = 56 bytes, the size of one record.
    return bytesOf({index}) + textField(name, 36) + bytesOf({fade, lock}) + textField(date, 17);
}
} // namespace

TEST(InfoSceneModel, RecordFields)
{
    InfoSceneModel r;
    const QByteArray image = record(7, "Show A", 3, 1, "2024-05-01 20:00");
    // The byte after the 56-byte record is ignored, so getAllData returns only the record.
    r.refreshAllData(image + bytesOf({0xEE}));
    EXPECT_EQ(r.mIndex, 7);
    EXPECT_EQ(r.getNameStr(), QStringLiteral("Show A"));
    EXPECT_EQ(r.mFadeTime, 3);
    EXPECT_EQ(r.mLock, 1);
    EXPECT_EQ(r.getDateStr(), QStringLiteral("2024-05-01 20:00"));
    EXPECT_EQ(r.getAllData(), image);
    EXPECT_EQ(InfoSceneModel(4).mOperation, 4);
    // A fresh record writes 56 zero bytes, whatever operation it was built with.
    EXPECT_EQ(InfoSceneModel(4).getAllData(), QByteArray(56, 0));
}

TEST(InfoSceneModel, NamesFitTheirField)
{
    InfoSceneModel r;
    const QString full36 = QString(36, QLatin1Char('N'));
    r.setName(full36);
    EXPECT_EQ(r.mName, full36.toUtf8()) << "no zero after a 36-byte name";
    EXPECT_EQ(r.getNameStr(), full36);
    // 13 three-byte characters are 39 bytes: cut to 12 whole characters, then zeros.
    r.setName(QString(13, QChar(0x573A)));
    EXPECT_EQ(r.mName.size(), 36);
    EXPECT_EQ(r.getNameStr(), QString(12, QChar(0x573A)));
    r.mName = QByteArray(40, 'x'); // a field made too long by hand still writes 56 bytes
    EXPECT_EQ(r.getAllData().size(), 56);
}

TEST(SceneModelVelkor, ListPayload)
{
    SceneModelVelkor m;
    // 37 bytes: a 36-byte name and one state byte, with no records after them.
    m.refreshAllData(textField("Current", 36) + bytesOf({1}));
    EXPECT_EQ(m.getCurrentNameStr(), QStringLiteral("Current"));
    EXPECT_EQ(m.mCurrentState, 1);
    EXPECT_TRUE(m.mSceneList.isEmpty());

    const QByteArray records = record(0, "A", 0, 0, "d0") + record(1, "B", 2, 1, "d1") + record(5, "C", 0, 0, "d2");
    // The 20 trailing bytes are fewer than a 56-byte record, so exactly three records are read.
    m.refreshAllData(textField("Cur", 36) + bytesOf({0}) + records + patternBytes(20));
    ASSERT_EQ(m.mSceneList.size(), 3) << "the last 20 bytes are ignored";
    EXPECT_EQ(m.mSceneList.at(1).getNameStr(), QStringLiteral("B"));
    EXPECT_EQ(m.mSceneList.at(2).mIndex, 5);
    EXPECT_EQ(m.getAllData(), textField("Cur", 36) + bytesOf({0}) + records);
}

TEST(SceneModelVelkor, ModulePushes)
{
    SceneModelVelkor m;
    m.refreshAllData(textField("Cur", 36) + bytesOf({1}) + record(0, "A", 0, 0, "") + record(1, "B", 0, 0, ""));
    // Empty payloads leave the name and the state as they were.
    m.setSystemDataByModule(SceneModelVelkor::CurrentName, QByteArray());
    m.setSystemDataByModule(SceneModelVelkor::CurrentState, QByteArray());
    EXPECT_EQ(m.getCurrentNameStr(), QStringLiteral("Cur"));
    EXPECT_EQ(m.mCurrentState, 1);
    // A 35-byte name is one byte short of the field; the throw leaves the old name in place.
    EXPECT_THROW(m.setSystemDataByModule(SceneModelVelkor::CurrentName, textField("New", 35)), ParseErrorVelkor);
    EXPECT_EQ(m.getCurrentNameStr(), QStringLiteral("Cur"));

    m.setSystemDataByModule(SceneModelVelkor::CurrentName, textField("New", 36));
    m.setSystemDataByModule(SceneModelVelkor::CurrentState, bytesOf({0}));
    // Module 9 is unknown and changes nothing, so the list still has two records.
    m.setSystemDataByModule(9, bytesOf({1}));
    EXPECT_EQ(m.getCurrentNameStr(), QStringLiteral("New"));
    EXPECT_EQ(m.mCurrentState, 0);
    EXPECT_EQ(m.mSceneList.size(), 2);

    // A SceneList push replaces the whole list rather than adding to it; an empty push clears it.
    m.setSystemDataByModule(SceneModelVelkor::SceneList, record(3, "Z", 0, 0, ""));
    ASSERT_EQ(m.mSceneList.size(), 1);
    EXPECT_EQ(m.mSceneList.at(0).mIndex, 3);
    m.setSystemDataByModule(SceneModelVelkor::SceneList, QByteArray());
    EXPECT_TRUE(m.mSceneList.isEmpty());
}

TEST(SceneModelVelkor, OperationPayloads)
{
    SceneModelVelkor m;
    const QByteArray a = record(4, "A", 1, 0, "x"), b = record(9, "B", 2, 1, "y");
    // 37 zero header bytes, then record a at list position 0 and record b at position 1.
    m.refreshAllData(QByteArray(37, 0) + a + b);
    // Save sends only the first data byte, and Delete passes its bytes through unchanged. Modify
    // and New read the first data byte as a list position, not a scene index, and send that whole
    // record: 1 picks b (index 9) and 0 picks a (index 4). Op 7 and Import give an empty payload.
    // So does any row with no data byte or with a position past the list.
    const struct
    {
        int op;
        QByteArray data;
        QByteArray payload;
    } rows[] = {
        {SceneModelVelkor::Save, bytesOf({1, 7}), bytesOf({1})},
        {SceneModelVelkor::Load, bytesOf({0}), bytesOf({0})},
        {SceneModelVelkor::Delete, bytesOf({5, 3, 1}), bytesOf({5, 3, 1})},
        {SceneModelVelkor::Modify, bytesOf({1}), b},
        {SceneModelVelkor::New, bytesOf({0}), a},
        {7, bytesOf({1}), QByteArray()},
        {SceneModelVelkor::Import, bytesOf({1}), QByteArray()},
        // A missing row never reads outside the list.
        {SceneModelVelkor::Save, QByteArray(), QByteArray()},
        {SceneModelVelkor::Modify, bytesOf({2}), QByteArray()},
        {SceneModelVelkor::New, QByteArray(), QByteArray()},
    };
    for (const auto &row : rows)
        EXPECT_EQ(m.getSendDataByModule(row.op, row.data), row.payload) << row.op;
}
