#pragma once

#include "widgets/oscilloscopeVelkor/eqModels/FilterVelkor.h"

#include <array>
#include <vector>

// The filter sets of the response engine and the equaliser's small constant tables.
// One instance for the application, built on first use.
class DefDataVelkor
{
public:
    static constexpr int kOutFilterCount = 17;
    static constexpr int kGeqCount = 8;
    static constexpr int kGeqBands = 31;

    // Frequencies (Hz) of the nine peaking bands of each output filter set.
    static constexpr std::array<int, 9> F_MIXER_OUT_FREVelkor = {30, 50, 100, 200, 500, 1000, 2000, 5000, 10000};
    // The 31 graphic-EQ band frequencies (Hz), ISO third-octave centres, 31.5 Hz held as 31.
    static constexpr std::array<int, kGeqBands> VELKOR_GEQ_FRE_VALUE = {
        20, 25, 31, 40, 50, 63, 80, 100, 125, 160, 200, 250, 315, 400, 500, 630,
        800, 1000, 1250, 1600, 2000, 2500, 3150, 4000, 5000, 6300, 8000, 10000, 12500, 16000, 20000};
    // Their labels under the band faders.
    static constexpr std::array<const char *, kGeqBands> VELKOR_GEQ_FRE_INDEX = {
        "20", "25", "31.5", "40", "50", "63", "80", "100", "125", "160", "200", "250", "315", "400", "500", "630",
        "800", "1K", "1.2K", "1.6K", "2K", "2.5K", "3.1K", "4K", "5K", "6.3K", "8K", "10K", "12K", "16K", "20K"};
    // Default display-grid indexes of the four channel EQ bands: 60 Hz, 200 Hz, 4 kHz, 10 kHz.
    static constexpr std::array<int, 4> EQ_FRE_INDEXVelkor = {19, 40, 92, 108};
    // Labels of the four channel EQ bands by band number.
    static constexpr std::array<const char *, 4> IN_EQ_NAMEVelkor = {"L", "LM", "HM", "H"};

    static DefDataVelkor &instance();

    std::vector<FilterVelkor> mOutFilterList;
    FilterVelkor mXoverFilter;
    // 0..5 AUX1..AUX6, 6 and 7 MAIN L and MAIN R.
    std::vector<FilterVelkor> mGeqFilterList;

    // Graphic-EQ index of a channel id (AUX1..AUX6 are 26..31, MAIN L/R 24 and 25), or -1.
    static int geqIndexOfCh(int chId);
    // The graphic-EQ filter set of index 0..7, or null.
    FilterVelkor *geqFilter(int geqIndex);

    DefDataVelkor(const DefDataVelkor &) = delete;
    DefDataVelkor &operator=(const DefDataVelkor &) = delete;

private:
    DefDataVelkor();
    void _init();
};
