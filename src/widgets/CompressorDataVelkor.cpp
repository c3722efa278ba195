/*
 * Converts a compressor model into the graph's axis units of tenths of a decibel.
 */
#include "widgets/CompressorDataVelkor.h"

#include "modelsVelkor/CompressorModelVelkor.h"

#include <algorithm>

CompressorDataVelkor CompressorDataVelkor::ofModel(const CompressorModelVelkor &model)
{
    CompressorDataVelkor d;
    d.mSpan = kEditorSpan;
    // A threshold of 0..54 maps onto 0..540, so 27 gives 270. The knee maps 0..20 to 0..400 and
    // make-up maps 0..18 to 0..180.
    d.mThreshold = std::clamp(model.mThreshold, 0, 54) / 54.0 * 540;
    d.mRatioLessOne = model.getRatioIdValue() - 1;
    d.mKnee = std::clamp(model.mKnee, 0, 20) * 20.0;
    d.mMakeUp = std::clamp(model.mMakeUp, 0, 18) * 10.0;
    return d;
}
