/*
 * Reads and sets the effects' on switches through _switchOf, which maps each Type to the switch of
 * its sub-block. Also turns the preset name between its fixed UTF-8 field and text.
 */
#include "modelsVelkor/effect/EffectModelVelkor.h"

#include "utilsVelkor/HexUtils16.h"
#include "utilsVelkor/LogUtils16.h"

int EffectModelVelkor::getSwitchByType(int type) const
{
    const int *s = _switchOf(*this, type);
    // A type with no switch reads as off rather than failing.
    return s ? *s : 0;
}

void EffectModelVelkor::setSwitchByType(int type, int value)
{
    int *s = _switchOf(*this, type);
    if (!s) {
        LogUtils16::e(QStringLiteral("EffectModelVelkor: no effect type %1").arg(type));
        return;
    }
    *s = value;
    // Only a non-zero value clears the partner, so switching chorus off leaves the flanger as it
    // was.
    if (value != 0 && type == Chorus)
        mEdge.mSwitch = 0;
    else if (value != 0 && type == Flanger)
        mChorus.mSwitch = 0;
}

QString EffectModelVelkor::getLibNameStr() const
{
    return HexUtils16::utf82StringOrEmpty(mLibName);
}

void EffectModelVelkor::setLibName(const QString &name)
{
    mLibName = HexUtils16::string2FixedField(name, LIB_NAME_LENGTH);
}
