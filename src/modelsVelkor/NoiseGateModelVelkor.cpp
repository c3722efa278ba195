/*
 * Turns the gate's mode and release indices into display text, building the mode names on each
 * call so a language change shows at once.
 */
#include "modelsVelkor/NoiseGateModelVelkor.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "modelsVelkor/CompressorModelVelkor.h"

QStringList NoiseGateModelVelkor::mModeTitleList()
{
    return {trVelkor(QStringLiteral("noiseGateStr")), trVelkor(QStringLiteral("duckingStr"))};
}

QString NoiseGateModelVelkor::getReleaseTitleStr() const
{
    return CompressorModelVelkor::releaseTitle(mRelease);
}

QString NoiseGateModelVelkor::getModeNameStr() const
{
    // QStringList::value gives an empty string for a mode outside 0..1 instead of failing.
    return mModeTitleList().value(mMode);
}
