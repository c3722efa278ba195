/*
 * Sets up a frameless horizontal scroll area whose one strip widget lays the send columns out side
 * by side. addColumn inserts each column just before a trailing stretch and records it in
 * mColumns, in order of addition.
 */
#include "routes16/home/ch_edit/edit_bus_send/SendColumnsRowVelkor.h"

#include "routes16/home/ch_edit/edit_bus_send/SendColumnVelkor.h"
#include "widgets/ListScrollVelkor.h"

#include <QHBoxLayout>

SendColumnsRowVelkor::SendColumnsRowVelkor(QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // The bar is drawn as the graphic equaliser's band list draws its own, in the application's
    // colours.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListScrollVelkor::styleBars(this);
    ListScrollVelkor::wheelScrollsSideways(this);

    mStrip = new QWidget(this);
    auto *row = new QHBoxLayout(mStrip);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The trailing stretch keeps the columns packed to the left. addColumn inserts at count() - 1
    // so the stretch stays last.
    row->addStretch(1);
    setWidget(mStrip);
}

void SendColumnsRowVelkor::addColumn(SendColumnVelkor *column)
{
    auto *row = static_cast<QHBoxLayout *>(mStrip->layout());
    row->insertWidget(row->count() - 1, column);
    mColumns.append(column);
}
