#pragma once

#include "dialogsVelkor/BaseLibLogicVelkor.h"
#include "velkorManger/DataMangerVelkor.h"

#include <typeinfo>

// Binds the library controller to one library: its list in the mixer state, its entry class
// (which tells its answers apart on the event bus) and its write operation (which gives the
// frame's data type).
template <class Entry, QList<Entry> DataMangerVelkor::*List,
          void (MessagePack::*SendList)(int, const QByteArray &, int),
          void (MessagePack::*SendEntry)(int, const BaseLibModel &, int)>
class LibLogicOfVelkor : public BaseLibLogicVelkor
{
public:
    LibLogicOfVelkor() { rememberList(); }

    int listSize() const override { return int((velkorDataManger().*List).size()); }
    const BaseLibModel &entryAt(int position) const override { return (velkorDataManger().*List).at(position); }

protected:
    void removeAt(int position) override { (velkorDataManger().*List).removeAt(position); }
    bool isOwnEntry(const BusEvent &event) const override { return typeid(event) == typeid(Entry); }
    void send(int module, const QByteArray &payload, int offset) override
    {
        (velkorDataManger().mMessagePack.*SendList)(module, payload, offset);
    }
    void sendEntry(int module, const BaseLibModel &entry, int offset) override
    {
        (velkorDataManger().mMessagePack.*SendEntry)(module, entry, offset);
    }
};
