/*
 * Opens the conference echo page on the registry's MeetingEchoesLogic, made on first use, for bus
 * chId.
 */
#include "routes16/home/ch_edit/edit_fx_set/meeting/MeetingEchoesPage.h"

#include "platformVelkor/LogicRegistryVelkor.h"

MeetingEchoesPage::MeetingEchoesPage(int chId, QWidget *parent)
    : EffectParamFormVelkor(LogicRegistryVelkor::instance().findOrPut<MeetingEchoesLogic>(), true, chId, parent)
{
}
