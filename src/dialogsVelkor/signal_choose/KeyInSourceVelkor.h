#pragma once

// The key-in (side-chain) source of a compressor or gate and its cell in the key-in picker.
// Cells follow ChTitleVelkor::KEY_IN: 0..15 CH1..CH16 (kind 1), 16..17 FX1..FX2 (kind 6),
// 18..23 AUX1..AUX6 (kind 3), 24 "None" (kind 0, index 0).
class KeyInSourceVelkor
{
public:
    static constexpr int kNoneIndex = 24;
    static constexpr int kCellCount = 25;
    static constexpr int kKindNone = 0;
    static constexpr int kKindInput = 1;
    static constexpr int kKindAux = 3;
    static constexpr int kKindFx = 6;

    struct Source
    {
        int kind = kKindNone;
        int index = 0;
        bool operator==(const Source &) const = default;
    };

    // The source of a tapped cell; any cell from 24 up (or below 0) is no source.
    static Source sourceOfCell(int cell);
    // The cell of a stored source. An inactive key-in, a kind that cannot be a source, or an
    // index beyond its kind's channels (only the mixer can send one) all give "None".
    static int cellOfSource(int kind, int index, bool active = true);
};
