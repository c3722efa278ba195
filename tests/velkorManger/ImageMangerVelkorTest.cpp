/*
 * Both calls return the same instance, and its pictures are decoded after construction: the test
 * polls isSettled() for up to kWaitMs, then checks that each of the eight images is non-null.
 */
#include "velkorManger/ImageMangerVelkor.h"

#include "SpinEventLoop.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

TEST(ImageMangerVelkor, OneInstanceDecodesEveryPictureLater)
{
    ImageMangerVelkor &a = ImageMangerVelkor::imageMangerVelkor();
    ImageMangerVelkor &b = ImageMangerVelkor::imageMangerVelkor();
    EXPECT_EQ(&a, &b);

    ASSERT_TRUE(QTest::qWaitFor([&] { return a.isSettled(); }, kWaitMs)) << "the pictures were not decoded";
    for (const QImage *img : {&a.mThumbImageBlue(), &a.mMultimediaThumb(), &a.mSoundMiddleImage(),
                              &a.mSoundLeftImage(), &a.mSoundRightImage(), &a.mBusProOrange(),
                              &a.mBusProGreen(), &a.mBusProNormal()})
        EXPECT_FALSE(img->isNull());
}
