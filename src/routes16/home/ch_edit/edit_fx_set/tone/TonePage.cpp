/*
 * Builds the pitch shift page on the registry's ToneLogic and the channel.
 */
#include "routes16/home/ch_edit/edit_fx_set/tone/TonePage.h"

#include "platformVelkor/LogicRegistryVelkor.h"

TonePage::TonePage(int chId, QWidget *parent)
    : EffectParamFormVelkor(LogicRegistryVelkor::instance().findOrPut<ToneLogic>(), true, chId, parent)
{
}
