/*
 * Puts the automatic mixer block back to its reset values, in place.
 */
#include "modelsVelkor/AutoMixerModelVelkor.h"

void AutoMixerModelVelkor::resetData()
{
    mOn = 0;
    mAttack = 10;
    mRelease = 10;
    mEnableList.fill(0);
    mWeightList.fill(0);
}
