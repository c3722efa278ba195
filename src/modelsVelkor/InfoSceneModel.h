#pragma once

#include "utilsVelkor/BusEvent.h"
#include "utilsVelkor/LayoutBlockVelkor.h"

#include <QByteArray>
#include <QString>

// One stored scene, 56 bytes on the wire. Fired as an event it says that the scene list changed
// (mOperation -1) or that the scene operation mOperation finished.
class InfoSceneModel : public BusEvent, public LayoutBlockVelkor<InfoSceneModel>
{
public:
    static constexpr int DATA_LENGHT = 56;
    static constexpr const char *BLOCK_NAME = "InfoSceneModel";
    static constexpr int kNameLength = 36;
    static constexpr int kDateLength = 17;

    InfoSceneModel() = default;
    explicit InfoSceneModel(int operation) : mOperation(operation) {}

    QString getNameStr() const;
    // UTF-8, cut at a character boundary to 36 bytes, zero padded.
    void setName(const QString &name);
    QString getDateStr() const;

    int mOperation = 0; // event only, not on the wire
    int mIndex = 0;
    QByteArray mName = QByteArray(kNameLength, '\0');
    int mFadeTime = 0;
    int mLock = 0; // 1 locked
    QByteArray mDate = QByteArray(kDateLength, '\0');

    template <class Self, class V>
    static void _layout(Self &s, V &v)
    {
        v.u8(s.mIndex);
        v.bytes(s.mName, kNameLength);
        v.u8(s.mFadeTime);
        v.u8(s.mLock);
        v.bytes(s.mDate, kDateLength);
    }
};
