#include "routes16/home/ch_edit/edit_fx_set/distortion/DistortionLogic.h"

#include "velkorManger/DataMangerVelkor.h"

namespace {

using C = EffectColumnVelkor;

auto field(int DistortionModelVelkor::*m)
{
    return [m](int bus) -> int & { return velkorDataManger().mEffectList[std::size_t(bus)].mDistortion.*m; };
}

std::vector<EffectColumnVelkor> columns()
{
    using L = EffectPageLogicVelkor;
    return {
        C::slider(QStringLiteral("effBiasStr"), field(&DistortionModelVelkor::mBias), 20,
                  L::scaledText(10, 10, 1, QStringLiteral("dB"))),
        C::slider(QStringLiteral("effOutBrightStr"), field(&DistortionModelVelkor::mOutBright), 99, L::plainText()),
        C::slider(QStringLiteral("effVolumeStr"), field(&DistortionModelVelkor::mVolume), 99, L::plainText()),
        C::slider(QStringLiteral("effInBrightStr"), field(&DistortionModelVelkor::mInBright), 99,
                  L::plainText(QStringLiteral("Hz"))),
        C::slider(QStringLiteral("effDriveStr"), field(&DistortionModelVelkor::mDrive), 99, L::plainText()),
        C::list(QStringLiteral("effTypeStr"), field(&DistortionModelVelkor::mType),
                {QStringLiteral("linearDefaultStr"), QStringLiteral("gentleOverdriveStr"), QStringLiteral("overdriveStr"),
                 QStringLiteral("lightDistortionStr"), QStringLiteral("mediumDistortionStr"),
                 QStringLiteral("distortionStr"), QStringLiteral("fuzzStr"), QStringLiteral("fuzz2Str"),
                 QStringLiteral("inSmoothTubeStr"), QStringLiteral("inTubeStr"), QStringLiteral("inRectifierStr"),
                 QStringLiteral("inAsymmentricalGainStr")}),
    };
}

} // namespace

DistortionLogic::DistortionLogic() : EffectPageLogicVelkor(columns(), {}) {}
