/*
 * Holds the pictures the painters draw, one per slot, in a single process-wide instance created on
 * first use. Construction asks ImageUtils16 to load each asset with this object as context, and
 * each callback stores its image and emits imageLoaded.
 */
#include "velkorManger/ImageMangerVelkor.h"

#include "utilsVelkor/ImageUtils16.h"

ImageMangerVelkor &ImageMangerVelkor::imageMangerVelkor()
{
    static ImageMangerVelkor *_instance = new ImageMangerVelkor(); // lives as long as the process
    return *_instance;
}

ImageMangerVelkor::ImageMangerVelkor() { _initImageVelkor(); }

void ImageMangerVelkor::_initImageVelkor()
{
    // Paths are listed in Slot enum order, so the array index is the slot.
    static const char *const kAssets[SlotCount] = {
        "imagesVelkor/pusher_new.png",       "imagesVelkor/sound_lan_middle.png",
        "imagesVelkor/sound_lan_left.png",   "imagesVelkor/sound_lan_right.png",
        "imagesVelkor/rotundity_pusher.png", "imagesVelkor/bus_to_pro_orange.png",
        "imagesVelkor/bus_to_pro_green.png", "imagesVelkor/bus_to_pro_normal.png",
    };
    for (int slot = 0; slot < SlotCount; ++slot) {
        ImageUtils16::getImageFromAssets(QString::fromLatin1(kAssets[slot]), this,
                                         [this, slot](const QImage &image) {
                                             // An image is stored only while the slot still holds
                                             // a null one.
                                             if (mImages[slot].isNull())
                                                 mImages[slot] = image;
                                             --mPending;
                                             emit imageLoaded();
                                         });
    }
}
