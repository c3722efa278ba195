#pragma once

#include "utilsVelkor/LayoutBlockVelkor.h"
#include "widgets/oscilloscopeVelkor/eqModels/EqBaseModel.h"

#include <QString>

// A channel's high-pass or low-pass filter (8 bytes); a channel has one of each.
class XoverModelVelkor : public EqBaseModel, public LayoutBlockVelkor<XoverModelVelkor>
{
public:
    static constexpr int DATA_LENGHT = 8;
    static constexpr const char *BLOCK_NAME = "XoverModelVelkor";

    int mLeadWord = 0; // never interpreted; sent back as received
    int mFre = 0;      // display-grid index, 2 bytes
    int mSpare4 = 0;   // never interpreted; sent back as received
    int mSlope = 1;    // slope setting of the response
    int mType = 0;     // 0 high-pass, 1 low-pass
    int mState = 1;    // 1 on
    double mGain = 0.0; // display value only, never sent
    int mQ = 0;         // display value only, never sent

    // 8 high-pass, 9 low-pass: the engine's band types; any other byte is no type it knows.
    int type() const override { return mType == 0 || mType == 1 ? mType + 8 : TypeNone; }
    int fre() const override { return mFre; }
    void setFre(int value) override { mFre = value; }
    int q() const override { return mQ; }
    void setQ(int value) override { mQ = value; }
    double gain() const override { return mGain; }
    void setGain(double value) override { mGain = value; }
    int slopeSetting() const override { return mSlope; }

    // One-line debug text: grid frequency, type, slope and state.
    QString toString() const;

    template<class Self, class V>
    static void _layout(Self &s, V &v)
    {
        v.u16(s.mLeadWord);
        v.u16(s.mFre);
        v.u8(s.mSpare4);
        v.u8(s.mSlope);
        v.u8(s.mType);
        v.u8(s.mState);
    }
};
