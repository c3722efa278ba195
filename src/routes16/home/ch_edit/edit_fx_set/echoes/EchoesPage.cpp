/*
 * Opens the echo page on the registry's EchoesLogic, made on first use, for bus chId.
 */
#include "routes16/home/ch_edit/edit_fx_set/echoes/EchoesPage.h"

#include "platformVelkor/LogicRegistryVelkor.h"

EchoesPage::EchoesPage(int chId, QWidget *parent)
    : EffectParamFormVelkor(LogicRegistryVelkor::instance().findOrPut<EchoesLogic>(), true, chId, parent)
{
}
