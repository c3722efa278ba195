/*
 * Tests the panel master code store: a code is kept only as a salted pbkdf2-sha256 record in an
 * ini file. SetUp points the store at settings.ini in a fresh temporary directory before any call,
 * and TearDown restores the default file, so no test touches the real settings. fileBytes reads
 * the raw file back to check what was written. The tests cover exact matching, a fresh salt on
 * each store, refused codes, damaged records, and the command-line entry path.
 */
#include "routes16/home/PanelMasterCodeVelkor.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

class MasterCodeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        PanelMasterCodeVelkor::setSettingsFile(dir.filePath(QStringLiteral("settings.ini")));
    }
    void TearDown() override { PanelMasterCodeVelkor::useDefaultSettingsFile(); }
    QByteArray fileBytes()
    {
        QFile f(dir.filePath(QStringLiteral("settings.ini")));
        // A missing file reads as an empty array, so a failed write shows up in the byte checks
        // instead of throwing.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
};

TEST_F(MasterCodeTest, UnsetByDefaultAndThenOnlyTheExactCodeMatches)
{
    EXPECT_FALSE(PanelMasterCodeVelkor::isSet());
    EXPECT_FALSE(PanelMasterCodeVelkor::matches(QStringLiteral("1234")));
    EXPECT_FALSE(PanelMasterCodeVelkor::matches(QString()));

    // The second argument is the iteration count: 50 here, and it appears as the second field of
    // the stored record.
    ASSERT_TRUE(PanelMasterCodeVelkor::setCode(QStringLiteral("Ab9锁"), 50));
    EXPECT_TRUE(PanelMasterCodeVelkor::isSet());
    EXPECT_TRUE(PanelMasterCodeVelkor::matches(QStringLiteral("Ab9锁")));
    // Case changes, a prefix, a trailing space and the empty string must each fail, because
    // matching is exact.
    for (const char *other : {"ab9锁", "Ab9", "Ab9锁 ", "", "1234"})
        EXPECT_FALSE(PanelMasterCodeVelkor::matches(QString::fromUtf8(other))) << other;
    // Only the hash is kept.
    const QByteArray file = fileBytes();
    EXPECT_TRUE(file.contains("pbkdf2-sha256$50$"));
    // Neither the ASCII part nor the CJK character of the code may appear in the file, in any
    // encoding that is checked.
    EXPECT_FALSE(file.contains("Ab9"));
    EXPECT_FALSE(file.contains(QStringLiteral("锁").toUtf8()));
}

TEST_F(MasterCodeTest, EachStoreHasItsOwnSalt)
{
    ASSERT_TRUE(PanelMasterCodeVelkor::setCode(QStringLiteral("1234"), 10));
    const QByteArray first = fileBytes();
    // Storing the same code twice must change the file bytes, because each store draws a new salt.
    // The code still matches afterwards.
    ASSERT_TRUE(PanelMasterCodeVelkor::setCode(QStringLiteral("1234"), 10));
    EXPECT_NE(fileBytes(), first);
    EXPECT_TRUE(PanelMasterCodeVelkor::matches(QStringLiteral("1234")));
    // The record is what derive gives for its salt; another salt gives another hash.
    EXPECT_NE(PanelMasterCodeVelkor::makeRecord(QStringLiteral("1234"), QByteArray(16, 'a'), 10),
              PanelMasterCodeVelkor::makeRecord(QStringLiteral("1234"), QByteArray(16, 'b'), 10));
}

TEST_F(MasterCodeTest, CodesTheUnlockPromptCannotTakeAreRefused)
{
    // The refused inputs are empty, three or five characters long, contain a space or a hyphen, or
    // use full-width letters. By contrast, "a1B中", four letters and digits including a CJK one, is
    // valid.
    for (const char *bad : {"", "123", "12345", "12 4", "12-4", "ＡＢＣＤ"})
        EXPECT_FALSE(PanelMasterCodeVelkor::setCode(QString::fromUtf8(bad), 10)) << bad;
    EXPECT_FALSE(PanelMasterCodeVelkor::isSet());
    EXPECT_TRUE(PanelMasterCodeVelkor::isValidCode(QStringLiteral("a1B中")));
}

TEST_F(MasterCodeTest, DamagedRecordsUnlockNothing)
{
    for (const char *record : {"1234", "pbkdf2-sha256$x$00$00", "pbkdf2-sha256$10$$",
                               "pbkdf2-sha256$999999999$0011$0011", "md5$10$0011$0011"}) {
        QFile f(dir.filePath(QStringLiteral("settings.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray("[panelLock]\nmasterCodeHash=") + record + "\n");
        f.close();
        EXPECT_FALSE(PanelMasterCodeVelkor::matches(QStringLiteral("1234"))) << record;
    }
}

TEST_F(MasterCodeTest, CommandLineReadsTheCodeAndNeverPrintsIt)
{
    QString input = QStringLiteral("7q7Q\n");
    QString output;
    QString errors;
    QTextStream in(&input);
    QTextStream out(&output);
    QTextStream err(&errors);
    // runSetCommand reads a line from in and returns 0 once the code is stored. Neither out nor
    // err may echo the code.
    EXPECT_EQ(PanelMasterCodeVelkor::runSetCommand(in, out, err, false, 30), 0);
    EXPECT_FALSE(output.contains(QStringLiteral("7q7Q")));
    EXPECT_FALSE(errors.contains(QStringLiteral("7q7Q")));
    EXPECT_TRUE(PanelMasterCodeVelkor::matches(QStringLiteral("7q7Q")));

    QString bad = QStringLiteral("12\r\n");
    QTextStream badIn(&bad);
    output.clear();
    errors.clear();
    // "12\r\n" is too short, so the command returns 2 and prints nothing of the input.
    EXPECT_EQ(PanelMasterCodeVelkor::runSetCommand(badIn, out, err, false, 30), 2);
    EXPECT_FALSE(output.contains(QStringLiteral("12")));
    EXPECT_FALSE(errors.contains(QStringLiteral("12")));
    // A refused code leaves the stored one in force.
    EXPECT_TRUE(PanelMasterCodeVelkor::matches(QStringLiteral("7q7Q")));
}

} // namespace
