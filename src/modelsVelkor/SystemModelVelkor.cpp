#include "modelsVelkor/SystemModelVelkor.h"

#include "utilsVelkor/LogUtils16.h"
#include "velkorManger/DataMangerVelkor.h"

#include <QStringList>

namespace {
// Width of each module, in module order: 0 .. 34 one byte each, then the rest.
std::vector<int> systemWidths()
{
    std::vector<int> w(35, 1);
    w.insert(w.end(), {
                          4,  // 35 held only
                          36, // 36 APP version
                          36, // 37 Fader version
                          36, // 38 DSP version
                          36, // 39 Effects version
                          4,  // 40 panel lock code
                          1,  // 41 hide the scene date
                          2,  // 42 baud-rate index
                          1,  // 43 copy option "Channel Source"
                          1,  // 44 sound-card mode (conference model)
                      });
    return w;
}

constexpr int kCommonModules = 44; // modules 0 .. 43: both models
constexpr const char *kWhat = "SystemModelVelkor";
} // namespace

SystemModelVelkor::SystemModelVelkor() : ModuleBlockVelkor(systemWidths())
{
    storeModule(29, QByteArray(1, '\1'), kWhat);
}

void SystemModelVelkor::refreshAllData(const QByteArray &bytes, bool isMeet)
{
    const int count = isMeet ? kCommonModules + 1 : kCommonModules;
    parseModules(bytes, count, kWhat);
    LogUtils16::console(QStringLiteral("系统数据刷新：%1:::%2").arg(blockLength(count)).arg(getText(VersionApp)));
}

QByteArray SystemModelVelkor::getAllData(bool isMeet) const
{
    return serialiseModules(isMeet ? kCommonModules + 1 : kCommonModules);
}

void SystemModelVelkor::setSystemDataByModule(int module, const QByteArray &bytes, bool isSend)
{
    if (bytes.isEmpty())
        return;
    // A module the block does not have stores nothing, yet its write still goes out (empty).
    storeModule(module, bytes, kWhat);
    // The mixer state's own settings drive its channel mutes; a copy (an event, a test block)
    // never touches them.
    DataMangerVelkor &state = velkorDataManger();
    if (module >= MuteGroup1 && module < MuteGroup1 + 6 && this == &state.mSystemModel)
        state.setChMuteByMuteGroupSwitch(module - MuteGroup1, getValue(module) == 1);
    if (isSend)
        state.mMessagePack.sendVlkSystemData(module, getSystemDataByModule(module));
}

void SystemModelVelkor::refreshAllData(const QByteArray &bytes)
{
    refreshAllData(bytes, velkorDataManger().getDeviceIsMeet());
}

QByteArray SystemModelVelkor::getAllData() const
{
    return getAllData(velkorDataManger().getDeviceIsMeet());
}

bool SystemModelVelkor::getHaveEqLib() const
{
    QString version = getText(VersionApp);
    version.remove(QLatin1Char('V'));
    const QStringList parts = version.split(QLatin1Char('.'));
    if (parts.size() < 2)
        return false;
    bool ok = false;
    const int minor = parts.at(1).toInt(&ok);
    return ok && minor >= 1;
}
