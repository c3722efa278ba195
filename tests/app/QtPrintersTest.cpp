// A failed expectation on a Qt value shows the value as a person reads it, in every test
// program: the printers reach each test file without an include of its own (tests/CMakeLists.txt).
// Kept with the application's tests, the program that links every library.
#include <QByteArray>
#include <QByteArrayList>
#include <QColor>
#include <QHash>
#include <QHostAddress>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <string>

// Checks the text that PrintToString yields for Qt values, through the printers that every test
// program gets without an include.
TEST(QtPrinters, ShowValuesAsTheyRead)
{
    using ::testing::PrintToString;
    // The expected text names all forty strings, so a printer that shortens a long list fails this
    // case.
    QStringList forty;
    std::string fortyShown = "{ ";
    for (int i = 0; i < 40; ++i) {
        forty << QStringLiteral("s%1").arg(i);
        // Only the first item has no leading comma: i = 0 adds "\"s0\"", i = 1 adds ", \"s1\"",
        // giving "{ \"s0\", \"s1\", ... }".
        fortyShown += (i ? ", \"s" : "\"s") + std::to_string(i) + "\"";
    }
    fortyShown += " }";

    // Each case pairs a label, the printed text and the expected text; the label is streamed into
    // the failure message, so a failure names its case. The expectations require hash entries in
    // key order whatever their insertion order, and bytes as hex with a count, with the text
    // appended for "ok\n" but not for 5a a5 01 16 ff.
    const struct {
        const char *what;
        std::string shown;
        std::string expected;
    } cases[] = {
        {"plain text", PrintToString(QStringLiteral("Copy done")), "\"Copy done\""},
        {"escapes", PrintToString(QStringLiteral("a\t\"b\"\\\n\x01")), "\"a\\t\\\"b\\\"\\\\\\n\\x01\""},
        {"Chinese as itself", PrintToString(QString::fromUtf8("\u5F00\u542F")), "\"\u5F00\u542F\""},
        {"character", PrintToString(QChar(u'a')), "'a' U+0061"},
        {"string list", PrintToString(QStringList{"zh_TW", "en_US"}), "{ \"zh_TW\", \"en_US\" }"},
        {"empty list", PrintToString(QStringList()), "{}"},
        {"every string of a long list", PrintToString(forty), fortyShown},
        {"map by key", PrintToString(QHash<QString, QString>{{"b", "2"}, {"a", "1"}}), "{ \"a\": \"1\", \"b\": \"2\" }"},
        {"bytes", PrintToString(QByteArray::fromHex("5aa50116ff")), "5a a5 01 16 ff (5 bytes)"},
        {"one byte", PrintToString(QByteArray(1, '\0')), "00 (1 byte)"},
        {"printable bytes", PrintToString(QByteArray("ok\n")), "6f 6b 0a (3 bytes \"ok\\n\")"},
        {"no bytes", PrintToString(QByteArray()), "(0 bytes)"},
        {"byte array list", PrintToString(QByteArrayList{QByteArray::fromHex("a5"), "ok"}),
         "{ a5 (1 byte), 6f 6b (2 bytes \"ok\") }"},
        {"null image", PrintToString(QImage()), "QImage(null)"},
        {"colour", PrintToString(QColor(10, 20, 30)), "QColor(#ff0a141e)"},
        {"no colour", PrintToString(QColor()), "QColor(invalid)"},
        {"colour model", PrintToString(QColor::fromHsv(0, 255, 255)), "QColor(#ffff0000, Hsv)"},
        {"16-bit colour", PrintToString(QColor::fromRgba64(0, 0, 1, 65535)), "QColor(#ff000000, 16-bit argb 65535 0 0 1)"},
        {"point", PrintToString(QPoint(1, -2)), "QPoint(1,-2)"},
        {"point F", PrintToString(QPointF(1.5, 2)), "QPointF(1.5,2)"},
        {"size", PrintToString(QSize(3, 4)), "QSize(3, 4)"},
        {"size F", PrintToString(QSizeF(1.5, 2)), "QSizeF(1.5, 2)"},
        {"rect", PrintToString(QRect(1, 2, 30, 40)), "QRect(1,2 30x40)"},
        {"rect F", PrintToString(QRectF(0.5, 0, 1, 2)), "QRectF(0.5,0 1x2)"},
        {"address", PrintToString(QHostAddress(QHostAddress::LocalHost)), "QHostAddress(\"127.0.0.1\")"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.shown, c.expected) << c.what;
}

TEST(QtPrinters, ImagesShowSizeFormatAndWhetherTheirPixelsDiffer)
{
    using ::testing::PrintToString;
    QImage a(120, 40, QImage::Format_ARGB32_Premultiplied);
    a.fill(Qt::red);
    QImage b = a.copy();
    const std::string shown = PrintToString(a);
    // rfind from position 0 returns 0 only when the text starts with that prefix, so the test
    // fixes the size and format part and leaves the pixel part free.
    EXPECT_EQ(shown.rfind("QImage(120x40, Format_ARGB32_Premultiplied, pixels ", 0), 0u) << shown;
    // A copy with equal pixels must print the same, so the pixel part depends on the pixels
    // themselves and not on which image object holds them.
    EXPECT_EQ(PrintToString(b), shown) << "equal pixels, equal text";
    // Changing only the last corner pixel shows that every pixel counts toward the printed text.
    b.setPixel(119, 39, qRgb(0, 0, 255));
    EXPECT_NE(PrintToString(b), shown) << "one pixel differs";
}
