/*
 * Builds the wah page on the permanent WahLogic, passing false.
 */
#include "routes16/home/ch_edit/edit_fx_set/wah/WahPage.h"

#include "platformVelkor/LogicRegistryVelkor.h"

WahPage::WahPage(int chId, QWidget *parent)
    : EffectParamFormVelkor(LogicRegistryVelkor::instance().findOrPutPermanent<WahLogic>(), false, chId, parent)
{
}
