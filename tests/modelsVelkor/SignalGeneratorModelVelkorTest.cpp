/*
 * Checks SignalGeneratorModelVelkor's 7-byte image. It holds one-byte On, Signal and Level fields,
 * a little-endian 16-bit Frequency and a little-endian 16-bit Distribution mask with one bit per
 * destination. The fields are read and written through module getters, setSystemDataByModule and
 * setDistributionByIndex.
 */
#include "modelsVelkor/SignalGeneratorModelVelkor.h"
#include "utilsVelkor/ParseErrorVelkor.h"

#include "BytesVelkor.h"

#include <gtest/gtest.h>

using G = SignalGeneratorModelVelkor;

TEST(SignalGeneratorModelVelkor, ParsesFields)
{
    G m;
    // 0xE8, 0x03 is 1000. 0x41, 0x01 sets bits 0, 6 and 8, so destinations 0, 6 and 8 are on.
    m.refreshAllData(bytesOf({1, 2, 72, 0xE8, 0x03, 0x41, 0x01}));
    EXPECT_EQ(m.getValue(G::On), 1);
    EXPECT_EQ(m.getValue(G::Signal), 2);
    EXPECT_EQ(m.getValue(G::Level), 72);
    EXPECT_EQ(m.getNumber(G::Frequency), 1000u);
    EXPECT_EQ(m.getSystemDataByModule(G::Frequency), bytesOf({0xE8, 0x03}));
    const bool expected[] = {true, false, false, false, false, false, true, false, true};
    for (int i = 0; i < G::kDestinationCount; ++i)
        EXPECT_EQ(m.isDistributionOn(i), expected[i]) << i;
    // Indexes outside the destinations read as off.
    EXPECT_FALSE(m.isDistributionOn(9));
    EXPECT_FALSE(m.isDistributionOn(-1));
}

TEST(SignalGeneratorModelVelkor, DestinationToggle)
{
    G m;
    // Each call flips the destination's bit; index 8 lands in the lowest bit of the second byte.
    m.setDistributionByIndex(6);
    EXPECT_EQ(m.getSystemDataByModule(G::Distribution), bytesOf({0x40, 0x00}));
    m.setDistributionByIndex(6);
    EXPECT_EQ(m.getSystemDataByModule(G::Distribution), bytesOf({0x00, 0x00}));
    m.setDistributionByIndex(8);
    EXPECT_EQ(m.getSystemDataByModule(G::Distribution), bytesOf({0x00, 0x01})) << "MTRX 2";
    // Out-of-range indexes leave the mask unchanged.
    m.setDistributionByIndex(9);
    m.setDistributionByIndex(-1);
    EXPECT_EQ(m.getSystemDataByModule(G::Distribution), bytesOf({0x00, 0x01}));
}

TEST(SignalGeneratorModelVelkor, ModuleSetter)
{
    G m;
    // Bytes past the two-byte field are dropped, while a one-byte Distribution payload throws.
    m.setSystemDataByModule(G::Frequency, bytesOf({0x14, 0x00, 0xFF}));
    EXPECT_EQ(m.getNumber(G::Frequency), 20u);
    EXPECT_THROW(m.setSystemDataByModule(G::Distribution, bytesOf({1})), ParseErrorVelkor);
    // The empty payload and unknown module 5 are ignored, so only Frequency differs from the zero
    // image.
    m.setSystemDataByModule(G::Level, QByteArray());
    m.setSystemDataByModule(5, bytesOf({1}));
    EXPECT_EQ(m.getAllData(), bytesOf({0, 0, 0, 0x14, 0, 0, 0}));
}
