/*
 * Lets callers reach the echo and reverb on-switches through a Type index, and converts the
 * fixed-length name field to and from QString through HexUtils16.
 */
#include "modelsVelkor/effect/meeting/EffectMeetingModel.h"

#include "utilsVelkor/HexUtils16.h"
#include "utilsVelkor/LogUtils16.h"

int EffectMeetingModel::getSwitchByType(int type) const
{
    if (type == Echo)
        return mEchoes.mSwitch;
    if (type == Reverb)
        return mReverberation.mSwitch;
    // TypeCount and any other value give 0, which looks the same as an off switch.
    return 0;
}

void EffectMeetingModel::setSwitchByType(int type, int value)
{
    if (type == Echo)
        mEchoes.mSwitch = value;
    else if (type == Reverb)
        mReverberation.mSwitch = value;
    else
        LogUtils16::e(QStringLiteral("EffectMeetingModel: no effect type %1").arg(type));
}

QString EffectMeetingModel::getLibNameStr() const
{
    return HexUtils16::utf82StringOrEmpty(mLibName);
}

void EffectMeetingModel::setLibName(const QString &name)
{
    // The length passed here is the same LIB_NAME_LENGTH that _layout uses for this field.
    mLibName = HexUtils16::string2FixedField(name, LIB_NAME_LENGTH);
}
