#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Byte lists travel as QByteArray everywhere; read a byte as quint8(bytes.at(i)).
class HexUtils16
{
public:
    // Little-endian unsigned number of a 2- or 4-byte list; any other length logs and gives 0.
    static quint32 listInt2Num(const QByteArray &bytes);
    // The value as 2 (default) or 4 little-endian bytes, two's complement for a negative value.
    static QByteArray numTo2ListInt(qint64 value, int valueLength = 2);
    // A real is cut to its integer part first (99.9 gives 99).
    static QByteArray numTo2ListInt(double value, int valueLength = 2);
    // "5A 5A 5A " style dump; empty for an empty array.
    static QString uint8ListToHex(const QByteArray &bytes);
    // Text before the first zero byte, trimmed; none when empty or not valid UTF-8.
    static std::optional<QString> utf82String(const QByteArray &bytes);
    // The same, with the empty text in place of none.
    static QString utf82StringOrEmpty(const QByteArray &bytes);
    // UTF-8 bytes of a text, not padded.
    static QByteArray string2Utf8(const QString &text);
    // UTF-8 bytes cut at a character boundary so that they fit `width`, then zero padded to it.
    static QByteArray string2FixedField(const QString &text, int width);
    // hh:mm:ss, or mm:ss when isExitHours is false and the hour count is 0.
    static QString intToTimeString(qint64 milliseconds, bool isExitHours = true);
};
