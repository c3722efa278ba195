#pragma once

#include "modelsVelkor/effect/ChorusModelVelkor.h"
#include "modelsVelkor/effect/DistortionModelVelkor.h"
#include "modelsVelkor/effect/EchoesModelVelkor.h"
#include "modelsVelkor/effect/EdgeModelVelkor.h"
#include "modelsVelkor/effect/ReverberationModelVelkor.h"
#include "modelsVelkor/effect/ToneModelVelkor.h"
#include "modelsVelkor/effect/TrillModelVelkor.h"
#include "modelsVelkor/effect/WahModelVelkor.h"
#include "utilsVelkor/LayoutBlockVelkor.h"

#include <QString>

// Effect block of one FX bus on the performance model (module 24), 100 bytes: eight effects and
// the name of the preset last loaded into the bus.
class EffectModelVelkor : public LayoutBlockVelkor<EffectModelVelkor>
{
public:
    static constexpr int DATA_LENGHT = 100;
    static constexpr int LIB_NAME_LENGTH = 36;
    static constexpr const char *BLOCK_NAME = "EffectModelVelkor";

    // Effect types in the racks' order (tiles and type list).
    enum Type { Echo = 0, Reverb, Distortion, Chorus, Wah, Tremolo, PitchShift, Flanger, TypeCount };

    EchoesModelVelkor mEchoes;
    DistortionModelVelkor mDistortion;
    WahModelVelkor mWah;
    ToneModelVelkor mTone;
    ReverberationModelVelkor mReverberation;
    ChorusModelVelkor mChorus;
    TrillModelVelkor mTrill;
    EdgeModelVelkor mEdge;
    QByteArray mLibName = QByteArray(LIB_NAME_LENGTH, '\0'); // UTF-8, zero filled

    // On switch of effect `type`; 0 for a type the block does not have.
    int getSwitchByType(int type) const;
    // Sets the on switch of `type`. Chorus and flanger exclude each other: switching one on
    // switches the other off. A type the block does not have changes nothing.
    void setSwitchByType(int type, int value);

    QString getLibNameStr() const;
    // Stores the name cut at a UTF-8 character boundary to the 36-byte field.
    void setLibName(const QString &name);

    template <class Self, class V>
    static void _layout(Self &s, V &v)
    {
        v.block(s.mEchoes);
        v.block(s.mDistortion);
        v.block(s.mWah);
        v.block(s.mTone);
        v.block(s.mReverberation);
        v.block(s.mChorus);
        v.block(s.mTrill);
        v.block(s.mEdge);
        v.bytes(s.mLibName, LIB_NAME_LENGTH);
    }

private:
    // The on switch of `type` (const or not, as the block), or nullptr.
    template <class Self>
    static auto _switchOf(Self &s, int type) -> decltype(&s.mEchoes.mSwitch)
    {
        switch (type) {
        case Echo: return &s.mEchoes.mSwitch;
        case Reverb: return &s.mReverberation.mSwitch;
        case Distortion: return &s.mDistortion.mSwitch;
        case Chorus: return &s.mChorus.mSwitch;
        case Wah: return &s.mWah.mSwitch;
        case Tremolo: return &s.mTrill.mSwitch;
        case PitchShift: return &s.mTone.mSwitch;
        case Flanger: return &s.mEdge.mSwitch;
        default: return nullptr;
        }
    }
};
