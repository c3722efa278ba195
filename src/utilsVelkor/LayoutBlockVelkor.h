#pragma once

#include "utilsVelkor/ByteReaderVelkor.h"
#include "utilsVelkor/ByteWriterVelkor.h"

#include <QByteArray>

#include <array>
#include <cstddef>

// refreshAllData / getAllData of a fixed-size block, from the one layout the block describes:
// D provides DATA_LENGHT, BLOCK_NAME and `template <class Self, class V> static void
// _layout(Self &, V &)` listing its fields in wire order. A list shorter than DATA_LENGHT is
// rejected before any field changes; bytes beyond it are ignored.
template <class D>
class LayoutBlockVelkor
{
public:
    void refreshAllData(const QByteArray &bytes)
    {
        ByteReaderVelkor reader(bytes, D::DATA_LENGHT, D::BLOCK_NAME);
        D::_layout(static_cast<D &>(*this), reader);
    }

    QByteArray getAllData() const
    {
        ByteWriterVelkor writer(D::DATA_LENGHT);
        D::_layout(static_cast<const D &>(*this), writer);
        return writer.result();
    }

protected:
    // A list field with every entry `value`, for defaults other than zero.
    template <std::size_t N>
    static constexpr std::array<int, N> filled(int value)
    {
        std::array<int, N> a{};
        a.fill(value);
        return a;
    }
};
