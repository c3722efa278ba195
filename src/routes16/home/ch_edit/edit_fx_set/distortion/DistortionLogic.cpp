/*
 * Builds the distortion controller's six columns over the bus's distortion block: five sliders,
 * then the type list. The helper f binds each DistortionModelVelkor member to its place under
 * EffectModelVelkor::mDistortion, so each column reads and writes that one field.
 */
#include "routes16/home/ch_edit/edit_fx_set/distortion/DistortionLogic.h"

namespace {

std::vector<EffectColumnVelkor> columns()
{
    using C = EffectColumnVelkor;
    using L = EffectPageLogicVelkor;
    using M = DistortionModelVelkor;
    const auto f = [](int M::*m) { return L::field(&EffectModelVelkor::mDistortion, m); };
    return {
        C::slider(QStringLiteral("effBiasStr"), f(&M::mBias), 20, L::scaledText(10, 10, 1, QStringLiteral("dB"))),
        C::slider(QStringLiteral("effOutBrightStr"), f(&M::mOutBright), 99, L::plainText()),
        C::slider(QStringLiteral("effVolumeStr"), f(&M::mVolume), 99, L::plainText()),
        C::slider(QStringLiteral("effInBrightStr"), f(&M::mInBright), 99, L::plainText(QStringLiteral("Hz"))),
        C::slider(QStringLiteral("effDriveStr"), f(&M::mDrive), 99, L::plainText()),
        C::list(QStringLiteral("effTypeStr"), f(&M::mType),
                {QStringLiteral("linearDefaultStr"), QStringLiteral("gentleOverdriveStr"), QStringLiteral("overdriveStr"),
                 QStringLiteral("lightDistortionStr"), QStringLiteral("mediumDistortionStr"),
                 QStringLiteral("distortionStr"), QStringLiteral("fuzzStr"), QStringLiteral("fuzz2Str"),
                 QStringLiteral("inSmoothTubeStr"), QStringLiteral("inTubeStr"), QStringLiteral("inRectifierStr"),
                 QStringLiteral("inAsymmentricalGainStr")}),
    };
}

} // namespace

DistortionLogic::DistortionLogic() : EffectPageLogicVelkor(columns(), {}) {}
