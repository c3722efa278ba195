/*
 * Wraps a SendPageVelkor for the bus send controller in a layout without margins, and refreshes it
 * whenever the controller updates its unnamed region.
 */
#include "routes16/home/ch_edit/edit_bus_send/EditBusSendPage.h"

#include "routes16/home/ch_edit/edit_bus_send/SendPageVelkor.h"

#include <QVBoxLayout>

EditBusSendPage::EditBusSendPage(QWidget *parent) : QWidget(parent)
{
    EditBusSendLogic *logic = mLogic.get();
    mBody = new SendPageVelkor(
        QStringLiteral("sendToStr"),
        SendPageVelkor::accessOf(logic, EditBusSendLogic::kDestCount, &EditBusSendLogic::destinationTitle), this);
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(mBody);
    logic->bindRegion(QString(), this, [this] { mBody->refresh(); });
    // First fill, since no update has run yet.
    mBody->refresh();
}

EditBusSendPage::~EditBusSendPage() = default;
