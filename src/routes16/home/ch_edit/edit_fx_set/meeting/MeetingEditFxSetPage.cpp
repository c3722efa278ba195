/*
 * Builds the conference-model effects rack over the registry's MeetingEditFxSetLogic, made on
 * first use. Selecting the echo or reverb tile opens that effect's page for the bus.
 */
#include "routes16/home/ch_edit/edit_fx_set/meeting/MeetingEditFxSetPage.h"

#include "modelsVelkor/effect/meeting/EffectMeetingModel.h"
#include "platformVelkor/LogicRegistryVelkor.h"
#include "routes16/home/ch_edit/edit_fx_set/meeting/MeetingEchoesPage.h"
#include "routes16/home/ch_edit/edit_fx_set/meeting/MeetingReverberationPage.h"

MeetingEditFxSetPage::MeetingEditFxSetPage(QWidget *parent)
    : FxRackViewVelkor(LogicRegistryVelkor::instance().findOrPut<MeetingEditFxSetLogic>(),
                       QStringLiteral("imagesVelkor/fx_name_bg.png"), parent)
{
    // _build runs here, after the base is made, so the hooks it calls resolve to this class's
    // overrides.
    _build();
}

EffectParamFormVelkor *MeetingEditFxSetPage::_currentPage(int i, int ch, QWidget *parent) const
{
    switch (i) {
    case EffectMeetingModel::Echo: return new MeetingEchoesPage(ch, parent);
    case EffectMeetingModel::Reverb: return new MeetingReverberationPage(ch, parent);
    // Any other index gets no page, and the rack then shows the tiles only.
    default: return nullptr;
    }
}
