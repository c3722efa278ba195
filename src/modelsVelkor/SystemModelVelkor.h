#pragma once

#include "modelsVelkor/ModuleBlockVelkor.h"

// The console-wide settings block (data type 5). Module k is field k; fields nobody shows are
// held and written back as received.
class SystemModelVelkor : public ModuleBlockVelkor
{
public:
    enum Module {
        InputMonitor = 8,       // 1 AFL, else PFL
        OutputMonitor = 9,      // 1 AFL, else PFL
        MuteGroup1 = 12,        // .. MuteGroup1 + 5: switch of mute group 1 .. 6, 1 on
        CopyPolarity = 20,
        CopyDGain = 21,
        CopyBalance = 22,
        Scene48V = 23,
        SceneInPatch = 24,
        SceneDGain = 25,
        SceneOutPatch = 26,
        Brightness = 27,        // 0 .. 100
        PowerSave = 28,         // 0 never, 1 30 s, 2 2 min, 3 5 min, 4 10 min, 5 15 min
        PanelLock = 30,         // 0 unlocked, 1 first, 2 second, 255 engineering lock
        CopyAGain = 31,
        HeadphoneMonitor = 32,  // 1 AFL, else PFL
        HeadphoneLevel = 33,    // 0 .. 90, shown as value - 80 dB
        HeadphoneMute = 34,
        VersionApp = 36,
        VersionFader = 37,
        VersionDsp = 38,
        VersionEffects = 39,
        LockCode = 40,          // four UTF-8 characters
        HideSceneDate = 41,
        BaudRate = 42,          // index, 16-bit little endian
        CopyChannelSource = 43,
        SoundCardMode = 44,     // conference model only: 0 sound card, 1 Bluetooth
        WholeBlock = 255,
    };

    static constexpr int kPerformanceLength = 191;
    static constexpr int kConferenceLength = 192;

    SystemModelVelkor();

    // The whole block for the model byte the mixer state holds now.
    void refreshAllData(const QByteArray &bytes);
    QByteArray getAllData() const;
    // Parses the whole block; module 44 is read only for the conference model and otherwise
    // keeps its value. Throws ParseErrorVelkor, changing nothing, when the block is too short.
    void refreshAllData(const QByteArray &bytes, bool isMeet);
    // The whole block as the mixer lays it out for that model.
    QByteArray getAllData(bool isMeet) const;

    // Stores one module (an empty list changes nothing); list modules take exactly their width
    // and throw ParseErrorVelkor when given fewer bytes. A mute-group switch (modules 12 .. 17)
    // of the mixer state's own block mutes or unmutes that group's channels. With isSend the
    // module is written to the mixer (A1/5/module).
    void setSystemDataByModule(int module, const QByteArray &bytes, bool isSend = false);
    // The module's bytes: the payload of its write request; empty for a module not in the block.
    QByteArray getSystemDataByModule(int module) const { return moduleBytes(module); }

    // Whether the firmware offers the equaliser, compressor, gate and graphic-equaliser
    // preset libraries: the part after the first "." of the APP version is at least 1.
    bool getHaveEqLib() const;
};
