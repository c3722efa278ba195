/*
 * Checks the Bluetooth player block, a 28-byte image made of four one-byte fields followed by a
 * 24-byte device name, and its module setter, which writes only the module it names and ignores
 * empty payloads and the whole-block module.
 */
#include "modelsVelkor/BlePlayerModelVelkor.h"
#include "utilsVelkor/ParseErrorVelkor.h"

#include "BytesVelkor.h"

#include <gtest/gtest.h>

using B = BlePlayerModelVelkor;

TEST(BlePlayerModelVelkor, ParsesFieldsAndName)
{
    B m;
    // The four leading bytes fill PlayState, the unnamed second field, Next and Connection in that
    // order, so Next reads 3 from byte 2 and Connection reads 1 from byte 3.
    m.refreshAllData(bytesOf({1, 2, 3, 1}) + textField("Phone", 24));
    EXPECT_EQ(m.getValue(B::PlayState), 1);
    EXPECT_EQ(m.getValue(B::Next), 3);
    EXPECT_EQ(m.getValue(B::Connection), 1);
    EXPECT_EQ(m.getText(B::DeviceName), QStringLiteral("Phone"));
    EXPECT_EQ(m.getSystemDataByModule(B::DeviceName), textField("Phone", 24));
    // The whole-block module has no per-module bytes of its own and reads back empty.
    EXPECT_EQ(m.getSystemDataByModule(B::WholeBlock), QByteArray());
}

TEST(BlePlayerModelVelkor, ModuleSetter)
{
    B m;
    // Connection is one byte wide, so only the first byte of {1, 9} is kept.
    m.setSystemDataByModule(B::Connection, bytesOf({1, 9}));
    EXPECT_EQ(m.getValue(B::Connection), 1);
    m.setSystemDataByModule(B::DeviceName, textField("Tablet", 30));
    // A 30-byte name is cut to the 24 bytes the layout holds.
    EXPECT_EQ(m.getSystemDataByModule(B::DeviceName), textField("Tablet", 24));
    EXPECT_THROW(m.setSystemDataByModule(B::DeviceName, textField("X", 23)), ParseErrorVelkor);
    EXPECT_EQ(m.getText(B::DeviceName), QStringLiteral("Tablet"));
    const QByteArray before = m.getAllData();
    m.setSystemDataByModule(B::PlayState, QByteArray());
    // An empty PlayState payload and a whole-block write both leave the 28-byte image as it was.
    m.setSystemDataByModule(B::WholeBlock, patternBytes(28));
    EXPECT_EQ(m.getAllData(), before);
}
