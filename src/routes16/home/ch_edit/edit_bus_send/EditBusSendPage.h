#pragma once

#include "platformVelkor/LogicBindingVelkor.h"
#include "routes16/home/ch_edit/edit_bus_send/EditBusSendLogic.h"

#include <QWidget>

class SendPageVelkor;

// Page 7 of the channel editor: "SEND TO", the edited channel's sends to the FX, AUX, MAIN and
// matrix buses it may feed.
class EditBusSendPage : public QWidget
{
    Q_OBJECT
public:
    explicit EditBusSendPage(QWidget *parent = nullptr);
    ~EditBusSendPage() override;

    EditBusSendLogic *logic() const { return mLogic.get(); }
    SendPageVelkor *body() const { return mBody; }

private:
    LogicBindingVelkor<EditBusSendLogic> mLogic;
    SendPageVelkor *mBody = nullptr;
};
