/*
 * Holds the signal generator's five modules, 1, 1, 1, 2 and 2 bytes wide (7 in all), through
 * ModuleBlockVelkor, and writes changed modules to the mixer. The distribution module is a
 * two-byte bitmask of the nine destinations, read and toggled bit by bit.
 */
#include "modelsVelkor/SignalGeneratorModelVelkor.h"

#include "utilsVelkor/LogUtils16.h"
#include "velkorManger/DataMangerVelkor.h"

namespace {
constexpr const char *kWhat = "SignalGeneratorModelVelkor";
}

// Module widths in module order: on, signal and level one byte each; frequency and distribution
// two bytes each.
SignalGeneratorModelVelkor::SignalGeneratorModelVelkor() : ModuleBlockVelkor({1, 1, 1, 2, 2}) {}

void SignalGeneratorModelVelkor::refreshAllData(const QByteArray &bytes)
{
    parseModules(bytes, kModuleCount, kWhat);
    LogUtils16::console(QStringLiteral("信号发生器数据刷新：%1").arg(kLength));
}

void SignalGeneratorModelVelkor::setSystemDataByModule(int module, const QByteArray &bytes, bool isSend)
{
    if (bytes.isEmpty())
        return;
    storeModule(module, bytes, kWhat);
    if (isSend)
        velkorDataManger().mMessagePack.sendSignaGeneratorData(module, getSystemDataByModule(module));
}

bool SignalGeneratorModelVelkor::isDistributionOn(int index) const
{
    if (index < 0 || index >= kDestinationCount)
        return false;
    // Destination 7 is bit 7 of byte 0 and destination 8 is bit 0 of byte 1.
    return (quint8(moduleBytes(Distribution).at(index / 8)) >> (index % 8)) & 1;
}

void SignalGeneratorModelVelkor::setDistributionByIndex(int index)
{
    if (index < 0 || index >= kDestinationCount) {
        LogUtils16::w(QStringLiteral("signal generator: no destination %1").arg(index));
        return;
    }
    QByteArray bits = moduleBytes(Distribution);
    // XOR flips a single bit: a byte of 0x05 with index 2 becomes 0x01, and calling it again
    // restores 0x05.
    bits[index / 8] = char(quint8(bits.at(index / 8)) ^ (1u << (index % 8)));
    // Stored before sending, so the block and the mixer hold the same two bytes.
    storeModule(Distribution, bits, kWhat);
    velkorDataManger().mMessagePack.sendSignaGeneratorData(Distribution, bits);
}
