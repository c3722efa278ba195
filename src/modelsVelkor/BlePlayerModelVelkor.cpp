/*
 * Holds the Bluetooth player block as five modules of 1, 1, 1, 1 and 24 bytes. It parses whole
 * blocks, stores single modules, and sends one on request.
 */
#include "modelsVelkor/BlePlayerModelVelkor.h"

#include "utilsVelkor/LogUtils16.h"
#include "velkorManger/DataMangerVelkor.h"

namespace {
constexpr const char *kWhat = "BlePlayerModelVelkor";
}

BlePlayerModelVelkor::BlePlayerModelVelkor() : ModuleBlockVelkor({1, 1, 1, 1, 24}) {}

void BlePlayerModelVelkor::refreshAllData(const QByteArray &bytes)
{
    parseModules(bytes, kModuleCount, kWhat);
    // Logs the fixed block length, not the length received.
    LogUtils16::console(QStringLiteral("蓝牙数据刷新：%1").arg(kLength));
}

void BlePlayerModelVelkor::setSystemDataByModule(int module, const QByteArray &bytes, bool isSend)
{
    if (bytes.isEmpty())
        return;
    storeModule(module, bytes, kWhat);
    // The sent bytes are read back from the store after storeModule, not taken from the caller's
    // list.
    if (isSend)
        velkorDataManger().mMessagePack.sendBlePlayData(module, getSystemDataByModule(module));
}
