#pragma once

#include <QString>

// What the USB and Bluetooth tabs both show: the input channels one player output feeds and
// the picture of the play/pause button.
class MultimediaSourcesVelkor
{
public:
    static const QString kPlayImage;  // while playing
    static const QString kPauseImage; // otherwise

    // The first input channel (CH1 .. STIN 3R order) whose source is `source`, followed by "+"
    // when further channels take it too; empty when none does.
    static QString inputsOnSource(int source);
    // The play/pause picture for a play-state byte (1 = playing).
    static QString playPauseImage(int playState);
};
