/*
 * Holds channel-name and bus-send tables as functions. The two 39-entry name lists are indexed by
 * channel id, with each stereo source taking two ids; UI_CH_TITLE names the halves L and R while
 * CH_FIXED_TITLE gives both halves one name. The three bus-send lists pair by position, and
 * IN_SEND_SOURCE_CHID lists one id per stereo source.
 */
#include "constansVelkore/ChTitleVelkor.h"

#include "constansVelkore/TextLookupVelkor.h"

QStringList ChTitleVelkor::UI_CH_TITLE()
{
    // Indices: 0..15 CH1..CH16, 16..21 the three stereo inputs as L/R pairs, 22..23 FX, 24..25
    // MAIN L/R, 26..31 AUX, 32..33 MTRX, 34 MONI, 35..38 DCA.
    return {
        QStringLiteral("CH1"), QStringLiteral("CH2"), QStringLiteral("CH3"), QStringLiteral("CH4"),
        QStringLiteral("CH5"), QStringLiteral("CH6"), QStringLiteral("CH7"), QStringLiteral("CH8"),
        QStringLiteral("CH9"), QStringLiteral("CH10"), QStringLiteral("CH11"), QStringLiteral("CH12"),
        QStringLiteral("CH13"), QStringLiteral("CH14"), QStringLiteral("CH15"), QStringLiteral("CH16"),
        QStringLiteral("STIN1 L"), QStringLiteral("STIN1 R"), QStringLiteral("STIN2 L"), QStringLiteral("STIN2 R"),
        QStringLiteral("STIN3 L"), QStringLiteral("STIN3 R"),
        QStringLiteral("FX1"), QStringLiteral("FX2"),
        QStringLiteral("MAIN L"), QStringLiteral("MAIN R"),
        QStringLiteral("AUX1"), QStringLiteral("AUX2"), QStringLiteral("AUX3"), QStringLiteral("AUX4"),
        QStringLiteral("AUX5"), QStringLiteral("AUX6"),
        QStringLiteral("MTRX1"), QStringLiteral("MTRX2"),
        QStringLiteral("MONI"),
        QStringLiteral("DCA1"), QStringLiteral("DCA2"), QStringLiteral("DCA3"), QStringLiteral("DCA4"),
    };
}

QStringList ChTitleVelkor::CH_FIXED_TITLE()
{
    // Same indices as UI_CH_TITLE; the paired ids 16/17, 18/19, 20/21 and 24/25 share one name,
    // and id 34 reads MONITOR.
    return {
        QStringLiteral("CH1"), QStringLiteral("CH2"), QStringLiteral("CH3"), QStringLiteral("CH4"),
        QStringLiteral("CH5"), QStringLiteral("CH6"), QStringLiteral("CH7"), QStringLiteral("CH8"),
        QStringLiteral("CH9"), QStringLiteral("CH10"), QStringLiteral("CH11"), QStringLiteral("CH12"),
        QStringLiteral("CH13"), QStringLiteral("CH14"), QStringLiteral("CH15"), QStringLiteral("CH16"),
        QStringLiteral("STIN1"), QStringLiteral("STIN1"), QStringLiteral("STIN2"), QStringLiteral("STIN2"),
        QStringLiteral("STIN3"), QStringLiteral("STIN3"),
        QStringLiteral("FX1"), QStringLiteral("FX2"),
        QStringLiteral("MAIN"), QStringLiteral("MAIN"),
        QStringLiteral("AUX1"), QStringLiteral("AUX2"), QStringLiteral("AUX3"), QStringLiteral("AUX4"),
        QStringLiteral("AUX5"), QStringLiteral("AUX6"),
        QStringLiteral("MTRX1"), QStringLiteral("MTRX2"),
        QStringLiteral("MONITOR"),
        QStringLiteral("DCA1"), QStringLiteral("DCA2"), QStringLiteral("DCA3"), QStringLiteral("DCA4"),
    };
}

QStringList ChTitleVelkor::KEY_IN()
{
    // Only index 24 is translated, on each call; the other 24 names are fixed.
    return {
        QStringLiteral("CH1"), QStringLiteral("CH2"), QStringLiteral("CH3"), QStringLiteral("CH4"),
        QStringLiteral("CH5"), QStringLiteral("CH6"), QStringLiteral("CH7"), QStringLiteral("CH8"),
        QStringLiteral("CH9"), QStringLiteral("CH10"), QStringLiteral("CH11"), QStringLiteral("CH12"),
        QStringLiteral("CH13"), QStringLiteral("CH14"), QStringLiteral("CH15"), QStringLiteral("CH16"),
        QStringLiteral("FX1"), QStringLiteral("FX2"),
        QStringLiteral("AUX1"), QStringLiteral("AUX2"), QStringLiteral("AUX3"), QStringLiteral("AUX4"),
        QStringLiteral("AUX5"), QStringLiteral("AUX6"),
        trVelkor(QStringLiteral("nothingStr")),
    };
}

// The three bus-send lists run in parallel, position by position.
QStringList ChTitleVelkor::IN_BUS_SEND()
{
    // Example: MAIN is at index 8, so its matrix column is IN_BUS_SEND_CHID()[8] = 25 and its
    // abbreviation is M.
    return {
        QStringLiteral("FX1"), QStringLiteral("FX2"),
        QStringLiteral("AUX1"), QStringLiteral("AUX2"), QStringLiteral("AUX3"), QStringLiteral("AUX4"),
        QStringLiteral("AUX5"), QStringLiteral("AUX6"),
        QStringLiteral("MAIN"),
        QStringLiteral("MATRX1"), QStringLiteral("MATRX2"),
    };
}

QList<int> ChTitleVelkor::IN_BUS_SEND_CHID()
{
    // MAIN is addressed by column 25 (MAIN R); column 24 follows it through the stereo link.
    return {22, 23, 26, 27, 28, 29, 30, 31, 25, 32, 33};
}

QStringList ChTitleVelkor::BS_MIC_ABBREVIATION()
{
    // Short labels for the same 11 positions; AUX3 at index 4 becomes A3.
    return {
        QStringLiteral("F1"), QStringLiteral("F2"),
        QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3"), QStringLiteral("A4"),
        QStringLiteral("A5"), QStringLiteral("A6"),
        QStringLiteral("M"),
        QStringLiteral("M1"), QStringLiteral("M2"),
    };
}

QList<int> ChTitleVelkor::IN_SEND_SOURCE_CHID()
{
    // Stereo inputs are listed by their left id only (16, 18, 20) and MAIN by 25, the same column
    // IN_BUS_SEND_CHID uses; 16 + 3 + 2 + 6 + 1 gives the 28 entries.
    return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, // CH1 .. CH16
            16, 18, 20,                                          // STIN1 .. STIN3
            22, 23,                                              // FX1, FX2
            26, 27, 28, 29, 30, 31,                              // AUX1 .. AUX6
            25};                                                 // MAIN
}
