#include "velkorManger/ImageMangerVelkor.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

TEST(ImageMangerVelkor, OneInstanceDecodesEveryPictureLater)
{
    ImageMangerVelkor &a = ImageMangerVelkor::imageMangerVelkor();
    ImageMangerVelkor &b = ImageMangerVelkor::imageMangerVelkor();
    EXPECT_EQ(&a, &b);

    QElapsedTimer t;
    t.start();
    while (!a.isSettled() && t.elapsed() < 5000)
        QCoreApplication::processEvents();
    ASSERT_TRUE(a.isSettled());
    for (const QImage *img : {&a.mThumbImageBlue(), &a.mMultimediaThumb(), &a.mSoundMiddleImage(),
                              &a.mSoundLeftImage(), &a.mSoundRightImage(), &a.mBusProOrange(),
                              &a.mBusProGreen(), &a.mBusProNormal()})
        EXPECT_FALSE(img->isNull());
}
