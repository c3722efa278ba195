/*
 * Tests the `HexUtils16` conversions and the `LogUtils16` switch. `listInt2Num` reads 2 or 4 bytes
 * low byte first. `numTo2ListInt` writes the low-order bytes of a value, and the hex dump writes
 * two uppercase digits and a space per byte. The UTF-8 field helpers cut text at the first NUL,
 * trim spaces, and reject invalid sequences. `string2FixedField` pads or cuts at a character
 * boundary, and `intToTimeString` formats milliseconds. Logging is silent unless the "velkor"
 * category is enabled through the logging rules. A decoding failure logs without dumping the
 * failing bytes.
 */
#include "utilsVelkor/HexUtils16.h"
#include "utilsVelkor/LogUtils16.h"

#include <QStringList>
#include <QtGlobal>
#include <QLoggingCategory>
#include <gtest/gtest.h>

namespace {
// Each int is narrowed to `char`, so 0xFF is stored as the byte 0xFF.
QByteArray bytes(std::initializer_list<int> v)
{
    QByteArray out;
    for (int b : v)
        out.append(char(b));
    return out;
}
} // namespace

TEST(HexUtils16, ListInt2Num)
{
    // 0x34 then 0x12 read as 0x1234, low byte first.
    EXPECT_EQ(HexUtils16::listInt2Num(bytes({0x34, 0x12})), 0x1234u);
    EXPECT_EQ(HexUtils16::listInt2Num(bytes({0xFF, 0xFF, 0xFF, 0xFF})), 4294967295u);
    // A length of 3, or an empty array, gives 0 instead of a partial number.
    EXPECT_EQ(HexUtils16::listInt2Num(bytes({1, 2, 3})), 0u);
    EXPECT_EQ(HexUtils16::listInt2Num(QByteArray()), 0u);
}

TEST(HexUtils16, NumTo2ListInt)
{
    // 300 = 0x012C is written low byte first as 2C 01 in the default two bytes, and -1 gives FF
    // FF.
    EXPECT_EQ(HexUtils16::numTo2ListInt(qint64(300)), bytes({0x2C, 0x01}));
    EXPECT_EQ(HexUtils16::numTo2ListInt(qint64(-1)), bytes({0xFF, 0xFF}));
    // 0x01020304 with a width of 4 is written as 04 03 02 01.
    EXPECT_EQ(HexUtils16::numTo2ListInt(qint64((1 << 24) + 2 * (1 << 16) + 3 * (1 << 8) + 4), 4), bytes({4, 3, 2, 1}));
    // A double is truncated toward zero first, so 99.9 is written as 99.
    EXPECT_EQ(HexUtils16::numTo2ListInt(99.9), bytes({99, 0}));
}

TEST(HexUtils16, HexDump)
{
    // Each byte becomes two uppercase hex digits plus a space, trailing space included. An empty
    // input gives a null string.
    EXPECT_EQ(HexUtils16::uint8ListToHex(bytes({0x0A, 0xFF})), QStringLiteral("0A FF "));
    EXPECT_EQ(HexUtils16::uint8ListToHex(bytes({0x5A, 0x5A, 0x5A})), QStringLiteral("5A 5A 5A "));
    EXPECT_EQ(HexUtils16::uint8ListToHex(QByteArray()), QString());
}

TEST(HexUtils16, Utf8Fields)
{
    EXPECT_FALSE(HexUtils16::utf82String(QByteArray(36, '\0')).has_value());
    EXPECT_FALSE(HexUtils16::utf82String(QByteArray()).has_value());
    EXPECT_EQ(HexUtils16::utf82String(QByteArray("AB") + QByteArray(34, '\0')), QStringLiteral("AB"));
    EXPECT_EQ(HexUtils16::utf82String(QByteArray(" AB ") + QByteArray(32, '\0')), QStringLiteral("AB"));
    // Decoding stops at the first NUL, so the 0xFF after it does not make the field invalid.
    EXPECT_EQ(HexUtils16::utf82String(QByteArray("AB") + bytes({0, 0x41, 0xFF})), QStringLiteral("AB"));
    // Invalid UTF-8 (a lone continuation byte, a truncated sequence) gives none.
    EXPECT_FALSE(HexUtils16::utf82String(bytes({0x41, 0x80})).has_value());
    EXPECT_FALSE(HexUtils16::utf82String(bytes({0xE4, 0xB8})).has_value());
    EXPECT_EQ(HexUtils16::utf82String(QString::fromUtf8("鼓组").toUtf8()), QString::fromUtf8("鼓组"));
    EXPECT_EQ(HexUtils16::utf82StringOrEmpty(QByteArray(4, '\0')), QString());
}

TEST(HexUtils16, FixedFieldCutsAtCharacterBoundary)
{
    // 13 three-byte characters are 39 bytes; a 36-byte field keeps 12 whole ones.
    const QString text = QString::fromUtf8("鼓").repeated(13);
    const QByteArray field = HexUtils16::string2FixedField(text, 36);
    ASSERT_EQ(field.size(), 36);
    EXPECT_EQ(HexUtils16::utf82String(field), QString::fromUtf8("鼓").repeated(12));
    // Shorter text is padded with NULs up to the field size.
    EXPECT_EQ(HexUtils16::string2FixedField(QStringLiteral("AB"), 4), QByteArray("AB") + QByteArray(2, '\0'));
    EXPECT_EQ(HexUtils16::string2Utf8(QStringLiteral("Kick")), QByteArray("Kick"));
}

TEST(HexUtils16, TimeText)
{
    struct Case { qint64 ms; bool hours; const char *text; };
    // Without the hours flag, the hour part is dropped only when it is zero: 3725000 ms = 1 h 2
    // min 5 s still shows hours. 59999 ms truncates to 00:59, and 360000000 ms = 100 h is not
    // capped at two digits.
    const Case cases[] = {
        {0, true, "00:00:00"},
        {65000, true, "00:01:05"},
        {65000, false, "01:05"},
        {3725000, true, "01:02:05"},
        {3725000, false, "01:02:05"},
        {36000000, true, "10:00:00"},
        {59999, false, "00:59"},
        {360000000, true, "100:00:00"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(HexUtils16::intToTimeString(c.ms, c.hours), QString::fromLatin1(c.text)) << c.ms;
}

namespace {
QStringList gCaptured;
// Records every message text so the tests can count messages and search them.
void capture(QtMsgType, const QMessageLogContext &, const QString &msg) { gCaptured << msg; }
} // namespace

TEST(LogUtils16, OffByDefaultAndSwitchedOnByTheLoggingRules)
{
    const bool was = LogUtils16::enabled();
    gCaptured.clear();
    auto old = qInstallMessageHandler(capture);
    const auto everything = [] {
        LogUtils16::d("d");
        LogUtils16::i("i");
        LogUtils16::w("w");
        LogUtils16::e("e");
        LogUtils16::console("frame");
    };
    // As a fresh process has it: nothing at all, not even the per-frame trace lines.
    QLoggingCategory::setFilterRules(QString());
    EXPECT_FALSE(LogUtils16::enabled());
    everything();
    EXPECT_TRUE(gCaptured.isEmpty());
    // What QT_LOGGING_RULES="velkor=true" does.
    QLoggingCategory::setFilterRules(QStringLiteral("velkor=true"));
    EXPECT_TRUE(LogUtils16::enabled());
    everything();
    // One message for each of the five calls, `console` included.
    EXPECT_EQ(gCaptured.size(), 5);
    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(old);
    // `setFilterRules` changed the switch, so the earlier state is restored for later tests.
    LogUtils16::setEnabled(was);
}

TEST(LogUtils16, UndecodableBytesAreNotDumped)
{
    const bool was = LogUtils16::enabled();
    gCaptured.clear();
    auto old = qInstallMessageHandler(capture);
    LogUtils16::setEnabled(true);
    EXPECT_FALSE(HexUtils16::utf82String(QByteArray("\xFF" "4321")).has_value());  // a lock code
    LogUtils16::setEnabled(was);
    qInstallMessageHandler(old);
    // The failed decode logs exactly one message. The checks then require that it holds neither
    // the hex form "34" nor the text "4321".
    ASSERT_EQ(gCaptured.size(), 1);
    EXPECT_FALSE(gCaptured[0].contains(QStringLiteral("34"))) << gCaptured[0].toStdString();
    EXPECT_FALSE(gCaptured[0].contains(QStringLiteral("4321")));
}
