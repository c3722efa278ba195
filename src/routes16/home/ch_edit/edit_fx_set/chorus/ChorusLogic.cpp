#include "routes16/home/ch_edit/edit_fx_set/chorus/ChorusLogic.h"

#include "velkorManger/DataMangerVelkor.h"

ChorusLogic::ChorusLogic()
    : EffectPageLogicVelkor(columnsOf([](int bus) -> ChorusModelVelkor & {
                                return velkorDataManger().mEffectList[std::size_t(bus)].mChorus;
                            },
                                      QStringLiteral("ms"), QStringLiteral("effTypeStr")),
                            {.sendOnFinish = false})
{
}

std::vector<EffectColumnVelkor> ChorusLogic::columnsOf(std::function<ChorusModelVelkor &(int)> block,
                                                       const QString &delayUnit, const QString &typeTitleKey)
{
    using C = EffectColumnVelkor;
    const auto f = [block](int ChorusModelVelkor::*m) { return [block, m](int bus) -> int & { return block(bus).*m; }; };
    return {
        C::slider(QStringLiteral("effVolumeStr"), f(&ChorusModelVelkor::mVolume), 99, plainText(QStringLiteral("dB"))),
        C::slider(QStringLiteral("effDelayStr"), f(&ChorusModelVelkor::mDelay), 21, plainText(delayUnit)),
        C::slider(QStringLiteral("effFeedbackStr"), f(&ChorusModelVelkor::mFeedback), 99, plainText()),
        C::slider(QStringLiteral("effRateStr"), f(&ChorusModelVelkor::mRate), 10, plainText(QStringLiteral("Hz"))),
        C::slider(QStringLiteral("effDepthStr"), f(&ChorusModelVelkor::mDepth), 99, plainText()),
        C::list(typeTitleKey, f(&ChorusModelVelkor::mType),
                {QStringLiteral("effTriangleStr"), QStringLiteral("effSineStr")}),
    };
}
