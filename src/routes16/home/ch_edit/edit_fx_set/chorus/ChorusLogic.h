#pragma once

#include "routes16/home/ch_edit/edit_fx_set/EffectPageLogicVelkor.h"

class ChorusModelVelkor;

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

    // The columns of a chorus-shaped block (the flanger shares them), with the Delay unit and
    // the title of the waveform column.
    static std::vector<EffectColumnVelkor> columnsOf(std::function<ChorusModelVelkor &(int bus)> block,
                                                     const QString &delayUnit, const QString &typeTitleKey);
};
