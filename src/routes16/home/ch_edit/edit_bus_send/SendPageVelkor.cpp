/*
 * Connects a send page to its controller through an Access of callbacks indexed by table position.
 * accessOf wraps each controller call in such a callback. The constructor builds one column per
 * position and routes each column's gestures back through Access with that position. refresh reads
 * the title, whether the module applies, each column's visibility and each shown column's state
 * back from Access.
 */
#include "routes16/home/ch_edit/edit_bus_send/SendPageVelkor.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "constansVelkore/VelkorKColor.h"
#include "routes16/home/ch_edit/edit_bus_send/SendCellsLogicVelkor.h"
#include "routes16/home/ch_edit/edit_bus_send/SendColumnVelkor.h"
#include "routes16/home/ch_edit/edit_bus_send/SendColumnsRowVelkor.h"

SendPageVelkor::Access SendPageVelkor::accessOf(SendCellsLogicVelkor *logic, int count,
                                                std::function<QString(int)> title)
{
    // Every lambda captures the raw controller pointer, so the controller must outlive the
    // returned Access and the page using it.
    return {.count = count,
            .title = std::move(title),
            .enabled = [logic] { return logic->mFunctionEnable; },
            .shown = [logic](int i) { return logic->isShown(i); },
            .on = [logic](int i) { return logic->getBusSwitch(i); },
            .afl = [logic](int i) { return logic->getBusSourceImage(i); },
            .gainText = [logic](int i) { return logic->getBusGainStr(i); },
            .gainPro = [logic](int i) { return logic->getBusGain(i); },
            .onSwitch = [logic](int i) { logic->clickBusSwitch(i); },
            .onTapPoint = [logic](int i) { logic->clickBusSource(i); },
            .onDoubleTap = [logic](int i) { logic->doubleClickGain(i); },
            .onLevel = [logic](int i, double p) { logic->setBusGanPro(i, p); }};
}

SendPageVelkor::SendPageVelkor(QString titleKey, Access access, QWidget *parent)
    : RoutingModulePageVelkor(parent), mTitleKey(std::move(titleKey)), mAccess(std::move(access))
{
    mRow = new SendColumnsRowVelkor;
    for (int i = 0; i < mAccess.count; ++i) {
        // Shade depends only on position parity: odd positions get itemTwoColors and even ones
        // itemTitleColors. Position 3 keeps its shade even when position 2 is hidden.
        const QColor shade = i % 2 == 1 ? VelkorKColor::itemTwoColors() : VelkorKColor::itemTitleColors();
        // The callbacks capture this and i and call through the mAccess member, so they rely on
        // the page outliving its columns.
        mRow->addColumn(new SendColumnVelkor(shade,
                                             {.onSwitch = [this, i] { mAccess.onSwitch(i); },
                                              .onTapPoint = [this, i] { mAccess.onTapPoint(i); },
                                              .onDoubleTap = [this, i] { mAccess.onDoubleTap(i); },
                                              .onLevel = [this, i](double p) { mAccess.onLevel(i, p); }}));
    }
    // A copy of the column list is kept for direct index access in refresh and column().
    mColumns = mRow->columns();
    setContent(mRow);
}

void SendPageVelkor::refresh()
{
    setTitle(trVelkor(mTitleKey));
    const bool applies = mAccess.enabled();
    showContent(applies);
    // When the module does not apply, the content is hidden and no column is read or updated.
    if (!applies)
        return;
    for (int i = 0; i < mColumns.size(); ++i) {
        SendColumnVelkor *c = mColumns.at(i);
        const bool shown = mAccess.shown(i);
        c->setVisible(shown);
        // Hidden columns skip setState, so the controller is not asked for the state of a send the
        // channel does not have.
        if (shown)
            c->setState(mAccess.title(i), mAccess.on(i), mAccess.afl(i), mAccess.gainText(i), mAccess.gainPro(i));
    }
}
