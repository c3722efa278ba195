/*
 * Names each drag mode as text: the enum's name and the value's name joined by a dot.
 */
#include "widgets/oscilloscopeVelkor/StaticTypeVlk.h"

QString toString(StaticTypeVlk type)
{
    switch (type) {
    case StaticTypeVlk::NONE:
        return QStringLiteral("StaticTypeVlk.NONE");
    case StaticTypeVlk::EQ_ALL_CHANGE:
        return QStringLiteral("StaticTypeVlk.EQ_ALL_CHANGE");
    case StaticTypeVlk::EQ_GAIN_CHANGE:
        return QStringLiteral("StaticTypeVlk.EQ_GAIN_CHANGE");
    case StaticTypeVlk::EQ_FRE_CHANGE:
        return QStringLiteral("StaticTypeVlk.EQ_FRE_CHANGE");
    case StaticTypeVlk::EQ_LPF_HPF:
        return QStringLiteral("StaticTypeVlk.EQ_LPF_HPF");
    }
    // A value outside the enumerators falls through the switch and gives an empty string.
    return {};
}
