/*
 * Gives GoogleTest readable printouts of Qt values, one PrintTo overload per type, each writing to
 * the stream GoogleTest passes in. Strings, string lists, hash entries and printable byte arrays
 * all go through quoted, so they escape text the same way. Images print a pixel digest instead of
 * their contents, and the geometry types and addresses reuse the text QDebug gives them through
 * printDebug. The helpers sit in an anonymous namespace, so only the PrintTo overloads are seen by
 * other files.
 */
#include "QtPrintersVelkor.h"

#include <QByteArray>
#include <QColor>
#include <QDebug>
#include <QHash>
#include <QHostAddress>
#include <QImage>
#include <QMetaEnum>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QRgba64>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>

namespace {

std::string quoted(const QString &text, char quote = '"')
{
    std::string out(1, quote);
    // Works on UTF-8 bytes: bytes of multibyte characters are 0x80 or above, so they reach the
    // pass-through branch, while bytes below 0x20 and 0x7f become escapes, e.g. byte 0x01 prints
    // as \x01.
    for (const char c : text.toStdString()) {
        const auto u = static_cast<unsigned char>(c);
        // Tested before the switch so that whichever quote encloses the text is escaped inside it,
        // e.g. the character ' prints as '\''.
        if (c == quote) {
            out += '\\';
            out += c;
            continue;
        }
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (u < 0x20 || u == 0x7f) {
                char esc[8];
                std::snprintf(esc, sizeof esc, "\\x%02x", u);
                out += esc;
            } else {
                out += c; // UTF-8 passes through, so Chinese text reads as itself
            }
        }
    }
    return out + quote;
}

template <typename T>
void printDebug(const T &value, std::ostream *os)
{
    QString text;
    // The temporary QDebug writes into text when it is destroyed at the end of this statement, so
    // text is complete on the next line; nospace drops the spaces QDebug would put between parts.
    QDebug(&text).nospace() << value;
    *os << text.toStdString();
}

// FNV-1a over the bytes each line uses (not the padding at its end), seeded the same in every
// process, so one image prints the same digest in every run.
std::uint32_t pixelDigest(const QImage &image)
{
    std::uint32_t h = 2166136261u;
    // Bits used per line, rounded up to whole bytes: width 3 at depth 1 gives (3 + 7) / 8 = 1
    // byte; width 10 at depth 32 gives 40. Lines are padded past this, and the padding may hold
    // anything.
    const qsizetype used = (qsizetype(image.width()) * image.depth() + 7) / 8;
    for (int y = 0; y < image.height(); ++y) {
        const uchar *line = image.constScanLine(y);
        for (qsizetype i = 0; i < used; ++i) {
            h ^= line[i];
            h *= 16777619u;
        }
    }
    return h;
}

const char *colourModelName(QColor::Spec model)
{
    switch (model) {
    case QColor::Invalid: return "invalid";
    case QColor::Rgb: return "Rgb";
    case QColor::Hsv: return "Hsv";
    case QColor::Cmyk: return "Cmyk";
    case QColor::Hsl: return "Hsl";
    case QColor::ExtendedRgb: return "ExtendedRgb";
    }
    // Reached only by a value outside the listed enumerators.
    return "?";
}

} // namespace

void PrintTo(const QString &text, std::ostream *os) { *os << quoted(text); }

void PrintTo(QChar c, std::ostream *os)
{
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", unsigned(c.unicode()));
    *os << quoted(QString(c), '\'') << ' ' << code;
}

void PrintTo(const QStringList &list, std::ostream *os)
{
    if (list.isEmpty()) {
        *os << "{}";
        return;
    }
    *os << "{ ";
    for (qsizetype i = 0; i < list.size(); ++i)
        *os << (i ? ", " : "") << quoted(list.at(i));
    *os << " }";
}

void PrintTo(const QHash<QString, QString> &map, std::ostream *os)
{
    if (map.isEmpty()) {
        *os << "{}";
        return;
    }
    QStringList keys = map.keys();
    // QHash order depends on its hashing, so keys are sorted for a stable order.
    std::sort(keys.begin(), keys.end());
    *os << "{ ";
    for (qsizetype i = 0; i < keys.size(); ++i)
        *os << (i ? ", " : "") << quoted(keys.at(i)) << ": " << quoted(map.value(keys.at(i)));
    *os << " }";
}

void PrintTo(const QByteArray &bytes, std::ostream *os)
{
    // An empty array starts as not printable, so it never gets an empty quoted text. Tab, LF and
    // CR still count as printable because quoted escapes them: "hi\n" prints as 68 69 0a (3 bytes
    // "hi\n").
    bool printable = !bytes.isEmpty();
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u > 0x7e) {
            if (c != '\n' && c != '\r' && c != '\t')
                printable = false;
        }
    }
    if (!bytes.isEmpty())
        *os << bytes.toHex(' ').toStdString() << ' ';
    *os << '(' << bytes.size() << (bytes.size() == 1 ? " byte" : " bytes");
    if (printable)
        *os << ' ' << quoted(QString::fromLatin1(bytes));
    *os << ')';
}

void PrintTo(const QImage &image, std::ostream *os)
{
    if (image.isNull()) {
        *os << "QImage(null)";
        return;
    }
    // valueToKey gives null for a format with no enum name, hence the fallback below.
    const char *format = QMetaEnum::fromType<QImage::Format>().valueToKey(image.format());
    char digest[16];
    std::snprintf(digest, sizeof digest, "%08x", unsigned(pixelDigest(image)));
    *os << "QImage(" << image.width() << 'x' << image.height() << ", " << (format ? format : "unknown format")
        << ", pixels " << digest;
    if (image.devicePixelRatio() != 1.0)
        *os << ", device pixel ratio " << image.devicePixelRatio();
    *os << ')';
}

void PrintTo(const QColor &color, std::ostream *os)
{
    if (!color.isValid()) {
        *os << "QColor(invalid)";
        return;
    }
    *os << "QColor(" << color.name(QColor::HexArgb).toStdString();
    if (color.spec() != QColor::Rgb)
        *os << ", " << colourModelName(color.spec());
    // 16 bits a channel: say so when the 8-bit form above hides a difference.
    const QRgba64 wide = color.rgba64();
    // An 8-bit channel v widens to v * 257 in 16 bits (0xff to 0xffff), so only multiples of 257
    // are shown exactly by #aarrggbb; 32768 is not one, so the 16-bit values are added.
    const auto exact = [](quint16 v) { return v % 257 == 0; };
    if (!exact(wide.alpha()) || !exact(wide.red()) || !exact(wide.green()) || !exact(wide.blue())) {
        *os << ", 16-bit argb " << wide.alpha() << ' ' << wide.red() << ' ' << wide.green() << ' '
            << wide.blue();
    }
    *os << ')';
}

void PrintTo(const QPoint &point, std::ostream *os) { printDebug(point, os); }
void PrintTo(const QPointF &point, std::ostream *os) { printDebug(point, os); }
void PrintTo(const QSize &size, std::ostream *os) { printDebug(size, os); }
void PrintTo(const QSizeF &size, std::ostream *os) { printDebug(size, os); }
void PrintTo(const QRect &rect, std::ostream *os) { printDebug(rect, os); }
void PrintTo(const QRectF &rect, std::ostream *os) { printDebug(rect, os); }
void PrintTo(const QHostAddress &address, std::ostream *os) { printDebug(address, os); }
