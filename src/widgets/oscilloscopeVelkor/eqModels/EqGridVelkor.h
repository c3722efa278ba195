#pragma once

#include <array>
#include <span>

// The fixed frequency grids and the Q table that every equaliser band indexes into.
// EqBaseModel and EqParamVelkor expose them under their own names.
class EqGridVelkor
{
public:
    static constexpr int kDisplayPoints = 121;
    static constexpr int kFinePoints = 241;
    static constexpr int kQCount = 32;

    // R40 preferred numbers, 20 Hz .. 20 kHz (about 1/12 octave).
    static constexpr std::array<double, kDisplayPoints> DISPLAY_FRE = {
        20, 21.2, 22.4, 23.6, 25, 26.5, 28, 30, 31.5, 33.5, 35.5, 37.5, 40, 42.5, 45, 47.5, 50, 53, 56, 60,
        63, 67, 71, 75, 80, 85, 90, 95, 100, 106, 112, 118, 125, 132, 140, 150, 160, 170, 180, 190,
        200, 212, 224, 236, 250, 265, 280, 300, 315, 335, 355, 375, 400, 425, 450, 475, 500, 530, 560, 600,
        630, 670, 710, 750, 800, 850, 900, 950, 1000, 1060, 1120, 1180, 1250, 1320, 1400, 1500, 1600, 1700, 1800, 1900,
        2000, 2120, 2240, 2360, 2500, 2650, 2800, 3000, 3150, 3350, 3550, 3750, 4000, 4250, 4500, 4750, 5000, 5300, 5600, 6000,
        6300, 6700, 7100, 7500, 8000, 8500, 9000, 9500, 10000, 10600, 11200, 11800, 12500, 13200, 14000, 15000, 16000, 17000, 18000, 19000,
        20000};

    // 1/24 octave around 1 kHz (index 136); the mixer's own table, including its
    // irregular entries, so it is kept as given rather than computed.
    static constexpr std::array<double, kFinePoints> FINE_FRE = {
        19.7, 20.3, 20.9, 21.5, 22.1, 22.7, 23.4, 24.1, 24.8, 25.5, 26.3, 27,
        27.8, 28.7, 29.5, 30.4, 31.3, 32.2, 33.1, 34.1, 35.1, 36.1, 37.2, 38.3,
        39.4, 40.5, 41.7, 42.9, 44.2, 45.5, 46.8, 48.2, 49.6, 51.1, 52.6, 54.1,
        55.7, 57.3, 59, 60.7, 62.5, 64.3, 66.2, 68.2, 70.2, 72.2, 74.3, 76.5,
        78.7, 81.1, 83.4, 85.9, 88.4, 91, 93.6, 96.4, 99.2, 102, 105, 108,
        111, 115, 118, 121, 125, 129, 132, 136, 140, 144, 149, 153,
        158, 162, 167, 172, 179, 182, 187, 193, 198, 204, 210, 216,
        223, 229, 236, 243, 250, 257, 265, 273, 281, 289, 297, 306,
        315, 324, 334, 344, 354, 364, 375, 386, 397, 409, 420, 433,
        445, 459, 472, 486, 500, 515, 530, 545, 561, 578, 595, 612,
        630, 648, 667, 687, 707, 728, 749, 771, 794, 817, 841, 866,
        891, 917, 944, 972, 1000, 1030, 1060, 1090, 1123, 1155, 1190, 1224,
        1260, 1297, 1335, 1374, 1414, 1456, 1498, 1542, 1587, 1634, 1682, 1731,
        1782, 1834, 1888, 1943, 2000, 2059, 2119, 2181, 2245, 2311, 2378, 2448,
        2520, 2594, 2670, 2748, 2828, 2911, 2997, 3084, 3175, 3268, 3364, 3462,
        3564, 3668, 3776, 3886, 4000, 4117, 4238, 4362, 4490, 4621, 4757, 4896,
        5000, 5187, 5339, 5496, 5657, 5823, 5993, 6169, 6350, 6536, 6727, 6924,
        7127, 7336, 7551, 7772, 8000, 8234, 8476, 8724, 8980, 9243, 9514, 9792,
        10079, 10374, 10679, 10992, 11314, 11645, 11987, 12338, 12699, 13071, 13454, 13849,
        14254, 14672, 15102, 15545, 16000, 16469, 16951, 17448, 17959, 18486, 19027, 19585,
        20000};

    // Narrowest first.
    static constexpr std::array<double, kQCount> Q_VALUES = {
        18.031, 16.027, 14.424, 11.094, 10.301, 9.012, 8.01, 7.208,
        6.266, 5.541, 5.144, 4.499, 3.889, 3.507, 3.123, 2.759,
        2.387, 2.201, 1.983, 1.78, 1.525, 1.4, 1.211, 1.109,
        1.007, 0.894, 0.742, 0.648, 0.581, 0.508, 0.453, 0.404};

    static constexpr bool isDisplayIndex(int i) { return i >= 0 && i < kDisplayPoints; }
    static constexpr bool isFineIndex(int i) { return i >= 0 && i < kFinePoints; }
    static constexpr bool isQIndex(int i) { return i >= 0 && i < kQCount; }

    // Nearest grid point to f: the first point at or above f, or the one below it when
    // that is strictly nearer (a tie goes up). f above the last point, or not a number,
    // gives `whenAbove`.
    static int nearestIndex(std::span<const double> grid, double f, int whenAbove);
};
