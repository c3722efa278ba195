/*
 * Chorus controller: the chorus-shaped columns with Delay in ms; slider releases send nothing.
 */
#include "routes16/home/ch_edit/edit_fx_set/chorus/ChorusLogic.h"

ChorusLogic::ChorusLogic()
    : EffectPageLogicVelkor(columnsOf(&EffectModelVelkor::mChorus, QStringLiteral("ms"), QStringLiteral("effTypeStr")),
                            {.sendOnFinish = false})
{
}
