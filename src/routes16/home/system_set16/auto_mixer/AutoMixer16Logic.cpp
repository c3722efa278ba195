/*
 * Reads and edits the automatic mixer block held in the shared data manager and sends module 25
 * after each edit. Every setter writes the block first, then _send sends it and redraws the
 * top-bar region; meter redraws come only from level events on the bus. Slider positions map to
 * milliseconds and weights through SliderStepVelkor, and a channel index outside 0..15 reads as
 * off or zero and is refused with a log on write.
 */
#include "routes16/home/system_set16/auto_mixer/AutoMixer16Logic.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "dialogsVelkor/InfoOkVelkorDialogPage.h"
#include "modelsVelkor/LevelModelVelkor.h"
#include "utilsVelkor/LogUtils16.h"
#include "utilsVelkor/SliderStepVelkor.h"
#include "velkorManger/DataMangerVelkor.h"

#include <algorithm>
#include <cmath>

namespace {

AutoMixerModelVelkor &block() { return velkorDataManger().mAutoMixerModel; }

// A byte holding 1 becomes 0; any other value becomes 1.
int toggled(int value) { return value == 1 ? 0 : 1; }

} // namespace

void AutoMixer16Logic::onBusEvent(const BusEvent &e)
{
    // Only level frames redraw the meters; other bus events are ignored here.
    if (dynamic_cast<const LevelModelVelkor *>(&e))
        update({updateLevel});
}

void AutoMixer16Logic::clickSelect(int half)
{
    // Any value but 1 selects the first half.
    mSelectIndex = half == 1 ? 1 : 0;
    update({updateTopBar});
}

int AutoMixer16Logic::chIndexOfColumn(int column) const
{
    // Column 3 with the second half selected is 1 * 8 + 3 = 11, shown as IN12.
    return mSelectIndex * kChPerHalf + column;
}

bool AutoMixer16Logic::getAutoMixerSwitchState() const { return block().mOn == 1; }

void AutoMixer16Logic::clickAutoMixerSwitch()
{
    block().mOn = toggled(block().mOn);
    _send();
}

int AutoMixer16Logic::timeFromPro(double p)
{
    return SliderStepVelkor::valueOf(p, kTimeSpan, kMinTime);
}

double AutoMixer16Logic::proFromTime(int ms)
{
    return SliderStepVelkor::positionOf(ms, kTimeSpan, kMinTime);
}

int AutoMixer16Logic::weightFromPro(double x)
{
    return SliderStepVelkor::valueOf(x, kMaxWeight);
}

double AutoMixer16Logic::attenuationPro(int levelByte)
{
    // The low byte is read as signed: 0xF6 is -10, giving (-10 + 40) / 40 = 0.75; -40 or lower
    // reads 0, and 0 or higher reads 1.
    const int s = qint8(quint8(levelByte & 0xFF));
    return std::clamp(s + 40, 0, 40) / 40.0;
}

double AutoMixer16Logic::getStartPro() const { return proFromTime(block().mAttack); }
double AutoMixer16Logic::getReleasePro() const { return proFromTime(block().mRelease); }
QString AutoMixer16Logic::getStartStr() const { return QString::number(block().mAttack) + QStringLiteral("ms"); }
QString AutoMixer16Logic::getReleaseString() const { return QString::number(block().mRelease) + QStringLiteral("ms"); }

void AutoMixer16Logic::setStartPro(double p)
{
    block().mAttack = timeFromPro(p);
    _send();
}

void AutoMixer16Logic::setReleasePro(double p)
{
    block().mRelease = timeFromPro(p);
    _send();
}

bool AutoMixer16Logic::getChSwitchByIndex(int i) const
{
    return _validCh(i) && block().mEnableList[std::size_t(i)] == 1;
}

void AutoMixer16Logic::clickChSwitchBt(int i)
{
    if (!_validCh(i)) {
        LogUtils16::e(QStringLiteral("automatic mixer: no channel %1").arg(i));
        return;
    }
    int &entry = block().mEnableList[std::size_t(i)];
    entry = toggled(entry);
    _send();
}

int AutoMixer16Logic::getChGain(int i) const
{
    return _validCh(i) ? block().mWeightList[std::size_t(i)] : 0;
}

double AutoMixer16Logic::getChGainPro(int i) const
{
    // With kMaxWeight 10, a weight of 7 gives 0.7.
    return std::clamp(getChGain(i) / double(kMaxWeight), 0.0, 1.0);
}

void AutoMixer16Logic::setChGainValue(int i, double x)
{
    if (!_validCh(i)) {
        LogUtils16::e(QStringLiteral("automatic mixer: no channel %1").arg(i));
        return;
    }
    block().mWeightList[std::size_t(i)] = weightFromPro(x);
    _send();
}

double AutoMixer16Logic::getTopLevelProgress(int i) const
{
    if (!_validCh(i))
        return 0.0;
    return attenuationPro(velkorDataManger().mLevelModel.mAutoMixerLevelList[std::size_t(i)]);
}

double AutoMixer16Logic::getBottomLevelProgress(int i) const
{
    if (!_validCh(i))
        return 0.0;
    // The bottom meter reads the data manager's level for id 16 + i, so channel 0 reads id 16.
    return std::clamp(velkorDataManger().getChAutoMixerLevelByChId(kChCount + i), 0.0, 1.0);
}

CanCelOkVelkorDialogPage *AutoMixer16Logic::clickResetBt(QWidget *context)
{
    // The reset runs only from the dialog's OK callback, which captures this controller.
    return confirm(context, QStringLiteral("resetInfoStr"), [this] { resetAutoMixer(); });
}

void AutoMixer16Logic::resetAutoMixer()
{
    block().resetData();
    _send();
}

InfoOkVelkorDialogPage *AutoMixer16Logic::clickHelpBt(QWidget *context)
{
    auto *dialog = new InfoOkVelkorDialogPage(trVelkor(QStringLiteral("mixerHelpnfoStr")), [] {},
                                              trVelkor(QStringLiteral("a_m_instructionsStr")), context);
    dialog->open();
    return dialog;
}

void AutoMixer16Logic::_send()
{
    // The block is already written when this sends it; the top-bar redraw then sets switch, boxes
    // and sliders from the stored values.
    velkorDataManger().mMessagePack.sendSceneData(0, kModule);
    update({updateTopBar});
}
