#pragma once

#include "utilsVelkor/LayoutBlockVelkor.h"

#include <QStringList>
#include <array>

// Compressor of one channel (module 13), 13 bytes. Two-byte fields are little endian.
class CompressorModelVelkor : public LayoutBlockVelkor<CompressorModelVelkor>
{
public:
    static constexpr int DATA_LENGHT = 13;
    static constexpr const char *BLOCK_NAME = "CompressorModelVelkor";

    // Ratios by index; 128 stands for an infinite ratio.
    static constexpr std::array<double, 17> mRatioTitleList{1.0, 1.1, 1.3, 1.5, 1.7, 2.0,  2.5,  3.0,  3.5,
                                                            4.0, 5.0, 6.0, 8.0, 10.0, 20.0, 50.0, 128.0};
    // Release multipliers by index; shared with the noise gate.
    static QStringList mReleaseTitleList();

    int mOn = 0;        // 1 on
    int mKeyOn = 0;     // 1 while an external key source is chosen
    int mKeyKind = 0;   // channel kind of the key source: 1 CH, 3 AUX, 6 FX
    int mKeyIndex = 0;  // index of the key source within its kind
    int mHold = 0;      // 0..2000 ms, 2 bytes
    int mThreshold = 0; // 0..54, shown as value - 54 dBu
    int mRatio = 0;     // index into mRatioTitleList
    int mAttack = 0;    // 3..100 ms, 2 bytes
    int mRelease = 0;   // index into mReleaseTitleList
    int mMakeUp = 0;    // 0..18 dB
    int mKnee = 0;      // 0..20 dB

    // The ratio at mRatio. An index the mixer sent outside the table reads at the nearer end.
    double getRatioIdValue() const;
    // The release text at mRelease, read as the ratio is; the gate's release uses it too.
    QString getReleaseTitleStr() const;
    static QString releaseTitle(int release);

    template <class Self, class V>
    static void _layout(Self &s, V &v)
    {
        v.u8(s.mOn);
        v.u8(s.mKeyOn);
        v.u8(s.mKeyKind);
        v.u8(s.mKeyIndex);
        v.u16(s.mHold);
        v.u8(s.mThreshold);
        v.u8(s.mRatio);
        v.u16(s.mAttack);
        v.u8(s.mRelease);
        v.u8(s.mMakeUp);
        v.u8(s.mKnee);
    }
};
