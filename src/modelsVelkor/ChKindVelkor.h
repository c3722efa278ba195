#pragma once

// Channel id to kind and index within the kind, as the per-kind switch blocks store their
// bytes: kind 1 CH 0..15, 2 STIN 16..21 (L/R pairs share an index), 3 AUX 26..31, 4 MTRX 32..33,
// 5 MAIN 24..25 (one index), 6 FX 22..23, 7 MONITOR 34, 8 DCA 35..38; 0 for any other id.
struct ChKindVelkor
{
    int type = 0;
    int index = 0;

    static constexpr ChKindVelkor of(int ch)
    {
        if (ch >= 0 && ch <= 15)
            return {1, ch};
        if (ch >= 16 && ch <= 21)
            return {2, (ch - 16) / 2};
        if (ch == 22 || ch == 23)
            return {6, ch - 22};
        if (ch == 24 || ch == 25)
            return {5, 0};
        if (ch >= 26 && ch <= 31)
            return {3, ch - 26};
        if (ch == 32 || ch == 33)
            return {4, ch - 32};
        if (ch == 34)
            return {7, 0};
        if (ch >= 35 && ch <= 38)
            return {8, ch - 35};
        return {};
    }
};
