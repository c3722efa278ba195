#pragma once

#include <QString>

class MixerModelVelkor;

// The rules of one send-matrix cell that the bus send editor (by row) and the send source editor
// (by column) share: level conversion and text, the toggles, and how a changed row reaches the
// model's partners and the mixer.
class BusSendCellVelkor
{
public:
    BusSendCellVelkor() = delete;

    static constexpr int kMatrixModule = 16;
    static constexpr int kMaxLevel = 90;
    static constexpr int kZeroDbLevel = 80;  // 0 dB: what a double tap on the level box sets
    static constexpr int kMainL = 24;
    static constexpr int kMainR = 25;        // the MAIN column that is edited; 24 mirrors it

    // Fader position (0..1, 1 at the top) of a level, and the level of a position.
    static double levelPro(int level);
    static int levelFromPro(double position);
    // "-80dB" .. "10dB": the level minus 80, no space before the unit.
    static QString levelText(int level);
    // A flag holding 1 becomes 0; any other value becomes 1.
    static int toggled(int value);

    // Readings of a cell for the page; a missing cell (null) reads off, PFL, -80 dB.
    static bool isOn(const MixerModelVelkor *cell);
    static bool isAfl(const MixerModelVelkor *cell);
    static double gainPro(const MixerModelVelkor *cell);
    static QString gainText(const MixerModelVelkor *cell);

    // The cell [row][column] of the send matrix, or null when either id is outside 0..33.
    static MixerModelVelkor *cell(int row, int column);
    // After a change of row `row`: the link synchronisation (MAIN mirror, partner rows in the
    // model) and the whole row, 34 cells of 3 bytes, sent to the mixer.
    static void commitRow(int row);
};
