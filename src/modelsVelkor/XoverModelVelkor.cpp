/*
 * Formats a crossover filter as debug text, showing the frequency in Hz from the display grid when
 * the index is on it.
 */
#include "modelsVelkor/XoverModelVelkor.h"

QString XoverModelVelkor::toString() const
{
    // An index off the grid prints as ?(index) and is never used to read the table.
    const QString fre = EqGridVelkor::isDisplayIndex(mFre)
                            ? QString::number(mFreValueListVlk[std::size_t(mFre)])
                            : QStringLiteral("?(%1)").arg(mFre);
    return QStringLiteral("XoverModelVelkor{fre: %1 Hz, mType: %2, mSlope: %3, mState: %4}")
        .arg(fre)
        .arg(mType)
        .arg(mSlope)
        .arg(mState);
}
