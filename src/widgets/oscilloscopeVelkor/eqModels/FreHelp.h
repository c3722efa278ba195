#pragma once

// Frequency in hertz to a display-grid index, for the parametric graph's drags.
class FreHelp
{
public:
    // Nearest of the 121 display-grid points (a tie goes up); -1 above 20 kHz or for NaN.
    static int getFreqIndexByFre(double fre);
};
