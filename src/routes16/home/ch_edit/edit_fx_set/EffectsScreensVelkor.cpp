/*
 * Registers both effects racks with the channel editor under the same module number, one for the
 * performance model and one for the conference model. It also installs the library opener that
 * every rack's preset button calls.
 */
#include "routes16/home/ch_edit/edit_fx_set/EffectsScreensVelkor.h"

#include "dialogsVelkor/effect_lib/EffectLibVelkorPage.h"
#include "routes16/home/ch_edit/EditPagesVelkor.h"
#include "routes16/home/ch_edit/edit_fx_set/EditFxSetPage.h"
#include "routes16/home/ch_edit/edit_fx_set/meeting/MeetingEditFxSetPage.h"

void EffectsScreensVelkor::registerPages()
{
    EditPagesVelkor::registerRackOf<EditFxSetPage, EditFxSetLogic>(FxRackLogicVelkor::kFunModel,
                                                                   EditPagesVelkor::Model::Performance);
    EditPagesVelkor::registerRackOf<MeetingEditFxSetPage, MeetingEditFxSetLogic>(FxRackLogicVelkor::kFunModel,
                                                                                 EditPagesVelkor::Model::Conference);
    // The racks' preset button: the effect library of the rack's bus.
    FxRackLogicVelkor::setLibraryOpener([](QWidget *context, int offset) { EffectLibVelkorPage::openFor(context, offset); });
}
