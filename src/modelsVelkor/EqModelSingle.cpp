/*
 * Implements one band's graph accessors: filtering by type, the separate frequency of a type-3
 * band, gain conversion to and from two stored bytes, band names, and notch frequencies read from
 * meter frames.
 */
#include "modelsVelkor/EqModelSingle.h"

#include "utilsVelkor/ByteReaderVelkor.h"
#include "utilsVelkor/HexUtils16.h"
#include "utilsVelkor/ParseErrorVelkor.h"
#include "widgets/oscilloscopeVelkor/DefDataVelkor.h"

#include <algorithm>
#include <cmath>

// A notch uses the fine grid's point count, and a channel band uses the display grid's.
EqModelSingle::EqModelSingle(bool isFba)
    : EqBaseModel(isFba ? EqGridVelkor::kFinePoints : EqGridVelkor::kDisplayPoints), mIsFba(isFba)
{
}

int EqModelSingle::type() const
{
    // A notch passes any type, such as 11, while a channel band holding byte 7 reads as TypeNone.
    if (mIsFba || (mType >= TypePeak && mType <= TypeChannelLowPass))
        return mType;
    return TypeNone;
}

void EqModelSingle::setFre(int value)
{
    if (mType == TypeChannelLowPass)
        mType3Fre = value;
    else
        mFre = value;
}

double EqModelSingle::gain() const
{
    if (mType == TypeChannelLowPass)
        return 200.0;
    // A stored value of 180 reads back as 200.
    return double(HexUtils16::listInt2Num(mGainBytes)) + 20.0;
}

void EqModelSingle::setGain(double value)
{
    if (std::isnan(value))
        return;
    // A value computed from a slider may land a hair below the whole number it stands for.
    const double stored = std::clamp(std::trunc(value + 1e-9) - 20.0, 0.0, 65535.0);
    mGainBytes = HexUtils16::numTo2ListInt(qint64(stored));
}

QString EqModelSingle::name() const
{
    if (mBandIndex < 0 || mBandIndex >= int(DefDataVelkor::IN_EQ_NAMEVelkor.size()))
        return {};
    return QString::fromLatin1(DefDataVelkor::IN_EQ_NAMEVelkor[std::size_t(mBandIndex)]);
}

int EqModelSingle::fbaFreOf(double hz)
{
    // Doubles at or beyond +-2^31 have no int value to cut to.
    constexpr double kLimit = 2147483648.0;
    // Checked before the cast, because converting a non-finite or out-of-range double to int is
    // undefined behaviour.
    if (!std::isfinite(hz) || hz >= kLimit || hz <= -kLimit)
        throw ParseErrorVelkor(QStringLiteral("notch frequency %1 is not a usable number").arg(hz));
    return int(std::trunc(hz));
}

void EqModelSingle::refreshFbaFre(ByteReaderVelkor &reader)
{
    mFre = fbaFreOf(reader.finiteF64BigEndian());
}
