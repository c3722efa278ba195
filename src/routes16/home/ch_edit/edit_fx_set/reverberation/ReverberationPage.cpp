/*
 * Builds the reverb page on the registry's ReverberationLogic, passing true and the channel.
 */
#include "routes16/home/ch_edit/edit_fx_set/reverberation/ReverberationPage.h"

#include "platformVelkor/LogicRegistryVelkor.h"

ReverberationPage::ReverberationPage(int chId, QWidget *parent)
    : EffectParamFormVelkor(LogicRegistryVelkor::instance().findOrPut<ReverberationLogic>(), true, chId, parent)
{
}
