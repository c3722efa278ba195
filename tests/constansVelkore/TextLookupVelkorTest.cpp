#include "constansVelkore/TextLookupVelkor.h"

#include <gtest/gtest.h>

namespace {

// The lookup is process-wide: each test sets its locale and puts the previous one back.
class TextLookupVelkorTest : public ::testing::Test
{
protected:
    void SetUp() override { mSaved = TextLookupVelkor::instance().currentLocale(); }
    void TearDown() override { TextLookupVelkor::instance().setCurrentLocale(mSaved); }

    static QString under(const char *locale, const char *key)
    {
        TextLookupVelkor::instance().setCurrentLocale(QString::fromLatin1(locale));
        return trVelkor(QString::fromLatin1(key));
    }

    QString mSaved;
};

const QString kLevelMeterZh = QString::fromUtf8("\u7535\u5E73\u8868"); // 电平表
const QString kSoloZh = QString::fromUtf8("\u76D1\u542C");             // 监听

} // namespace

TEST_F(TextLookupVelkorTest, LocaleRules)
{
    const struct
    {
        const char *locale;
        const char *key;
        QString text;
    } cases[] = {
        // Exact map.
        {"zh_CN", "levelMeterStr", kLevelMeterZh},
        {"zh_CN", "soloStr", kSoloZh},
        {"en_US", "levelMeterStr", "LEVEL MATER"},
        // Traditional regions have maps of their own holding the English texts.
        {"zh_TW", "levelMeterStr", "LEVEL MATER"},
        {"zh_HK", "levelMeterStr", "LEVEL MATER"},
        {"zh_MO", "soloStr", "SOLO"},
        // Same language: the last "zh" map added stands for Chinese, "en_US" for English.
        {"zh_SG", "levelMeterStr", kLevelMeterZh},
        {"zh", "soloStr", kSoloZh},
        {"en_GB", "soloStr", "SOLO"},
        {"en-US", "okStr", "OK"},
        // Other languages fall back to English.
        {"fr_FR", "levelMeterStr", "LEVEL MATER"},
        {"de_DE", "confirmSaveSceneStr", QString::fromUtf8("Confirm to save this scene\uFF1F")},
        {"C", "cancelStr", "Cancel"},
        // An empty text is a text, not a miss.
        {"en_US", "infoThreeStr", ""},
        {"zh_CN", "infoThreeStr", QString::fromUtf8("\uFF0C\u6765\u4E86\u89E3\u8BE6\u7EC6\u4FE1\u606F\u3002")},
        // Unknown keys come back unchanged, under every locale and with no locale at all.
        {"zh_CN", "IP:", "IP:"},
        {"zh_TW", "IP:", "IP:"},
        {"fr_FR", "MTRX1-2", "MTRX1-2"},
        {"en_US", "dataErrorStr", "dataErrorStr"},
        {"", "okStr", "okStr"},
    };
    for (const auto &c : cases) {
        const QString got = under(c.locale, c.key);
        EXPECT_EQ(got, c.text) << c.locale << " " << c.key << " -> " << got.toStdString();
    }
}

TEST_F(TextLookupVelkorTest, EveryKeyUnderAForeignLocaleIsEnglish)
{
    const auto table = LanguageMessageVelkor::keys();
    const auto &en = table.at(3).second;
    ASSERT_EQ(table.at(3).first, QStringLiteral("en_US"));
    for (const char *locale : {"fr_FR", "de_DE"}) {
        TextLookupVelkor::instance().setCurrentLocale(QString::fromLatin1(locale));
        for (const QString &k : LanguageMessageVelkor::keyOrder())
            EXPECT_EQ(trVelkor(k), en.value(k)) << locale << " " << k.toStdString();
    }
}

TEST_F(TextLookupVelkorTest, ALocaleChangeTakesEffectAtTheNextLookup)
{
    EXPECT_EQ(under("en_US", "okStr"), QStringLiteral("OK"));
    EXPECT_EQ(under("zh_CN", "okStr"), QString::fromUtf8("\u786E\u5B9A"));
    EXPECT_EQ(under("zh_CN", "iKnowStr"), QString::fromUtf8("\u6211\u77E5\u9053\u4E86"));
}
