/*
 * Builds the conference reverb page on the registry's MeetingReverberationLogic, passing true and
 * the channel.
 */
#include "routes16/home/ch_edit/edit_fx_set/meeting/MeetingReverberationPage.h"

#include "platformVelkor/LogicRegistryVelkor.h"

MeetingReverberationPage::MeetingReverberationPage(int chId, QWidget *parent)
    : EffectParamFormVelkor(LogicRegistryVelkor::instance().findOrPut<MeetingReverberationLogic>(), true, chId, parent)
{
}
