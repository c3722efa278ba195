#pragma once

#include <QStringList>
#include <QtGlobal>
#include <array>

// The console's fixed tables. Integer tables are compile-time data; text tables are built once
// on first use and then shared. Indexes outside a table are the caller's to avoid.
class DataConstantVelkor
{
public:
    // Default layer pages: six pages of nine channel ids; 255 is an empty slot.
    static constexpr std::array<std::array<int, 9>, 6> INIT_CH_LAYER{{
        {0, 1, 2, 3, 4, 5, 6, 7, 24},
        {8, 9, 10, 11, 12, 13, 14, 15, 24},
        {16, 18, 20, 22, 23, 255, 255, 34, 24},
        {26, 27, 28, 29, 30, 31, 32, 33, 24},
        {35, 36, 37, 38, 255, 255, 255, 255, 255},
        {255, 255, 255, 255, 255, 255, 255, 255, 255},
    }};

    // Channels that can join a mute group, in the order the assignment screen lists them and
    // mute-group switching walks them: CH1..CH16, STIN1..3, FX1, FX2, AUX1..6, MAIN, MTRX1, 2.
    static constexpr std::array<int, 30> MUTE_GROUP_CONFIG_CHID{
        0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
        16, 18, 20,
        22, 23,
        26, 27, 28, 29, 30, 31,
        24,
        32, 33,
    };

    // Label colours, ARGB; a channel's colour value indexes this list.
    static constexpr std::array<quint32, 12> mChColorList{
        0xFF2E6BE6, // 0
        0xFF00994D, // 1
        0xFFF2DA00, // 2
        0xFFE03131, // 3
        0xFFB030F0, // 4
        0xFF522921, // 5
        0xFF70C28C, // 6
        0xFFB37B2D, // 7
        0xFFB85353, // 8
        0xFF08C7C7, // 9
        0xFFBD8484, // 10
        0xFFBFBF73, // 11
    };

    // Channel icon asset paths (55), by icon index.
    static const QStringList &CH_ICON_LIST();
    // Input channel titles of the input patch screen (22), by input channel.
    static const QStringList &INPUT_TOP_TITLE();
    // Output patch sources (39), by source index; the output value 255 shows the last, "None".
    static const QStringList &OUTPUT_BOTTOM_TITLE();
};
