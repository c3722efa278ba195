#pragma once

#include <QByteArray>

#include <array>
#include <cstddef>

// Reads a block's layout from the front of a byte list. The constructor checks that the list
// holds the whole layout, so a short payload fails before any field changes; every read is
// checked again against the list itself, so nothing is read outside it. Failures throw
// ParseErrorVelkor.
//
// Blocks describe their layout once, as a template over a visitor, and run it with this reader
// (refreshAllData) and with ByteWriterVelkor (getAllData), so parse and build cannot disagree.
class ByteReaderVelkor
{
public:
    ByteReaderVelkor(const QByteArray &bytes, qsizetype length, const char *block);

    // Inline: whole mixer states are read a byte at a time.
    void u8(int &field)
    {
        _need(1);
        field = quint8(mData[mPos++]);
    }
    // Two bytes, low byte first.
    void u16(int &field)
    {
        _need(2);
        field = int(quint8(mData[mPos])) | (int(quint8(mData[mPos + 1])) << 8);
        mPos += 2;
    }
    // A run of n bytes kept as received (text fields, bytes the program does not interpret).
    void bytes(QByteArray &field, qsizetype n);
    template <std::size_t N>
    void list(std::array<int, N> &field)
    {
        _need(qsizetype(N));
        for (int &v : field)
            v = quint8(mData[mPos++]);
    }
    // A nested block of fixed size B::DATA_LENGHT, read in place through its layout (no copy).
    template <class B>
    void block(B &b)
    {
        _need(B::DATA_LENGHT);
        const qsizetype end = mPos + B::DATA_LENGHT;
        B::_layout(b, *this);
        mPos = end;
    }

    QByteArray take(qsizetype n);
    // Eight bytes, most significant first, as an IEEE-754 double; a value that is not finite
    // is a parse error.
    double finiteF64BigEndian();

    qsizetype pos() const { return mPos; }
    qsizetype remaining() const { return mBytes.size() - mPos; }

private:
    void _need(qsizetype n) const
    {
        if (mBytes.size() - mPos < n)
            _fail(n);
    }
    [[noreturn]] void _fail(qsizetype n) const;

    QByteArray mBytes;
    const char *mData;
    qsizetype mPos = 0;
    const char *mBlock;
};
