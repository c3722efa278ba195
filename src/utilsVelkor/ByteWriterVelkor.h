#pragma once

#include <QByteArray>

#include <array>
#include <cstddef>
#include <string>

// Builds a block's layout; the counterpart of ByteReaderVelkor for getAllData. Every value is
// written as its low 8 (or 16) bits, as the wire holds. Bytes go into a plain buffer (whole
// mixer states are built a byte at a time) and become a QByteArray once, in result().
class ByteWriterVelkor
{
public:
    explicit ByteWriterVelkor(qsizetype reserve = 0) { mOut.reserve(std::size_t(reserve)); }

    void u8(const int &field) { mOut.push_back(char(field & 0xFF)); }
    // Two bytes, low byte first.
    void u16(const int &field)
    {
        mOut.push_back(char(field & 0xFF));
        mOut.push_back(char((field >> 8) & 0xFF));
    }
    // Exactly n bytes: a longer field is cut, a shorter one zero padded, so the layout holds.
    void bytes(const QByteArray &field, qsizetype n)
    {
        const qsizetype k = field.size() < n ? field.size() : n;
        mOut.append(field.constData(), std::size_t(k));
        if (k < n)
            mOut.append(std::size_t(n - k), '\0');
    }
    template <std::size_t N>
    void list(const std::array<int, N> &field)
    {
        for (const int &v : field)
            u8(v);
    }
    // A nested block, written in place through its layout.
    template <class B>
    void block(const B &b)
    {
        B::_layout(b, *this);
    }

    QByteArray result() const { return QByteArray(mOut.data(), qsizetype(mOut.size())); }

private:
    std::string mOut;
};
