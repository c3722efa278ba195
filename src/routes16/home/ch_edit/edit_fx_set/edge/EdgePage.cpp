/*
 * Opens the flanger page on the registry's EdgeLogic, made on first use, for bus chId.
 */
#include "routes16/home/ch_edit/edit_fx_set/edge/EdgePage.h"

#include "platformVelkor/LogicRegistryVelkor.h"

EdgePage::EdgePage(int chId, QWidget *parent)
    : EffectParamFormVelkor(LogicRegistryVelkor::instance().findOrPut<EdgeLogic>(), true, chId, parent)
{
}
