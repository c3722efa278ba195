#pragma once

#include "modelsVelkor/ModuleBlockVelkor.h"

// The Bluetooth player block (data type 2), 28 bytes.
class BlePlayerModelVelkor : public ModuleBlockVelkor
{
public:
    enum Module {
        PlayState = 0,  // 1 playing
        Previous = 1,   // command
        Next = 2,       // command
        Connection = 3, // 1 connected; writing 0 disconnects
        DeviceName = 4, // 24 bytes UTF-8
        WholeBlock = 255,
    };

    static constexpr int kLength = 28;

    BlePlayerModelVelkor();

    // Throws ParseErrorVelkor, changing nothing, when the block is too short.
    void refreshAllData(const QByteArray &bytes);
    QByteArray getAllData() const { return serialiseModules(kModuleCount); }

    // An empty list changes nothing; the name takes exactly 24 bytes (fewer throw
    // ParseErrorVelkor). With isSend the module is written to the mixer (A1/2/module).
    void setSystemDataByModule(int module, const QByteArray &bytes, bool isSend = false);
    QByteArray getSystemDataByModule(int module) const { return moduleBytes(module); }

private:
    static constexpr int kModuleCount = 5;
};
