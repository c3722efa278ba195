/*
 * Checks SystemModelVelkor, whose block is a run of numbered modules at fixed offsets. It comes in
 * two lengths: a 191-byte performance block, and a conference block with one more byte for module
 * 44. knownBlock builds the performance block field by field. The tests parse with refreshAllData,
 * whose second argument picks the conference length, then read modules back by number and push
 * single modules. They also check the equaliser-library flag that getHaveEqLib derives from the
 * app version text.
 */
#include "modelsVelkor/SystemModelVelkor.h"
#include "utilsVelkor/ParseErrorVelkor.h"

#include "BytesVelkor.h"

#include <gtest/gtest.h>

namespace {
// A performance-model block with recognisable fields.
QByteArray knownBlock()
{
    // Modules 0 to 34 are one byte each.
    QByteArray b = patternBytes(35, 5);                  // modules 0 .. 34
    b += bytesOf({0xA1, 0xA2, 0xA3, 0xA4});              // 35
    b += textField("V1.2.3", 36);                        // 36
    b += textField("F2.0", 36);                          // 37
    b += textField("D3.0", 36);                          // 38
    b += textField("E4.0", 36);                          // 39
    b += QByteArray("1234");                             // 40
    // Module 41 is one byte, 42 a little-endian two-byte rate and 43 one byte. The block ends at
    // 35 + 4 + 4 × 36 + 4 + 4 = 191 bytes.
    b += bytesOf({1, 0x05, 0x01, 7});                    // 41, 42, 43
    return b;
}
} // namespace

TEST(SystemModelVelkor, ParsesEveryModuleAtItsOffset)
{
    SystemModelVelkor m;
    const QByteArray b = knownBlock();
    ASSERT_EQ(b.size(), SystemModelVelkor::kPerformanceLength);
    m.refreshAllData(b, false);
    for (int module = 0; module <= 34; ++module)
        EXPECT_EQ(m.getValue(module), quint8(b.at(module))) << module;
    EXPECT_EQ(m.getSystemDataByModule(35), bytesOf({0xA1, 0xA2, 0xA3, 0xA4}));
    EXPECT_EQ(m.getText(SystemModelVelkor::VersionApp), QStringLiteral("V1.2.3"));
    EXPECT_EQ(m.getText(SystemModelVelkor::VersionFader), QStringLiteral("F2.0"));
    EXPECT_EQ(m.getText(SystemModelVelkor::VersionDsp), QStringLiteral("D3.0"));
    EXPECT_EQ(m.getText(SystemModelVelkor::VersionEffects), QStringLiteral("E4.0"));
    EXPECT_EQ(m.getSystemDataByModule(SystemModelVelkor::LockCode), QByteArray("1234"));
    EXPECT_EQ(m.getValue(SystemModelVelkor::HideSceneDate), 1);
    EXPECT_EQ(m.getSystemDataByModule(SystemModelVelkor::BaudRate), bytesOf({0x05, 0x01}));
    // 0x05 + 0x01 × 256 = 0x0105.
    EXPECT_EQ(m.getNumber(SystemModelVelkor::BaudRate), 0x0105u);
    EXPECT_EQ(m.getValue(SystemModelVelkor::CopyChannelSource), 7);
}

TEST(SystemModelVelkor, SoundCardModeOnlyFromTheConferenceModel)
{
    SystemModelVelkor m;
    // Module 44 is set before the parse and survives it, because a performance block has no byte
    // for it.
    m.setSystemDataByModule(SystemModelVelkor::SoundCardMode, bytesOf({1}));
    m.refreshAllData(knownBlock(), false);
    EXPECT_EQ(m.getValue(SystemModelVelkor::SoundCardMode), 1) << "a 191-byte block keeps module 44";

    m.refreshAllData(knownBlock() + bytesOf({0}), true);
    EXPECT_EQ(m.getValue(SystemModelVelkor::SoundCardMode), 0);
    // With the conference flag, a 191-byte block is one byte short and throws.
    EXPECT_THROW(m.refreshAllData(knownBlock(), true), ParseErrorVelkor) << "conference block needs 192";
}

TEST(SystemModelVelkor, ModuleSetterAndGetter)
{
    SystemModelVelkor m;
    EXPECT_EQ(m.getValue(29), 1) << "default";
    m.setSystemDataByModule(29, bytesOf({0}));
    EXPECT_EQ(m.getValue(29), 0);

    // The one-byte field keeps the first byte and drops the rest.
    m.setSystemDataByModule(SystemModelVelkor::Brightness, bytesOf({80, 99}));
    EXPECT_EQ(m.getSystemDataByModule(SystemModelVelkor::Brightness), bytesOf({80}));

    m.setSystemDataByModule(SystemModelVelkor::LockCode, QByteArray("98765"));
    EXPECT_EQ(m.getSystemDataByModule(SystemModelVelkor::LockCode), QByteArray("9876")) << "cut to the field";
    // A one-byte BaudRate payload throws and leaves the zeroed field.
    EXPECT_THROW(m.setSystemDataByModule(SystemModelVelkor::BaudRate, bytesOf({3})), ParseErrorVelkor);
    EXPECT_EQ(m.getSystemDataByModule(SystemModelVelkor::BaudRate), bytesOf({0, 0})) << "unchanged";

    // getAllData(true) gives the conference image, so module 44 is compared too.
    const QByteArray before = m.getAllData(true);
    m.setSystemDataByModule(SystemModelVelkor::Brightness, QByteArray());
    m.setSystemDataByModule(50, bytesOf({1}));
    EXPECT_EQ(m.getAllData(true), before) << "empty list or unknown module change nothing";
    EXPECT_EQ(m.getSystemDataByModule(50), QByteArray());
    // Unknown or negative module numbers read as empty bytes or 0.
    EXPECT_EQ(m.getSystemDataByModule(-1), QByteArray());
    EXPECT_EQ(m.getValue(255), 0);
}

TEST(SystemModelVelkor, HaveEqLibFromTheAppVersion)
{
    // The leading V is optional, as 1.1 shows. V2 with a single number, the non-numeric Vx.y and
    // V1..3 with an empty part are all false. V1.0.9 is false while V1.2.3 and V1.10.0 are true,
    // so 10 counts as ten.
    const struct
    {
        const char *version;
        bool expected;
    } rows[] = {
        {"", false},       {"V1.2.3", true}, {"V1.0.9", false}, {"V1.10.0", true},
        {"V2", false},     {"Vx.y", false},  {"1.1", true},     {"V1..3", false},
    };
    for (const auto &row : rows) {
        SystemModelVelkor m;
        QByteArray b = knownBlock();
        // Offset 39 is module 36, the app version field: 35 one-byte modules plus the 4-byte
        // module 35.
        b.replace(39, 36, textField(row.version, 36));
        m.refreshAllData(b, false);
        EXPECT_EQ(m.getHaveEqLib(), row.expected) << row.version;
    }
}
