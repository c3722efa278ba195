#include "routes16/home/ch_edit/ChEditScreensVelkor.h"

#include "platformVelkor/LogicRegistryVelkor.h"
#include "routes16/home/ch_edit/ChEdit16Page.h"
#include "routes16/home/ch_edit/EditPagesVelkor.h"
#include "routes16/home/main/MainPagesVelkor.h"

// Module editor includes, one block per group of editors, kept apart so each group adds its
// lines without touching the others'.

// Label, gate, compressor, delay, automatic gain.

// Parametric equaliser, graphic equaliser, feedback suppressor.

// Input patch, send source, bus sends.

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

    // Parametric equaliser (3), graphic equaliser (9), feedback suppressor (12).

    // Input patch (1), send source (2), bus sends (7).
}
