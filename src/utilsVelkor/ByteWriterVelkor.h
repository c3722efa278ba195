#pragma once

#include <QByteArray>

#include <array>
#include <cstddef>

// Builds a block's layout; the counterpart of ByteReaderVelkor for getAllData. Every value is
// written as its low 8 (or 16) bits, as the wire holds.
class ByteWriterVelkor
{
public:
    explicit ByteWriterVelkor(qsizetype reserve = 0) { mOut.reserve(reserve); }

    void u8(const int &field) { mOut.append(char(field & 0xFF)); }
    // Two bytes, low byte first.
    void u16(const int &field)
    {
        mOut.append(char(field & 0xFF));
        mOut.append(char((field >> 8) & 0xFF));
    }
    // Exactly n bytes: a longer field is cut, a shorter one zero padded, so the layout holds.
    void bytes(const QByteArray &field, qsizetype n)
    {
        mOut.append(field.left(n));
        if (field.size() < n)
            mOut.append(QByteArray(n - field.size(), '\0'));
    }
    template <std::size_t N>
    void list(const std::array<int, N> &field)
    {
        for (const int &v : field)
            u8(v);
    }
    template <class B>
    void block(const B &b)
    {
        mOut.append(b.getAllData());
    }

    const QByteArray &result() const { return mOut; }

private:
    QByteArray mOut;
};
