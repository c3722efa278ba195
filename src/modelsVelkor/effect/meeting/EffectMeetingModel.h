#pragma once

#include "modelsVelkor/effect/meeting/EchoesMeetingModel.h"
#include "modelsVelkor/effect/meeting/ReverberationMeetingModel.h"
#include "utilsVelkor/LayoutBlockVelkor.h"

#include <QString>

// Effect block of one FX bus on the conference model (module 24), 60 bytes: echo, reverb and
// the name of the preset last loaded into the bus.
class EffectMeetingModel : public LayoutBlockVelkor<EffectMeetingModel>
{
public:
    static constexpr int DATA_LENGHT = 60;
    static constexpr int LIB_NAME_LENGTH = 36;
    static constexpr const char *BLOCK_NAME = "EffectMeetingModel";

    enum Type { Echo = 0, Reverb, TypeCount };

    EchoesMeetingModel mEchoes;
    ReverberationMeetingModel mReverberation;
    QByteArray mLibName = QByteArray(LIB_NAME_LENGTH, '\0'); // UTF-8, zero filled

    // On switch of effect `type`; 0 for a type the block does not have.
    int getSwitchByType(int type) const;
    // A type the block does not have changes nothing.
    void setSwitchByType(int type, int value);

    QString getLibNameStr() const;
    // Stores the name cut at a UTF-8 character boundary to the 36-byte field.
    void setLibName(const QString &name);

    template <class Self, class V>
    static void _layout(Self &s, V &v)
    {
        v.block(s.mEchoes);
        v.block(s.mReverberation);
        v.bytes(s.mLibName, LIB_NAME_LENGTH);
    }
};
