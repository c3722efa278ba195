#include "routes16/home/ch_edit/edit_fx_set/EffectsScreensVelkor.h"

#include "routes16/home/ch_edit/EditPagesVelkor.h"
#include "routes16/home/ch_edit/edit_fx_set/EditFxSetPage.h"
#include "routes16/home/ch_edit/edit_fx_set/meeting/MeetingEditFxSetPage.h"

void EffectsScreensVelkor::registerPages()
{
    EditPagesVelkor::registerRackOf<EditFxSetPage, EditFxSetLogic>(FxRackLogicVelkor::kFunModel,
                                                                   EditPagesVelkor::Model::Performance);
    EditPagesVelkor::registerRackOf<MeetingEditFxSetPage, MeetingEditFxSetLogic>(FxRackLogicVelkor::kFunModel,
                                                                                 EditPagesVelkor::Model::Conference);
}
