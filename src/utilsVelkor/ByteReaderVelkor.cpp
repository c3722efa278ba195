#include "utilsVelkor/ByteReaderVelkor.h"

#include "utilsVelkor/ParseErrorVelkor.h"

#include <QtEndian>
#include <bit>
#include <cmath>

ByteReaderVelkor::ByteReaderVelkor(const QByteArray &bytes, qsizetype length, const char *block)
    : mBytes(bytes), mBlock(block)
{
    ParseErrorVelkor::checkLength(bytes.size(), length, block);
}

void ByteReaderVelkor::_need(qsizetype n) const
{
    ParseErrorVelkor::checkLength(mBytes.size() - mPos, n, mBlock);
}

void ByteReaderVelkor::u8(int &field)
{
    _need(1);
    field = quint8(mBytes.at(mPos++));
}

void ByteReaderVelkor::u16(int &field)
{
    _need(2);
    field = int(quint8(mBytes.at(mPos))) | (int(quint8(mBytes.at(mPos + 1))) << 8);
    mPos += 2;
}

void ByteReaderVelkor::bytes(QByteArray &field, qsizetype n)
{
    field = take(n);
}

QByteArray ByteReaderVelkor::take(qsizetype n)
{
    _need(n);
    QByteArray out = mBytes.mid(mPos, n);
    mPos += n;
    return out;
}

double ByteReaderVelkor::finiteF64BigEndian()
{
    _need(8);
    const auto raw = qFromBigEndian<quint64>(mBytes.constData() + mPos);
    const double value = std::bit_cast<double>(raw);
    if (!std::isfinite(value))
        throw ParseErrorVelkor(QStringLiteral("%1: value at byte %2 is not a finite number")
                                   .arg(QString::fromUtf8(mBlock))
                                   .arg(mPos));
    mPos += 8;
    return value;
}
