/*
 * Opens the chorus page on the registry's ChorusLogic, made on first use, for bus chId.
 */
#include "routes16/home/ch_edit/edit_fx_set/chorus/ChorusPage.h"

#include "platformVelkor/LogicRegistryVelkor.h"

ChorusPage::ChorusPage(int chId, QWidget *parent)
    : EffectParamFormVelkor(LogicRegistryVelkor::instance().findOrPut<ChorusLogic>(), true, chId, parent)
{
}
