#pragma once

#include "routes16/home/system_set16/SetPageLogicVelkor.h"

#include <QStringList>
#include <array>

// Controller of the preference page: the mixer's own preferences in its system block (baud rate,
// brightness, power save, scene-modify switches, panel lock). Every choice is written into the
// block and sent as that one module at once.
class PreferenceLogic : public SetPageLogicVelkor
{
    Q_OBJECT
public:
    static constexpr int kBaudModule = 42;
    static constexpr int kBrightnessModule = 27;
    static constexpr int kBrightnessSpan = 100;
    static constexpr int kPowerSaveModule = 28;
    static constexpr int kSceneSetModule = 23; // .. 26
    static constexpr int kPanelLockModule = 30;
    static constexpr int kLockCodeModule = 40;
    static constexpr int kSceneSetCount = 4;
    static constexpr int kLockCodeLength = 4;
    // The project's version in the top-level CMakeLists.txt, the one place it is written.
    static inline const QString kAppVersion = QStringLiteral(VELKOR_APP_VERSION);

    static inline const QString updateLanguage = QStringLiteral("updateLanguage");
    static inline const QString updateBrightness = QStringLiteral("updateBrightness");
    static inline const QString updateBrightnessText = QStringLiteral("updateBrightnessText");
    static inline const QString updateEnergy = QStringLiteral("updateEnergy");
    static inline const QString updatePanelLock = QStringLiteral("updatePanelLock");
    static inline const QString updateSceneSet = QStringLiteral("updateSceneSet");

    // The position in the list is the value stored in the baud module.
    static constexpr std::array<int, 5> mBaudRateList{9600, 19200, 38400, 57600, 115200};
    static QStringList mEnergyTitles();
    static QStringList mSceneSetTitles();

    bool getBaudTypeState(int i) const;
    void clickBaudType(int i);

    double getLampPro() const;
    QString getLampProStr() const;
    // A slider value 0..1 to a brightness 0..100 (a value pressed and released without moving
    // keeps its number); anything outside 0..1 is clamped, a value that is no number ignored.
    void setLampProgress(double value);
    // The slider's release: where the stored brightness is shown it stays, also one above 100.
    void finishLampProgress(double value);

    bool getEnergyTypeState(int i) const;
    void clickEnergyType(int i);

    bool getSceneSetState(int i) const;
    void clickSceneSet(int i);

    // Asks for the code (masked) and sets lock type 1 or 2 when it is right.
    void clickPanelType(QWidget *context, int type);
    // The prompt's answer: the mixer's own code or the application's master code sets the lock
    // and sends it; anything else shows "Password error" at the top. The master code's answer
    // comes later, from a worker thread.
    void acceptPanelCode(const QString &code, int type);

    QString getAppVersion() const;

protected:
    void onBusEvent(const BusEvent &event) override;

private:
    void _setLamp(int brightness);
};
