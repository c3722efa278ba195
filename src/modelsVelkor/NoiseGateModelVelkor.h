#pragma once

#include "utilsVelkor/LayoutBlockVelkor.h"

#include <QStringList>

// Noise gate / ducker of one input channel (module 18), 11 bytes. Two-byte fields are little
// endian.
class NoiseGateModelVelkor : public LayoutBlockVelkor<NoiseGateModelVelkor>
{
public:
    static constexpr int DATA_LENGHT = 11;
    static constexpr const char *BLOCK_NAME = "NoiseGateModelVelkor";

    // Mode names in the language in force at the moment of the call.
    static QStringList mModeTitleList();

    int mOn = 0;        // 1 on
    int mMode = 0;      // 0 gate, 1 ducker
    int mKeyKind = 0;   // channel kind of the key source (1 CH, 3 AUX, 6 FX); 0 none
    int mKeyIndex = 0;  // index of the key source within its kind; 0 when none
    int mHold = 0;      // 0..2000 ms, 2 bytes
    int mThreshold = 0; // 0..80, shown as value - 100 dBu
    int mAttack = 0;    // 3..100 ms, 2 bytes
    int mRelease = 0;   // index into CompressorModelVelkor::mReleaseTitleList
    int mRange = 0;     // 0..73; 0 is minus infinity, else value - 73 dB

    // Empty for an index outside the table.
    QString getReleaseTitleStr() const;
    QString getModeNameStr() const;

    template <class Self, class V>
    static void _layout(Self &s, V &v)
    {
        v.u8(s.mOn);
        v.u8(s.mMode);
        v.u8(s.mKeyKind);
        v.u8(s.mKeyIndex);
        v.u16(s.mHold);
        v.u8(s.mThreshold);
        v.u16(s.mAttack);
        v.u8(s.mRelease);
        v.u8(s.mRange);
    }
};
