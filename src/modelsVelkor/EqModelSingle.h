#pragma once

#include "utilsVelkor/LayoutBlockVelkor.h"
#include "widgets/oscilloscopeVelkor/eqModels/EqBaseModel.h"

#include <QByteArray>

class ByteReaderVelkor;

// One band of a channel's parametric equaliser (10 bytes), or, made with mIsFba true, one
// notch of a feedback suppressor (never sent; its frequency is in hertz and its curves have
// 241 points).
class EqModelSingle : public EqBaseModel, public LayoutBlockVelkor<EqModelSingle>
{
public:
    static constexpr int DATA_LENGHT = 10;
    static constexpr const char *BLOCK_NAME = "EqModelSingle";

    explicit EqModelSingle(bool mIsFba = false);

    QByteArray mLeadBytes = QByteArray(2, '\0'); // never interpreted; sent back as received
    int mBypass = 0;                              // 1 while the channel's EQ is off
    int mQ = 0;                                   // index into the Q table
    QByteArray mGainBytes = QByteArray("\xC8\x00", 2); // tenths of a dB + 180, little endian
    int mFre = 20;                                // display-grid index; a notch: hertz
    int mType = 0;                                // 0 peak, 1/2 shelf, 3 low-pass, 11 notch
    int mType3On = 0;                             // on/off of a type-3 band
    int mType3Fre = 0;                            // display-grid index of a type-3 band

    bool mIsFba = false;
    int mShelfSlope = 0; // 0 gentle, 1 steep shelf
    int mFbaSpeed = 0;   // speed 0..2 of the suppressor that owns a notch
    int mOnFlag = 1;     // on-state the EQ graph consults for high-/low-pass kinds

    // A channel band's type outside 0..3 (the mixer's byte) is no type the graph knows.
    int type() const override;
    // A type-3 band keeps its own frequency, so switching type keeps both.
    int fre() const override { return mType == TypeChannelLowPass ? mType3Fre : mFre; }
    void setFre(int value) override;
    int q() const override { return mQ; }
    void setQ(int value) override { mQ = value; }
    // Tenths of a dB + 200; a type-3 band always reads 200 (0 dB).
    double gain() const override;
    // Stores trunc(value) - 20 as two bytes, held to what they can carry; not a number is
    // ignored.
    void setGain(double value) override;
    // "L", "LM", "HM", "H" by band number; empty outside 0..3.
    QString name() const override;
    int slopeSetting() const override { return mShelfSlope; }
    int fbaSpeed() const override { return mFbaSpeed; }

    // A notch frequency as the meter frame carries it: 8 bytes, a big-endian double, cut
    // toward zero to whole hertz. Not a finite number, or beyond what an int holds, is a
    // parse error.
    void refreshFbaFre(ByteReaderVelkor &reader);
    static int fbaFreOf(double hz);

    template<class Self, class V>
    static void _layout(Self &s, V &v)
    {
        v.bytes(s.mLeadBytes, 2);
        v.u8(s.mBypass);
        v.u8(s.mQ);
        v.bytes(s.mGainBytes, 2);
        v.u8(s.mFre);
        v.u8(s.mType);
        v.u8(s.mType3On);
        v.u8(s.mType3Fre);
    }
};
