/*
 * Pins the channel title tables: their sizes, a few entries, the ids on which the two title tables
 * agree, and the parallel bus-send tables. It also checks that the last KEY_IN entry is looked up
 * anew on each call and so follows the current locale.
 */
#include "constansVelkore/ChTitleVelkor.h"
#include "constansVelkore/TextLookupVelkor.h"

#include <gtest/gtest.h>

TEST(ChTitleVelkor, TableSizesAndPinnedEntries)
{
    using T = ChTitleVelkor;
    // Both tables are indexed by channel id; ids 34 and 19 show where the short UI title differs
    // from the fixed one.
    ASSERT_EQ(T::UI_CH_TITLE().size(), 39);
    ASSERT_EQ(T::CH_FIXED_TITLE().size(), 39);
    EXPECT_EQ(T::UI_CH_TITLE().at(34), QStringLiteral("MONI"));
    EXPECT_EQ(T::CH_FIXED_TITLE().at(34), QStringLiteral("MONITOR"));
    EXPECT_EQ(T::UI_CH_TITLE().at(19), QStringLiteral("STIN2 R"));
    EXPECT_EQ(T::CH_FIXED_TITLE().at(19), QStringLiteral("STIN2"));
    EXPECT_EQ(T::CH_FIXED_TITLE().at(25), QStringLiteral("MAIN"));
    // Apart from the stereo pairs, MAIN and MONITOR both tables agree.
    for (int id : {0, 15, 22, 23, 26, 31, 32, 33, 35, 38})
        EXPECT_EQ(T::UI_CH_TITLE().at(id), T::CH_FIXED_TITLE().at(id)) << id;

    ASSERT_EQ(T::IN_BUS_SEND().size(), 11);
    ASSERT_EQ(T::IN_BUS_SEND_CHID().size(), 11);
    ASSERT_EQ(T::BS_MIC_ABBREVIATION().size(), 11);
    EXPECT_EQ(T::IN_BUS_SEND().at(8), QStringLiteral("MAIN"));
    // The three bus-send tables run in parallel; index 8 maps to channel id 25, which the fixed
    // table names MAIN.
    EXPECT_EQ(T::IN_BUS_SEND_CHID().at(8), 25);
    EXPECT_EQ(T::BS_MIC_ABBREVIATION().at(9), QStringLiteral("M1"));
    ASSERT_EQ(T::IN_SEND_SOURCE_CHID().size(), 28);
    EXPECT_EQ(T::IN_SEND_SOURCE_CHID().last(), 25);
}

TEST(ChTitleVelkor, KeyInNoneFollowsTheLanguage)
{
    auto &lookup = TextLookupVelkor::instance();
    const QString saved = lookup.currentLocale();
    const QStringList keyIn = ChTitleVelkor::KEY_IN();
    ASSERT_EQ(keyIn.size(), 25);
    EXPECT_EQ(keyIn.at(16), QStringLiteral("FX1"));
    EXPECT_EQ(keyIn.at(23), QStringLiteral("AUX6"));
    // The list is rebuilt on each call, so switching locale changes entry 24. The saved locale is
    // put back at the end because the lookup is process-wide.
    lookup.setCurrentLocale(QStringLiteral("en_US"));
    EXPECT_EQ(ChTitleVelkor::KEY_IN().at(24), QStringLiteral("None"));
    lookup.setCurrentLocale(QStringLiteral("zh_CN"));
    EXPECT_EQ(ChTitleVelkor::KEY_IN().at(24), trVelkor(QStringLiteral("nothingStr")));
    EXPECT_NE(ChTitleVelkor::KEY_IN().at(24), QStringLiteral("None"));
    lookup.setCurrentLocale(saved);
}
