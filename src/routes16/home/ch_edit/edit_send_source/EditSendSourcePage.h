#pragma once

#include "platformVelkor/LogicBindingVelkor.h"
#include "routes16/home/ch_edit/edit_send_source/EditSendSourceLogic.h"

#include <QWidget>

class SendPageVelkor;

// Page 2 of the channel editor: "SEND FROM", the channels that feed the edited bus.
class EditSendSourcePage : public QWidget
{
    Q_OBJECT
public:
    explicit EditSendSourcePage(QWidget *parent = nullptr);
    ~EditSendSourcePage() override;

    EditSendSourceLogic *logic() const { return mLogic.get(); }
    SendPageVelkor *body() const { return mBody; }

private:
    LogicBindingVelkor<EditSendSourceLogic> mLogic;
    SendPageVelkor *mBody = nullptr;
};
