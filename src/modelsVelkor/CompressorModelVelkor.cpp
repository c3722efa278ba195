#include "modelsVelkor/CompressorModelVelkor.h"

QStringList CompressorModelVelkor::mReleaseTitleList()
{
    return {QStringLiteral("2X"), QStringLiteral("4X"), QStringLiteral("6X"),
            QStringLiteral("8X"), QStringLiteral("16X"), QStringLiteral("32X")};
}

double CompressorModelVelkor::getRatioIdValue() const
{
    if (mRatio < 0 || mRatio >= int(mRatioTitleList.size()))
        return 1.0;
    return mRatioTitleList[std::size_t(mRatio)];
}

QString CompressorModelVelkor::getReleaseTitleStr() const
{
    return mReleaseTitleList().value(mRelease);
}
