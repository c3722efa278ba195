/*
 * Converts between byte lists and numbers, hex dumps, UTF-8 text in zero-padded fields and time
 * texts; a wrong length or invalid UTF-8 is logged and gives 0 or none.
 */
#include "utilsVelkor/HexUtils16.h"

#include "utilsVelkor/LogUtils16.h"

#include <QStringDecoder>
#include <cmath>

quint32 HexUtils16::listInt2Num(const QByteArray &bytes)
{
    // Cast through quint8 first, so a byte of 0xFF adds 255 instead of a sign-extended value.
    const auto b = [&bytes](int i) { return quint32(quint8(bytes.at(i))); };
    if (bytes.size() == 2)
        return b(0) | (b(1) << 8);
    if (bytes.size() == 4)
        return b(0) | (b(1) << 8) | (b(2) << 16) | (b(3) << 24);
    LogUtils16::e(QStringLiteral("listInt2Num: unexpected length %1").arg(bytes.size()));
    return 0;
}

QByteArray HexUtils16::numTo2ListInt(qint64 value, int valueLength)
{
    const int n = valueLength == 4 ? 4 : 2;
    QByteArray out(n, '\0');
    // The cast keeps the low bytes of the two's complement form: -2 in two bytes gives FE FF.
    const auto u = quint64(value);
    for (int k = 0; k < n; ++k)
        out[k] = char((u >> (8 * k)) & 0xFF);
    return out;
}

QByteArray HexUtils16::numTo2ListInt(double value, int valueLength)
{
    if (!std::isfinite(value))
        value = 0;
    return numTo2ListInt(qint64(std::trunc(value)), valueLength);
}

QString HexUtils16::uint8ListToHex(const QByteArray &bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    QString out;
    out.reserve(bytes.size() * 3);
    for (char c : bytes) {
        const auto v = quint8(c);
        out += QLatin1Char(digits[v >> 4]);
        out += QLatin1Char(digits[v & 0x0F]);
        out += QLatin1Char(' ');
    }
    return out;
}

std::optional<QString> HexUtils16::utf82String(const QByteArray &bytes)
{
    const qsizetype zero = bytes.indexOf('\0');
    // An all-zero field, or one starting with a zero byte, has no text and gives none.
    const QByteArray part = zero < 0 ? bytes : bytes.left(zero);
    if (part.isEmpty())
        return std::nullopt;
    // Stateless, so each call decodes on its own and an invalid sequence sets hasError.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(part);
    if (decoder.hasError()) {
        // Only the length: the bytes may be a secret (the panel lock code comes through here).
        LogUtils16::e(QStringLiteral("utf82String: %1 bytes of invalid UTF-8").arg(part.size()));
        return std::nullopt;
    }
    text = text.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

QString HexUtils16::utf82StringOrEmpty(const QByteArray &bytes)
{
    return utf82String(bytes).value_or(QString());
}

QByteArray HexUtils16::string2Utf8(const QString &text)
{
    return text.toUtf8();
}

QByteArray HexUtils16::string2FixedField(const QString &text, int width)
{
    QByteArray utf8 = text.toUtf8();
    if (width <= 0)
        return {};
    if (utf8.size() > width) {
        // utf8.at(cut) is the first byte dropped; while it continues a character, step back to
        // that character's lead byte. Width 4 for "ab中" (61 62 E4 B8 AD) cuts at 2 and pads to 61
        // 62 00 00.
        int cut = width;
        // Step back over continuation bytes so a multi-byte character is never split.
        while (cut > 0 && (quint8(utf8.at(cut)) & 0xC0) == 0x80)
            --cut;
        utf8.truncate(cut);
    }
    utf8.append(QByteArray(width - utf8.size(), '\0'));
    return utf8;
}

QString HexUtils16::intToTimeString(qint64 milliseconds, bool isExitHours)
{
    if (milliseconds < 0)
        milliseconds = 0;
    // 3,725,000 ms gives 3725 s, read as "01:02:05"; hours are not wrapped, so 100 hours read
    // "100".
    const qint64 s = milliseconds / 1000;
    const qint64 hours = s / 3600;
    const qint64 minutes = (s / 60) % 60;
    const qint64 seconds = s % 60;
    const auto two = [](qint64 v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    QString out;
    if (isExitHours || hours != 0)
        out = two(hours) + QLatin1Char(':');
    return out + two(minutes) + QLatin1Char(':') + two(seconds);
}
