/*
 * Preference page logic. It reads and writes the data manager's system model block, and each
 * setting has its own module number. Getters read the current value. Click handlers check the
 * index, write the value (one byte through sendByte, or two bytes for the baud rate), then call
 * update with a region id. The panel lock first takes a code from a dialog and waits for
 * PanelMasterCodeVelkor to accept it before writing. Any SystemModelVelkor bus event redraws every
 * region.
 */
#include "routes16/home/system_set16/preference/PreferenceLogic.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "dialogsVelkor/InputTextVelkorDialogPage.h"
#include "modelsVelkor/SystemModelVelkor.h"
#include "platformVelkor/OverlayLogicVelkor.h"
#include "routes16/home/PanelMasterCodeVelkor.h"
#include "utilsVelkor/HexUtils16.h"
#include "utilsVelkor/LogUtils16.h"
#include "utilsVelkor/SliderStepVelkor.h"
#include "velkorManger/DataMangerVelkor.h"

#include <QPointer>
#include <cmath>

namespace {
SystemModelVelkor &systemBlock() { return velkorDataManger().mSystemModel; }

void sendByte(int module, int value)
{
    // Only the low 8 bits are kept; for example, 300 is written as 44.
    systemBlock().setSystemDataByModule(module, QByteArray(1, char(quint8(value))), true);
}
} // namespace

QStringList PreferenceLogic::mEnergyTitles()
{
    const QString sec = trVelkor(QStringLiteral("timeSecStr"));
    const QString min = trVelkor(QStringLiteral("timeMinStr"));
    // Title index i is the value stored in the power-save module, so 0 is never and 5 is 15
    // minutes.
    return {trVelkor(QStringLiteral("neverStr")), QStringLiteral("30") + sec, QStringLiteral("2") + min,
            QStringLiteral("5") + min, QStringLiteral("10") + min, QStringLiteral("15") + min};
}

QStringList PreferenceLogic::mSceneSetTitles()
{
    return {QStringLiteral("48V"), trVelkor(QStringLiteral("inputPAGainStr")), trVelkor(QStringLiteral("dGainStr")),
            trVelkor(QStringLiteral("outPPPrStr"))};
}

bool PreferenceLogic::getBaudTypeState(int i) const
{
    // A negative index is never selected; any other index is compared with the stored number.
    return i >= 0 && quint32(i) == systemBlock().getNumber(kBaudModule);
}

void PreferenceLogic::clickBaudType(int i)
{
    if (i < 0 || i >= int(mBaudRateList.size()))
        return;
    // The index is written as a two-byte value.
    systemBlock().setSystemDataByModule(kBaudModule, HexUtils16::numTo2ListInt(qint64(i), 2), true);
    update({updateEnergy});
}

// A brightness the mixer sent above 100 reads 100, on the text as on the slider.
double PreferenceLogic::getLampPro() const
{
    return SliderStepVelkor::positionOf(systemBlock().getValue(kBrightnessModule), kBrightnessSpan);
}

QString PreferenceLogic::getLampProStr() const
{
    return QString::number(SliderStepVelkor::shownValue(systemBlock().getValue(kBrightnessModule), kBrightnessSpan));
}

void PreferenceLogic::setLampProgress(double value)
{
    // NaN or infinite positions are logged and dropped, and nothing is sent.
    if (std::isfinite(value))
        _setLamp(SliderStepVelkor::valueOf(value, kBrightnessSpan));
    else
        LogUtils16::w(QStringLiteral("preference: brightness %1 ignored").arg(value));
}

void PreferenceLogic::finishLampProgress(double value)
{
    // releasedValue also gets the stored brightness to work out the value on release.
    if (std::isfinite(value))
        _setLamp(SliderStepVelkor::releasedValue(value, systemBlock().getValue(kBrightnessModule), kBrightnessSpan));
    else
        LogUtils16::w(QStringLiteral("preference: brightness %1 ignored").arg(value));
}

void PreferenceLogic::_setLamp(int brightness)
{
    sendByte(kBrightnessModule, brightness);
    update({updateBrightnessText});
}

bool PreferenceLogic::getEnergyTypeState(int i) const { return systemBlock().getValue(kPowerSaveModule) == i; }

void PreferenceLogic::clickEnergyType(int i)
{
    // Six choices, one per energy title.
    if (i < 0 || i >= 6)
        return;
    sendByte(kPowerSaveModule, i);
    update({updateEnergy});
}

bool PreferenceLogic::getSceneSetState(int i) const
{
    // Each scene option has its own module, kSceneSetModule + i, and is on only when it holds 1.
    return i >= 0 && i < kSceneSetCount && systemBlock().getValue(kSceneSetModule + i) == 1;
}

void PreferenceLogic::clickSceneSet(int i)
{
    if (i < 0 || i >= kSceneSetCount)
        return;
    sendByte(kSceneSetModule + i, getSceneSetState(i) ? 0 : 1);
    update({updateSceneSet});
}

void PreferenceLogic::clickPanelType(QWidget *context, int type)
{
    if (type != 1 && type != 2)
        return;
    // The dialog can outlive this logic, so its callback goes on only while the QPointer is set
    // and the logic is not closed.
    QPointer<PreferenceLogic> self(this);
    InputTextVelkorDialogPage::Options options;
    options.mEnableMixLength = false;
    // The entry is capped at kLockCodeLength characters and hidden as it is typed.
    options.mMaxLength = kLockCodeLength;
    options.mObscureText = true;
    auto *dialog = new InputTextVelkorDialogPage(
        [self, type](const QString &code) {
            if (self && !self->isClosed())
                self->acceptPanelCode(code, type);
        },
        trVelkor(QStringLiteral("pleaseEnterPassStr")), options, context);
    dialog->open();
}

void PreferenceLogic::acceptPanelCode(const QString &code, int type)
{
    if (type != 1 && type != 2)
        return;
    // The mixer's stored lock code, turned into text with HexUtils16 for the check.
    const QString mixerCode = HexUtils16::utf82StringOrEmpty(systemBlock().getSystemDataByModule(kLockCodeModule));
    // The answer comes in a callback, which checks isClosed because it may arrive after the page
    // has closed.
    PanelMasterCodeVelkor::checkUnlock(code, mixerCode, this, [this, type](bool accepted) {
        if (isClosed())
            return;
        if (!accepted) {
            // A wrong code shows a toast at the top and writes nothing.
            OverlayLogicVelkor::instance().showToast(trVelkor(QStringLiteral("passwordErrorStr")),
                                                     OverlayLogicVelkor::kToastMs, OverlayLogicVelkor::Position::Top);
            return;
        }
        // The panel lock module stores the requested type, 1 or 2.
        sendByte(kPanelLockModule, type);
        update({updatePanelLock});
    });
}

QString PreferenceLogic::getAppVersion() const
{
    return trVelkor(QStringLiteral("versionStr")) + QLatin1Char(':') + kAppVersion;
}

void PreferenceLogic::onBusEvent(const BusEvent &event)
{
    // Only system model events redraw; other bus events are ignored.
    if (dynamic_cast<const SystemModelVelkor *>(&event))
        update({updateLanguage, updateBrightness, updateBrightnessText, updateEnergy, updatePanelLock, updateSceneSet});
}
