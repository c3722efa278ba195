#pragma once

#include <QImage>
#include <QObject>

// The decoded pictures that the custom painters draw themselves (fader and slider knobs, pan
// slider parts, bus-send bars). Made once per process; creating it starts decoding on the event
// loop and returns at once. A picture not decoded yet (or that failed) is a null image: readers
// draw without it and repaint on imageLoaded.
class ImageMangerVelkor : public QObject
{
    Q_OBJECT
public:
    static ImageMangerVelkor &imageMangerVelkor();

    const QImage &mThumbImageBlue() const { return mImages[ThumbBlue]; }
    const QImage &mMultimediaThumb() const { return mImages[MultimediaThumb]; }
    const QImage &mSoundMiddleImage() const { return mImages[SoundMiddle]; }
    const QImage &mSoundLeftImage() const { return mImages[SoundLeft]; }
    const QImage &mSoundRightImage() const { return mImages[SoundRight]; }
    const QImage &mBusProOrange() const { return mImages[BusOrange]; }
    const QImage &mBusProGreen() const { return mImages[BusGreen]; }
    const QImage &mBusProNormal() const { return mImages[BusNormal]; }

    // True once every picture has been decoded (or has failed).
    bool isSettled() const { return mPending == 0; }

signals:
    void imageLoaded();

private:
    enum Slot { ThumbBlue, SoundMiddle, SoundLeft, SoundRight, MultimediaThumb, BusOrange, BusGreen,
                BusNormal, SlotCount };

    ImageMangerVelkor();
    void _initImageVelkor();

    QImage mImages[SlotCount];
    int mPending = SlotCount;
};
