/*
 * Tests the image helpers. `getImageFromAssets` loads a bundled image and calls back on a later
 * event-loop turn. It gives up if its context object is destroyed first, and passes a null image
 * for a missing file. `tintedSvg` draws a picture at a given size in the tint colour, leaves the
 * outer corner transparent, and returns a null result for a missing file. The last test renders
 * every channel icon from `DataConstantVelkor::CH_ICON_LIST()` and checks it is neither empty nor
 * solid.
 */
#include "utilsVelkor/ImageUtils16.h"

#include <QCoreApplication>
#include <QObject>
#include <gtest/gtest.h>

#include <memory>

TEST(ImageUtils16, AsyncLoadCompletesOnALaterTurnAndNotAfterItsContextDies)
{
    QObject context;
    QImage got;
    bool called = false;
    ImageUtils16::getImageFromAssets("imagesVelkor/pusher_new.png", &context, [&](const QImage &i) {
        got = i;
        called = true;
    });
    // Not called inside `getImageFromAssets`, only once the event loop runs.
    EXPECT_FALSE(called);
    QCoreApplication::processEvents();
    ASSERT_TRUE(called);
    EXPECT_FALSE(got.isNull());

    auto gone = std::make_unique<QObject>();
    bool lateCall = false;
    ImageUtils16::getImageFromAssets("imagesVelkor/pusher_new.png", gone.get(),
                                     [&](const QImage &) { lateCall = true; });
    // The context dies before the loop runs, so its callback must never fire.
    gone.reset();
    QCoreApplication::processEvents();
    EXPECT_FALSE(lateCall);

    bool missingCalled = false;
    ImageUtils16::getImageFromAssets("imagesVelkor/no_such_picture.png", &context, [&](const QImage &i) {
        missingCalled = true;
        EXPECT_TRUE(i.isNull());
    });
    QCoreApplication::processEvents();
    EXPECT_TRUE(missingCalled);
}

TEST(ImageUtils16, TintedDrawingTakesTheTintWhereItPaints)
{
    const QImage img = ImageUtils16::tintedSvg("imagesVelkor/scene_select_sel.png", {32, 32}, QColor(255, 0, 0))
                           .toImage();
    ASSERT_FALSE(img.isNull());
    const QColor centre = img.pixelColor(16, 16);
    EXPECT_EQ(centre.red(), 255);
    EXPECT_EQ(centre.green(), 0);
    // The corner pixel at (0, 0) has alpha 0, while the centre pixel above is pure red.
    EXPECT_EQ(img.pixelColor(0, 0).alpha(), 0); // outside the rounded corner stays clear
    EXPECT_TRUE(ImageUtils16::tintedSvg("imagesVelkor/none.svg", {8, 8}, Qt::black).isNull());
}

#include "constansVelkore/DataConstantVelkor.h"

TEST(ImageUtils16, EveryChannelIconIsADrawingInTheBundle)
{
    const QStringList &icons = DataConstantVelkor::CH_ICON_LIST();
    ASSERT_EQ(icons.size(), 55);
    for (const QString &path : icons) {
        const QImage img = ImageUtils16::tintedSvg(path, {24, 24}, QColor(0x83, 0x89, 0x98)).toImage();
        ASSERT_FALSE(img.isNull()) << path.toStdString();
        int inked = 0;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x)
                inked += img.pixelColor(x, y).alpha() > 128;
        // Between 25 and 431 inked pixels out of 576, since 24 * 24 * 3 / 4 = 432.
        EXPECT_GT(inked, 24) << path.toStdString(); // a readable pictogram, not a speck
        EXPECT_LT(inked, 24 * 24 * 3 / 4) << path.toStdString();
    }
}
