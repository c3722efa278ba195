/*
 * Maps a frequency to the nearest display-grid point, through EqGridVelkor's shared nearest-index
 * search.
 */
#include "widgets/oscilloscopeVelkor/eqModels/FreHelp.h"

#include "widgets/oscilloscopeVelkor/eqModels/EqGridVelkor.h"

int FreHelp::getFreqIndexByFre(double fre)
{
    return EqGridVelkor::nearestIndex(EqGridVelkor::DISPLAY_FRE, fre, -1);
}
