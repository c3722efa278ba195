/*
 * Flanger controller: the chorus-shaped columns on mEdge, with Delay shown in Hz, a list titled
 * Waveform, and movement-only sends.
 */
#include "routes16/home/ch_edit/edit_fx_set/edge/EdgeLogic.h"

#include "routes16/home/ch_edit/edit_fx_set/chorus/ChorusLogic.h"

EdgeLogic::EdgeLogic()
    : EffectPageLogicVelkor(
          ChorusLogic::columnsOf(&EffectModelVelkor::mEdge, QStringLiteral("Hz"), QStringLiteral("effWaveformStr")),
          {.sendOnFinish = false})
{
}
