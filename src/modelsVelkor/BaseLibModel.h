#pragma once

#include "utilsVelkor/BusEvent.h"
#include "utilsVelkor/LayoutBlockVelkor.h"

#include <QByteArray>
#include <QString>

// One preset-library entry, 56 bytes on the wire. A fresh entry of a library's class, fired on
// the event bus, says that a frame of that library arrived (mOperation: its module byte).
class BaseLibModel : public BusEvent, public LayoutBlockVelkor<BaseLibModel>
{
public:
    static constexpr int DATA_LENGHT = 56;
    static constexpr const char *BLOCK_NAME = "BaseLibModel";
    static constexpr int kNameLength = 36;
    static constexpr int kDateLength = 19;

    // Library operation codes (module byte of data types 16 .. 20).
    enum Operation { Save = 0, Load = 1, Delete = 2, Rename = 3, New = 4, List = 5, Reset = 6 };

    BaseLibModel() = default;
    // An entry with a name and a date text, each cut to its field at a character boundary.
    BaseLibModel(int id, const QString &name, const QString &date);

    QString getNameStr() const;
    void setName(const QString &name);
    QString getDateStr() const;

    int mOperation = 0; // event only, not on the wire
    int mId = 0;
    QByteArray mName = QByteArray(kNameLength, '\0');
    QByteArray mDate = QByteArray(kDateLength, '\0');

    template <class Self, class V>
    static void _layout(Self &s, V &v)
    {
        v.u8(s.mId);
        v.bytes(s.mName, kNameLength);
        v.bytes(s.mDate, kDateLength);
    }
};
