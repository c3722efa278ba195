/*
 * Holds the reader's out-of-line parts: failure reporting, copying byte runs and reading a
 * big-endian double. Each read checks its size first and moves mPos only after it succeeds.
 */
#include "utilsVelkor/ByteReaderVelkor.h"

#include "utilsVelkor/ParseErrorVelkor.h"

#include <QtEndian>
#include <bit>
#include <cmath>
#include <cstring>

ByteReaderVelkor::ByteReaderVelkor(const QByteArray &bytes, qsizetype length, const char *block)
    : mBytes(bytes), mData(mBytes.constData()), mBlock(block)
{
    ParseErrorVelkor::checkLength(bytes.size(), length, block);
}

void ByteReaderVelkor::_fail(qsizetype n) const
{
    // checkLength on the remaining bytes throws the detailed length error; if it returns, the
    // throw below still ends the call.
    ParseErrorVelkor::checkLength(mBytes.size() - mPos, n, mBlock);
    throw ParseErrorVelkor(QString::fromUtf8(mBlock));
}

void ByteReaderVelkor::bytes(QByteArray &field, qsizetype n)
{
    _need(n);
    // A field that already has its size keeps its buffer, so parsing a block again allocates
    // nothing; a shared buffer is detached by data() first.
    if (field.size() != n)
        field.resize(n);
    std::memcpy(field.data(), mData + mPos, size_t(n));
    mPos += n;
}

QByteArray ByteReaderVelkor::take(qsizetype n)
{
    _need(n);
    // Unlike bytes, take returns a new array cut from the held copy.
    QByteArray out = mBytes.mid(mPos, n);
    mPos += n;
    return out;
}

double ByteReaderVelkor::finiteF64BigEndian()
{
    _need(8);
    // The eight bytes are read most significant first and then reinterpreted bit for bit as a
    // double.
    const auto raw = qFromBigEndian<quint64>(mData + mPos);
    const double value = std::bit_cast<double>(raw);
    // NaN and infinity are rejected with the block name and the offset where the value starts;
    // mPos is left unchanged.
    if (!std::isfinite(value))
        throw ParseErrorVelkor(QStringLiteral("%1: value at byte %2 is not a finite number")
                                   .arg(QString::fromUtf8(mBlock))
                                   .arg(mPos));
    mPos += 8;
    return value;
}
