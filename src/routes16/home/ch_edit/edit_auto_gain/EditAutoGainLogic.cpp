#include "routes16/home/ch_edit/edit_auto_gain/EditAutoGainLogic.h"

#include "modelsVelkor/LevelModelVelkor.h"

#include <cstdlib>

int EditAutoGainLogic::changeChidByChids(int chId)
{
    if (chId == 24 || chId == 25)
        return chId + 6;
    if (chId >= 26 && chId <= 33)
        return chId - 4;
    return chId;
}

double EditAutoGainLogic::gainReductionPro(int levelByte)
{
    if (levelByte == LevelModelVelkor::kNoLevel)
        return 0;
    const int v = std::abs(levelByte);
    if (v <= 18)
        return v / 18.0 * 0.75;
    if (v <= 30)
        return 0.75 + (v - 18) / 12.0 * 0.25;
    return 1;
}
