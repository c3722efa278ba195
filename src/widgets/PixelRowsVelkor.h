#pragma once

#include <QtGlobal>

#include <cstddef>
#include <cstring>
#include <utility>

// Copies of pixel rows between pictures of 32-bit pixels. Meter bars are a few dozen pixels wide
// at most and a frame copies thousands of their rows: a library call per row costs more than the
// row, so a row of up to kFixedPixels pixels is copied by code made for its width, a few moves
// the compiler keeps inline.
class PixelRowsVelkor
{
public:
    static constexpr int kFixedPixels = 32;

    static void copy(uchar *to, qsizetype toStride, const uchar *from, qsizetype fromStride, int rows,
                     std::size_t bytes)
    {
        if (rows <= 0 || bytes == 0)
            return;
        const std::size_t pixels = bytes / 4;
        if (bytes % 4 == 0 && pixels <= kFixedPixels) {
            fixed(to, toStride, from, fromStride, rows, int(pixels),
                  std::make_integer_sequence<int, kFixedPixels + 1>());
            return;
        }
        for (int row = 0; row < rows; ++row, to += toStride, from += fromStride)
            std::memcpy(to, from, bytes);
    }

private:
    template <int Pixels>
    static void rowsOf(uchar *to, qsizetype toStride, const uchar *from, qsizetype fromStride, int rows)
    {
        for (int row = 0; row < rows; ++row, to += toStride, from += fromStride)
            std::memcpy(to, from, std::size_t(Pixels) * 4);
    }

    template <int... Pixels>
    static void fixed(uchar *to, qsizetype toStride, const uchar *from, qsizetype fromStride, int rows, int pixels,
                      std::integer_sequence<int, Pixels...>)
    {
        (void)((Pixels == pixels && (rowsOf<Pixels>(to, toStride, from, fromStride, rows), true)) || ...);
    }
};
