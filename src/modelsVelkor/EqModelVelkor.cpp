/*
 * Numbers the four bands so that each can look up its name.
 */
#include "modelsVelkor/EqModelVelkor.h"

EqModelVelkor::EqModelVelkor()
{
    for (int i = 0; i < BAND_COUNT; ++i)
        mBandList[std::size_t(i)].mBandIndex = i;
}
