#pragma once

#include <array>
#include <span>

// Where each module of the mixer state lies inside the whole state (the payload of the
// whole-state read reply, of a whole-state push and of a scene file). Modules 0..23 are the
// same on both mixer variants; the tail after byte 8918 depends on the variant.
struct SceneModuleSpan
{
    int module;
    int offset; // first byte inside the whole state
    int size;   // bytes
};

class SceneLayoutVelkor
{
public:
    // Modules 0..23, in layout order.
    static constexpr std::array<SceneModuleSpan, 24> COMMON_LAYOUT{{
        {0, 0, 36},       // mute block
        {1, 36, 34},      // solo per channel id 0..33
        {2, 70, 39},      // fader per channel id
        {3, 109, 29},     // balance block
        {4, 138, 1404},   // 39 labels of 36 bytes
        {5, 1542, 39},    // colours
        {6, 1581, 39},    // icons
        {7, 1620, 54},    // 6 layer pages of 9 slots
        {8, 1674, 22},    // input patch
        {9, 1696, 18},    // output patch
        {10, 1714, 186},  // 6 mute groups of 31
        {11, 1900, 8},    // stereo links of the mono pairs
        {12, 1908, 128},  // 4 DCA groups of 32
        {13, 2036, 442},  // 34 compressors of 13
        {14, 2478, 16},   // phantom power
        {15, 2494, 28},   // polarity
        {16, 2522, 3468}, // send matrix, 34 rows of 34 cells of 3 bytes
        {17, 5990, 204},  // 34 delays of 6
        {18, 6194, 242},  // 22 gates of 11
        {19, 6436, 506},  // graphic equalisers
        {20, 6942, 1394}, // 34 parametric equalisers of 41
        {21, 8336, 544},  // 34 crossover pairs of 16
        {22, 8880, 16},   // analogue gains
        {23, 8896, 22},   // digital gains
    }};

    // Performance model (22): the two effect blocks of 100 bytes.
    static constexpr std::array<SceneModuleSpan, 1> PERFORMANCE_TAIL{{
        {24, 8918, 200},
    }};

    // Conference model (23): two effect blocks of 60, automatic mixer, automatic gain,
    // feedback suppressors.
    static constexpr std::array<SceneModuleSpan, 4> CONFERENCE_TAIL{{
        {24, 8918, 120},
        {25, 9038, 37},
        {32, 9075, 144},
        {33, 9219, 6},
    }};

    static constexpr int COMMON_SIZE = 8918;
    static constexpr int PERFORMANCE_SIZE = 9118;
    static constexpr int CONFERENCE_SIZE = 9225;
    // The current-preset table (module 34) that a state from the mixer may carry at its end.
    static constexpr int LIB_INDEX_MODULE = 34;
    static constexpr int LIB_INDEX_SIZE = 156;

    // What selects the one entry a write of a module carries: the source index (mute, solo,
    // fader, balance, label, colour, icon), nothing (the automatic mixer is a single block), or
    // the offset (every other module: a source index there only names the channel the user was
    // editing, not the bytes the frame carries).
    enum class EntrySelector { SrcIndex, Offset, None };
    static constexpr EntrySelector entrySelector(int module)
    {
        if (module >= 0 && module <= 6)
            return EntrySelector::SrcIndex;
        return module == 25 ? EntrySelector::None : EntrySelector::Offset;
    }

    // Size of the whole state without the current-preset table.
    static constexpr int wholeSize(bool isMeet) { return isMeet ? CONFERENCE_SIZE : PERFORMANCE_SIZE; }
    static std::span<const SceneModuleSpan> tail(bool isMeet);
    // The module's place in the whole state of the variant; size 0 when the variant has none.
    static SceneModuleSpan find(int module, bool isMeet);
};
