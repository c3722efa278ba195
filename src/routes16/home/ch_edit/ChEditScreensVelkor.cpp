#include "routes16/home/ch_edit/ChEditScreensVelkor.h"

#include "platformVelkor/LogicRegistryVelkor.h"
#include "routes16/home/ch_edit/ChEdit16Page.h"
#include "routes16/home/ch_edit/EditPagesVelkor.h"
#include "routes16/home/main/MainPagesVelkor.h"

// Module editor includes, one block per group of editors, kept apart so each group adds its
// lines without touching the others'.

// Label, gate, compressor, delay, automatic gain.
#include "routes16/home/ch_edit/edit_auto_gain/EditAutoGainPage.h"
#include "routes16/home/ch_edit/edit_compressor/EditCompressorPage.h"
#include "routes16/home/ch_edit/edit_delay/EditDelayPage.h"
#include "routes16/home/ch_edit/edit_label/EditLabelPage.h"
#include "routes16/home/ch_edit/edit_noise_gate/EditNoiseGatePage.h"

// Parametric equaliser, graphic equaliser, feedback suppressor.
#include "routes16/home/ch_edit/edit_eq_oscilloscope/EditEqOscilloscopePage.h"
#include "routes16/home/ch_edit/edit_fba/EditFbaPage.h"
#include "routes16/home/ch_edit/edit_geq/EditGeqPage.h"

// Input patch, send source, bus sends.
#include "routes16/home/ch_edit/edit_bus_send/EditBusSendPage.h"
#include "routes16/home/ch_edit/edit_in_patch/EditInPatchPage.h"
#include "routes16/home/ch_edit/edit_send_source/EditSendSourcePage.h"

// Preset library dialogs of the equaliser and dynamics editors.
#include "dialogsVelkor/compressor_lib/CompressorLibPage.h"
#include "dialogsVelkor/eq_lib/EqLibPage.h"
#include "dialogsVelkor/geq_lib/GeqLibPage.h"
#include "dialogsVelkor/noise_gate_lib/NoiseGateLibPage.h"

void ChEditScreensVelkor::registerPages()
{
    // Main page position 6: the channel editor.
    MainPagesVelkor::registerEditor([](QWidget *parent) -> QWidget * { return new ChEdit16Page(parent); },
                                    [](int channel) {
                                        LogicRegistryVelkor::instance().findOrPut<ChEdit16Logic>()->initChData(channel);
                                    });

    // Module pages (EditPagesVelkor), one line each; the effects racks (module 8) register from
    // their own library.

    // Label (0), gate (4), compressor (5), delay (6), automatic gain (11).
    EditPagesVelkor::registerModuleOf<EditLabelPage, EditLabelLogic>(0);
    EditPagesVelkor::registerModuleOf<EditNoiseGatePage, EditNoiseGateLogic>(4);
    EditPagesVelkor::registerModuleOf<EditCompressorPage, EditCompressorLogic>(5);
    EditPagesVelkor::registerModuleOf<EditDelayPage, EditDelayLogic>(6);
    EditPagesVelkor::registerModuleOf<EditAutoGainPage, EditAutoGainLogic>(11);

    // Parametric equaliser (3), graphic equaliser (9), feedback suppressor (12).
    EditPagesVelkor::registerModuleOf<EditEqOscilloscopePage, EditEqOscilloscopeLogic>(3);
    EditPagesVelkor::registerModuleOf<EditGeqPage, EditGeqLogic>(9);
    EditPagesVelkor::registerModuleOf<EditFbaPage, EditFbaLogic>(12, EditPagesVelkor::Model::Conference);

    // Input patch (1), send source (2), bus sends (7).
    EditPagesVelkor::registerModuleOf<EditInPatchPage, EditInPatchLogic>(1);
    EditPagesVelkor::registerModuleOf<EditSendSourcePage, EditSendSourceLogic>(2);
    EditPagesVelkor::registerModuleOf<EditBusSendPage, EditBusSendLogic>(7);

    // Library buttons of the parametric and graphic equaliser, compressor and gate editors.
    EditEqOscilloscopeLogic::sOpenLibDialog = &BaseLibPageVelkor::openForChannel<EqLibPage>;
    EditGeqLogic::sOpenLibDialog = &BaseLibPageVelkor::openForChannel<GeqLibPage>;
    EditCompressorLogic::sOpenLibDialog = &BaseLibPageVelkor::openForChannel<CompressorLibPage>;
    EditNoiseGateLogic::sOpenLibDialog = &BaseLibPageVelkor::openForChannel<NoiseGateLibPage>;
}
