/*
 * The shared send-matrix cell rules, as static helpers over velkorDataManger's mixer matrix.
 * Readers accept a null cell and fall back to off and level 0, so a page can read a destination
 * that has no cell.
 */
#include "routes16/home/ch_edit/edit_bus_send/BusSendCellVelkor.h"

#include "utilsVelkor/SliderStepVelkor.h"
#include "velkorManger/DataMangerVelkor.h"

#include <algorithm>
#include <cmath>

double BusSendCellVelkor::levelPro(int level) { return SliderStepVelkor::positionOf(level, kMaxLevel); }

int BusSendCellVelkor::levelFromPro(double position)
{
    return SliderStepVelkor::valueOf(position, kMaxLevel);
}

QString BusSendCellVelkor::levelText(int level)
{
    // The shown step minus kZeroDbLevel, so the 0 dB step 80 reads "0dB".
    return QString::number(SliderStepVelkor::shownValue(level, kMaxLevel) - kZeroDbLevel) + QStringLiteral("dB");
}

int BusSendCellVelkor::toggled(int value) { return value == 1 ? 0 : 1; }

bool BusSendCellVelkor::isOn(const MixerModelVelkor *cell) { return cell && cell->mOn == 1; }

bool BusSendCellVelkor::isAfl(const MixerModelVelkor *cell) { return cell && cell->mTap == 1; }

double BusSendCellVelkor::gainPro(const MixerModelVelkor *cell) { return cell ? levelPro(cell->mLevel) : 0.0; }

QString BusSendCellVelkor::gainText(const MixerModelVelkor *cell) { return levelText(cell ? cell->mLevel : 0); }

MixerModelVelkor *BusSendCellVelkor::cell(int row, int column)
{
    constexpr int n = DataMangerVelkor::MIX_CH_COUNT;
    // Both ids must lie in 0..MIX_CH_COUNT-1; a -1 column from an unknown destination yields null.
    if (row < 0 || row >= n || column < 0 || column >= n)
        return nullptr;
    return &velkorDataManger().mMixerList[std::size_t(row)][std::size_t(column)];
}

void BusSendCellVelkor::commitRow(int row)
{
    DataMangerVelkor &state = velkorDataManger();
    // The link synchronisation runs before the send, so the row that goes out already holds the
    // mirrored values.
    state.checkChLink(row);
    state.mMessagePack.sendSceneData(0, kMatrixModule, row);
}
