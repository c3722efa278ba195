#pragma once

#include "modelsVelkor/ModuleBlockVelkor.h"

// The signal generator block (data type 3), 7 bytes.
class SignalGeneratorModelVelkor : public ModuleBlockVelkor
{
public:
    enum Module {
        On = 0,
        Signal = 1,       // 0 white noise, 1 sine wave, 2 pink noise
        Level = 2,        // 0 .. 72, shown as value - 72 dB
        Frequency = 3,    // Hz, 16-bit little endian
        Distribution = 4, // destination bits, see setDistributionByIndex
        WholeBlock = 255,
    };

    static constexpr int kLength = 7;
    // Destinations: 0 .. 5 AUX1 .. AUX6, 6 MAIN, 7 MTRX 1, 8 MTRX 2.
    static constexpr int kDestinationCount = 9;

    SignalGeneratorModelVelkor();

    // Throws ParseErrorVelkor, changing nothing, when the block is too short.
    void refreshAllData(const QByteArray &bytes);
    QByteArray getAllData() const { return serialiseModules(kModuleCount); }

    // An empty list changes nothing; modules 3 and 4 take exactly 2 bytes (fewer throw
    // ParseErrorVelkor). With isSend the module is written to the mixer (A1/3/module).
    void setSystemDataByModule(int module, const QByteArray &bytes, bool isSend = false);
    QByteArray getSystemDataByModule(int module) const { return moduleBytes(module); }

    // Whether destination `index` receives the signal; false outside 0 .. 8.
    bool isDistributionOn(int index) const;
    // Toggles destination `index` and writes module 4 to the mixer; an index outside 0 .. 8
    // changes and sends nothing.
    void setDistributionByIndex(int index);

private:
    static constexpr int kModuleCount = 5;
};
