#pragma once

#include "routes16/home/ch_edit/edit_fx_set/EffectPageLogicVelkor.h"

// Controller of the chorus page: Volume, Delay, Feedback, Rate, Depth and the waveform list of
// block bytes 46..51. Only slider movements send; a release sends nothing.
class ChorusLogic : public EffectPageLogicVelkor
{
    Q_OBJECT
public:
    static constexpr int kTypeColumn = 5;

    ChorusLogic();

    bool mTypeShow() const { return mTypeShowList[kTypeColumn]; }
    void clickTypeShowHide() { EffectPageLogicVelkor::clickTypeShowHide(kTypeColumn); }
    void clickSingleType(int value) { EffectPageLogicVelkor::clickSingleType(kTypeColumn, value); }
    QString getTypeStr() const { return EffectPageLogicVelkor::getTypeStr(kTypeColumn); }

    // The columns of a chorus-shaped effect (the flanger shares them), with the Delay unit and
    // the title of the waveform column.
    template <class Sub>
    static std::vector<EffectColumnVelkor> columnsOf(Sub EffectModelVelkor::*sub, const QString &delayUnit,
                                                     const QString &typeTitleKey)
    {
        using C = EffectColumnVelkor;
        using M = ChorusModelVelkor;
        return {
            C::slider(QStringLiteral("effVolumeStr"), field(sub, &M::mVolume), 99, plainText(QStringLiteral("dB"))),
            C::slider(QStringLiteral("effDelayStr"), field(sub, &M::mDelay), 21, plainText(delayUnit)),
            C::slider(QStringLiteral("effFeedbackStr"), field(sub, &M::mFeedback), 99, plainText()),
            C::slider(QStringLiteral("effRateStr"), field(sub, &M::mRate), 10, plainText(QStringLiteral("Hz"))),
            C::slider(QStringLiteral("effDepthStr"), field(sub, &M::mDepth), 99, plainText()),
            C::list(typeTitleKey, field(sub, &M::mType), {QStringLiteral("effTriangleStr"), QStringLiteral("effSineStr")}),
        };
    }
};
