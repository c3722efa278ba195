/*
 * Builds the performance-model effects rack on FxRackViewVelkor, using the registry's shared
 * EditFxSetLogic and a background image. _build runs from this constructor, not the base's, so any
 * virtual calls it makes reach this class's overrides.
 */
#include "routes16/home/ch_edit/edit_fx_set/EditFxSetPage.h"

#include "modelsVelkor/effect/EffectModelVelkor.h"
#include "platformVelkor/LogicRegistryVelkor.h"
#include "routes16/home/ch_edit/edit_fx_set/chorus/ChorusPage.h"
#include "routes16/home/ch_edit/edit_fx_set/distortion/DistortionPage.h"
#include "routes16/home/ch_edit/edit_fx_set/echoes/EchoesPage.h"
#include "routes16/home/ch_edit/edit_fx_set/edge/EdgePage.h"
#include "routes16/home/ch_edit/edit_fx_set/reverberation/ReverberationPage.h"
#include "routes16/home/ch_edit/edit_fx_set/tone/TonePage.h"
#include "routes16/home/ch_edit/edit_fx_set/trill/TrillPage.h"
#include "routes16/home/ch_edit/edit_fx_set/wah/WahPage.h"

EditFxSetPage::EditFxSetPage(QWidget *parent)
    : FxRackViewVelkor(LogicRegistryVelkor::instance().findOrPut<EditFxSetLogic>(),
                       QStringLiteral("imagesVelkor/eq_reset_bg.png"), parent)
{
    _build();
}

// Maps an effect type to a new form for channel ch under parent; any other index gives nullptr.
EffectParamFormVelkor *EditFxSetPage::_currentPage(int i, int ch, QWidget *parent) const
{
    switch (i) {
    case EffectModelVelkor::Echo: return new EchoesPage(ch, parent);
    case EffectModelVelkor::Reverb: return new ReverberationPage(ch, parent);
    case EffectModelVelkor::Distortion: return new DistortionPage(ch, parent);
    case EffectModelVelkor::Chorus: return new ChorusPage(ch, parent);
    case EffectModelVelkor::Wah: return new WahPage(ch, parent);
    case EffectModelVelkor::Tremolo: return new TrillPage(ch, parent);
    case EffectModelVelkor::PitchShift: return new TonePage(ch, parent);
    case EffectModelVelkor::Flanger: return new EdgePage(ch, parent);
    default: return nullptr;
    }
}
