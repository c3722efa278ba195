/*
 * Builds the tremolo page on the permanent TrillLogic, passing false.
 */
#include "routes16/home/ch_edit/edit_fx_set/trill/TrillPage.h"

#include "platformVelkor/LogicRegistryVelkor.h"

TrillPage::TrillPage(int chId, QWidget *parent)
    : EffectParamFormVelkor(LogicRegistryVelkor::instance().findOrPutPermanent<TrillLogic>(), false, chId, parent)
{
}
