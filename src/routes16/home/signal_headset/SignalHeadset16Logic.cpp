/*
 * Reads and writes the oscillator and headphone settings directly in the data manager's shared
 * models. Each getter decodes the bytes of one module. Each change encodes new bytes, stores them
 * with true as the last argument, and redraws one panel through update with that panel's region
 * name. Bus events of the connection, system and generator types redraw both panels, while level
 * events redraw only the headphone panel. onClose removes both subscriptions and empties them, so
 * calling it again from the destructor finds nothing left to remove.
 */
#include "routes16/home/signal_headset/SignalHeadset16Logic.h"

#include "commonVelkor/PopupCloseVelkor.h"
#include "modelsVelkor/even/TcpStateEvent.h"
#include "utilsVelkor/FaderStepVelkor.h"
#include "utilsVelkor/HexUtils16.h"
#include "utilsVelkor/LogUtils16.h"
#include "utilsVelkor/SliderStepVelkor.h"
#include "velkorManger/DataMangerVelkor.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace {
SignalGeneratorModelVelkor &signalModel() { return velkorDataManger().mSignalGeneratorModel; }

int signalByte(int module)
{
    const QByteArray bytes = signalModel().getSystemDataByModule(module);
    // A module with no data reads as 0, so a missing switch reads as off and a missing level reads
    // as its lowest step.
    return bytes.isEmpty() ? 0 : quint8(bytes.at(0));
}

QByteArray oneByte(int value) { return QByteArray(1, char(value)); }
} // namespace

QString SignalHeadset16Logic::distributionTitle(int index)
{
    // Nine labels in the order of the destination bits; any index outside 0..8 gives an empty
    // string.
    static const char *const kTitles[SignalGeneratorModelVelkor::kDestinationCount] = {
        "AUX1", "AUX2", "AUX3", "AUX4", "AUX5", "AUX6", "MAIN", "MTRX 1", "MTRX 2"};
    if (index < 0 || index >= SignalGeneratorModelVelkor::kDestinationCount)
        return {};
    return QString::fromLatin1(kTitles[index]);
}

SignalHeadset16Logic::SignalHeadset16Logic() = default;

// The bus callbacks capture this, so they are removed before the controller goes away.
SignalHeadset16Logic::~SignalHeadset16Logic() { onClose(); }

void SignalHeadset16Logic::onReady()
{
    auto &bus = eventBusVelkor();
    // Only these exact classes redraw both panels; meter frames are handled apart so that they
    // never rebuild the oscillator panel.
    mAllSub = bus.onEventBus(this, [this](const BusEvent &e) {
        const std::type_info &type = typeid(e);
        if (type == typeid(TcpStateEvent) || type == typeid(SystemModelVelkor)
            || type == typeid(SignalGeneratorModelVelkor))
            update({updateSignal, updateHeadset});
    });
    // Meter frames arrive far more often than settings, so they only redraw the headphone panel.
    mLevelSub = bus.onEventBus<LevelModelVelkor>(this, [this](const LevelModelVelkor &) { update({updateHeadset}); });
}

void SignalHeadset16Logic::onSceneData() { update({updateSignal, updateHeadset}); }

void SignalHeadset16Logic::onClose()
{
    // Each subscription is removed only if present and then emptied, so a repeated call does
    // nothing.
    for (auto *sub : {&mAllSub, &mLevelSub}) {
        if (*sub)
            eventBusVelkor().remove(**sub);
        sub->reset();
    }
}

void SignalHeadset16Logic::clickCloseBt() { PopupCloseVelkor::clickCloseBt(); }

// --- Oscillator ---

bool SignalHeadset16Logic::getSwitchStata() const { return signalByte(SignalGeneratorModelVelkor::On) == 1; }

void SignalHeadset16Logic::clickSwitch()
{
    // This writes the opposite of what is read: a stored 1 becomes 0, and any other value becomes
    // 1.
    signalModel().setSystemDataByModule(SignalGeneratorModelVelkor::On, oneByte(getSwitchStata() ? 0 : 1), true);
    update({updateSignal});
}

bool SignalHeadset16Logic::getNoiseStateByType(int type) const
{
    return signalByte(SignalGeneratorModelVelkor::Signal) == type;
}

void SignalHeadset16Logic::clickNoise(int type)
{
    // Only types 0..2 are accepted; any other value, such as 3, is logged and nothing is sent.
    if (type < kWhiteNoise || type > kPinkNoise) {
        LogUtils16::w(QStringLiteral("oscillator: no signal type %1").arg(type));
        return;
    }
    // Sent also when the type is already chosen: the mixer may disagree with what is shown.
    signalModel().setSystemDataByModule(SignalGeneratorModelVelkor::Signal, oneByte(type), true);
    update({updateSignal});
}

double SignalHeadset16Logic::getSignalVolumePro() const
{
    // Level byte 36 gives a position of 36/72 = 0.5.
    return signalByte(SignalGeneratorModelVelkor::Level) / double(kLevelSteps);
}

void SignalHeadset16Logic::changeSignalVolumePro(double x)
{
    // When finiteValueOf gives no value, nothing is stored, sent or redrawn.
    const auto level = SliderStepVelkor::finiteValueOf(x, kLevelSteps);
    if (!level)
        return;
    signalModel().setSystemDataByModule(SignalGeneratorModelVelkor::Level, oneByte(*level), true);
    update({updateSignal});
}

QString SignalHeadset16Logic::getSignalVolumeStr() const
{
    // Example: level 72 shows "0dB" and level 0 shows "-72dB".
    return QString::number(signalByte(SignalGeneratorModelVelkor::Level) - kLevelSteps) + QStringLiteral("dB");
}

int SignalHeadset16Logic::_frequency() const
{
    return int(HexUtils16::listInt2Num(signalModel().getSystemDataByModule(SignalGeneratorModelVelkor::Frequency)));
}

// 20 Hz maps to 0 and 20000 Hz to 1; 1000 Hz maps to 980/19980 ≈ 0.049.
double SignalHeadset16Logic::getFrePro() const { return (_frequency() - kFrequencyMin) / double(kFrequencySpan); }

void SignalHeadset16Logic::changeSBFrePro(double x)
{
    const auto steps = SliderStepVelkor::finiteValueOf(x, kFrequencySpan);
    if (!steps)
        return;
    // The frequency is stored low byte first. For example, 1000 is 0x03E8, which becomes the bytes
    // E8 then 03. Frequencies up to 20000 fit in the two bytes.
    const int f = *steps + kFrequencyMin;
    QByteArray bytes;
    bytes.append(char(f & 0xFF));
    bytes.append(char((f >> 8) & 0xFF));
    signalModel().setSystemDataByModule(SignalGeneratorModelVelkor::Frequency, bytes, true);
    update({updateSignal});
}

QString SignalHeadset16Logic::getFreProStr() const { return QString::number(_frequency()) + QStringLiteral("Hz"); }

bool SignalHeadset16Logic::getDistributionState(int index) const { return signalModel().isDistributionOn(index); }

void SignalHeadset16Logic::clickDistribution(int index)
{
    if (index < 0 || index >= SignalGeneratorModelVelkor::kDestinationCount)
        return;
    // The index is checked against the nine destinations before the model is touched.
    signalModel().setDistributionByIndex(index);
    update({updateSignal});
}

// --- Headphones ---

int SignalHeadset16Logic::_systemByte(int module)
{
    const QByteArray bytes = velkorDataManger().mSystemModel.getSystemDataByModule(module);
    // The system model follows the same rule as signalByte: empty data reads as 0.
    return bytes.isEmpty() ? 0 : quint8(bytes.at(0));
}

void SignalHeadset16Logic::_toggleSystem(int module)
{
    velkorDataManger().mSystemModel.setSystemDataByModule(module, oneByte(_systemByte(module) == 1 ? 0 : 1), true);
    update({updateHeadset});
}

bool SignalHeadset16Logic::getHeadsetPusherState() const
{
    return _systemByte(SystemModelVelkor::HeadphoneMonitor) == 1;
}

void SignalHeadset16Logic::clickHeadsetPusher() { _toggleSystem(SystemModelVelkor::HeadphoneMonitor); }

bool SignalHeadset16Logic::getHeadsetMuteState() const { return _systemByte(SystemModelVelkor::HeadphoneMute) == 1; }

void SignalHeadset16Logic::clickHeadsetMute() { _toggleSystem(SystemModelVelkor::HeadphoneMute); }

double SignalHeadset16Logic::getHeadsetVolumePro() const
{
    return FaderStepVelkor::positionOf(_systemByte(SystemModelVelkor::HeadphoneLevel));
}

void SignalHeadset16Logic::changeHeadsetSeekBarPro(double x)
{
    const auto level = FaderStepVelkor::stepOf(x);
    if (!level)
        return;
    auto &data = velkorDataManger();
    // The MONITOR strip shows the same level; only the system module goes to the mixer.
    data.setChGainValue(kMonitorCh, *level);
    data.mSystemModel.setSystemDataByModule(SystemModelVelkor::HeadphoneLevel, oneByte(*level), true);
    update({updateHeadset});
}

QString SignalHeadset16Logic::getHeadsetVolumeStr() const
{
    return QString::number(FaderStepVelkor::dbOf(_systemByte(SystemModelVelkor::HeadphoneLevel))) + QStringLiteral("dB");
}

bool SignalHeadset16Logic::getClearSoloState() const
{
    const auto &solos = velkorDataManger().mSoloList;
    // Only a flag equal to 1 counts as soloed, the same test that clickClearAllSolo uses when
    // clearing.
    return std::any_of(solos.begin(), solos.end(), [](int v) { return v == 1; });
}

void SignalHeadset16Logic::clickClearAllSolo()
{
    // With no solo set, neither the list nor the mixer is touched.
    if (!getClearSoloState())
        return;
    auto &data = velkorDataManger();
    // Only flags that read as soloed are cleared; anything else stays as the mixer sent it.
    for (int &v : data.mSoloList)
        if (v == 1)
            v = 0;
    // The flags are cleared locally first; then this single frame with fixed arguments is sent.
    data.mMessagePack.sendSceneData(0, 1, 255);
    update({updateHeadset});
}

double SignalHeadset16Logic::getSoloLevelPro(bool left) const
{
    // The left meter reads channel 34 and the right meter reads channel 35.
    return velkorDataManger().getChLevelByChId(left ? kMonitorCh : kMonitorCh + 1);
}
