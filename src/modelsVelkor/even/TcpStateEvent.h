#pragma once

#include "utilsVelkor/BusEvent.h"

#include <QString>

// The link changed: connected once the whole mixer state was read, or closed with a reason.
class TcpStateEvent : public BusEvent
{
public:
    TcpStateEvent(bool isConnect, QString msg) : isConnect(isConnect), msg(std::move(msg)) {}
    bool isConnect = false;
    QString msg;
};
