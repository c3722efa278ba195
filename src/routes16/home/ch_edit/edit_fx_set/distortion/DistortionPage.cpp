/*
 * Opens the distortion page on the registry's DistortionLogic, made on first use, for bus chId.
 */
#include "routes16/home/ch_edit/edit_fx_set/distortion/DistortionPage.h"

#include "platformVelkor/LogicRegistryVelkor.h"

DistortionPage::DistortionPage(int chId, QWidget *parent)
    : EffectParamFormVelkor(LogicRegistryVelkor::instance().findOrPut<DistortionLogic>(), true, chId, parent)
{
}
