#pragma once

class CompressorModelVelkor;

// What the compressor graph draws: six reals, the axis values in tenths of a decibel.
struct CompressorDataVelkor
{
    static constexpr double kEditorSpan = 548;

    double mUnused = 0;        // not read by the graph
    double mSpan = kEditorSpan; // extent of each axis
    double mThreshold = 0;     // threshold, counted from the graph's -54 dB corner
    double mRatioLessOne = 0;  // ratio - 1 (127 for an infinite ratio)
    double mKnee = 0;          // knee width: the soft knee reaches half of it to either side
    double mMakeUp = 0;        // make-up gain

    // The record the compressor editor draws for a channel's compressor; values the mixer
    // sent outside their ranges are held to them.
    static CompressorDataVelkor ofModel(const CompressorModelVelkor &model);
};
