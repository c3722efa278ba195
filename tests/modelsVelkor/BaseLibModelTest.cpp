/*
 * Checks how one 56-byte library entry, with a one-byte id, a 36-byte name field and a 19-byte
 * date field, is read back and written out. It also checks how a payload splits into whole
 * entries, and that the library classes differ only by type on the event bus.
 */
#include "modelsVelkor/BaseLibModel.h"
#include "modelsVelkor/CompressorLibModel.h"
#include "modelsVelkor/EffectLibModelVelkor.h"
#include "modelsVelkor/EqLibModel.h"
#include "modelsVelkor/GeqLibModel.h"
#include "modelsVelkor/NoiseGateLibModel.h"
#include "utilsVelkor/RecordListVelkor.h"

#include "BytesVelkor.h"

#include <gtest/gtest.h>

namespace {
QByteArray entry(int id, const char *name, const char *date)
{
    // 1 + 36 + 19 = 56 bytes, the size of one record.
    return bytesOf({id}) + textField(name, 36) + textField(date, 19);
}
} // namespace

TEST(BaseLibModel, EntryFields)
{
    BaseLibModel e;
    EXPECT_EQ(e.getNameStr(), QString()) << "all-zero name";
    const QByteArray image = entry(12, "Vocal 温暖", "2024/04/03 12:11:33");
    e.refreshAllData(image);
    EXPECT_EQ(e.mId, 12);
    EXPECT_EQ(e.getNameStr(), QStringLiteral("Vocal 温暖"));
    EXPECT_EQ(e.getDateStr(), QStringLiteral("2024/04/03 12:11:33"));
    // Reading and writing are symmetric: the bytes written out equal the image that was read.
    EXPECT_EQ(e.getAllData(), image);

    const EqLibModel placeholder(1, QStringLiteral("EQ1"), QStringLiteral("2024/04/03 12:11:33"));
    EXPECT_EQ(placeholder.getAllData(), entry(1, "EQ1", "2024/04/03 12:11:33"));
    NoiseGateLibModel renamed;
    renamed.setName(QString(20, QChar(0x95E8))); // 60 bytes of UTF-8: 12 whole characters fit
    EXPECT_EQ(renamed.getNameStr(), QString(12, QChar(0x95E8)));
}

TEST(BaseLibModel, ListsKeepWholeEntriesOfTheirClass)
{
    const QByteArray two = entry(1, "A", "") + entry(2, "B", "");
    // 18 stray bytes after two records, too few for a third, are ignored.
    for (const QByteArray &payload : {two, two + patternBytes(18)}) {
        const QList<EqLibModel> list = RecordListVelkor::parse<EqLibModel>(payload);
        ASSERT_EQ(list.size(), 2);
        EXPECT_EQ(list.at(1).getNameStr(), QStringLiteral("B"));
    }
    // 55 bytes, one short of a record, yield no entry.
    EXPECT_TRUE(RecordListVelkor::parse<GeqLibModel>(patternBytes(55)).isEmpty());

    // On the event bus the class alone tells the libraries apart.
    const EffectLibModelVelkor effect;
    const CompressorLibModel compressor;
    // Both objects are held through the common BusEvent base, so only a dynamic_cast to the
    // concrete class tells them apart.
    const BusEvent &a = effect, &b = compressor;
    EXPECT_NE(dynamic_cast<const EffectLibModelVelkor *>(&a), nullptr);
    EXPECT_EQ(dynamic_cast<const EffectLibModelVelkor *>(&b), nullptr);
    EXPECT_NE(dynamic_cast<const BaseLibModel *>(&b), nullptr);
}
