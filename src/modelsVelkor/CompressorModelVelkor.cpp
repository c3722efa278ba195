/*
 * Turns the stored ratio and release indices into the shown ratio and release text, passing each
 * index through the slider's step rule so that neither table is read out of range.
 */
#include "modelsVelkor/CompressorModelVelkor.h"

#include "utilsVelkor/SliderStepVelkor.h"

QStringList CompressorModelVelkor::mReleaseTitleList()
{
    return {QStringLiteral("2X"), QStringLiteral("4X"), QStringLiteral("6X"),
            QStringLiteral("8X"), QStringLiteral("16X"), QStringLiteral("32X")};
}

double CompressorModelVelkor::getRatioIdValue() const
{
    return mRatioTitleList[std::size_t(SliderStepVelkor::shownValue(mRatio, int(mRatioTitleList.size()) - 1))];
}

// With six release titles, an index of 9 reads as the last one, 32X.
QString CompressorModelVelkor::releaseTitle(int release)
{
    const QStringList titles = mReleaseTitleList();
    return titles.at(SliderStepVelkor::shownValue(release, int(titles.size()) - 1));
}

QString CompressorModelVelkor::getReleaseTitleStr() const
{
    return releaseTitle(mRelease);
}
