/*
 * Builds the send-source page from the shared send-matrix body, fed by this page's own logic over
 * its 28 sources and refreshed whenever the logic reports a change to its region.
 */
#include "routes16/home/ch_edit/edit_send_source/EditSendSourcePage.h"

#include "routes16/home/ch_edit/edit_bus_send/SendPageVelkor.h"

#include <QVBoxLayout>

EditSendSourcePage::EditSendSourcePage(QWidget *parent) : QWidget(parent)
{
    EditSendSourceLogic *logic = mLogic.get();
    const auto title = [](int i) { return EditSendSourceLogic::inChTitle().value(i); };
    mBody = new SendPageVelkor(QStringLiteral("sendFromStr"),
                               SendPageVelkor::accessOf(logic, EditSendSourceLogic::kSourceCount, title), this);
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(mBody);
    logic->bindRegion(QString(), this, [this] { mBody->refresh(); });
    // Fills the body at construction; the bound callback takes care of every later change.
    mBody->refresh();
}

EditSendSourcePage::~EditSendSourcePage() = default;
