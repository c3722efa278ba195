/*
 * Registers the six layer pages, each at the position given by its controller's kPageIndex. Each
 * gets a factory that builds the page and a hook that creates or fetches the controller in the
 * logic registry.
 */
#include "routes16/home/manych/ChListScreensVelkor.h"

#include "platformVelkor/LogicRegistryVelkor.h"
#include "routes16/home/main/MainPagesVelkor.h"
#include "routes16/home/manych/in_one/InOne16Page.h"
#include "routes16/home/manych/in_two/InTwoPage.h"
#include "routes16/home/manych/layer_one/LayerOne16Page.h"
#include "routes16/home/manych/layer_two/LayerTwoPage.h"
#include "routes16/home/manych/other_one/OtherOne16Page.h"
#include "routes16/home/manych/out_one/OutOne16Page.h"

namespace {
template <class Page, class Logic>
void registerLayer()
{
    MainPagesVelkor::registerLayerPage(
        Logic::kPageIndex, [](QWidget *parent) -> QWidget * { return new Page(parent); },
        [] { LogicRegistryVelkor::instance().findOrPut<Logic>(); });
}
} // namespace

void ChListScreensVelkor::registerLayerPages()
{
    // Positions come from each controller's kPageIndex, not from this order. Two controllers with
    // the same index would leave only the later registration in that slot.
    registerLayer<InOne16Page, InOne16Logic>();
    registerLayer<InTwoPage, InTwoLogic>();
    registerLayer<OtherOne16Page, OtherOne16Logic>();
    registerLayer<OutOne16Page, OutOne16Logic>();
    registerLayer<LayerOne16Page, LayerOne16Logic>();
    registerLayer<LayerTwoPage, LayerTwo16Logic>();
}
