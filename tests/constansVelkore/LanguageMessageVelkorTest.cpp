/*
 * Guards the language table: the five locale maps and their order, the exact list of 301 keys in
 * table order, and that every map holds every key. It also checks which texts may be empty and
 * that the traditional-region maps copy English. English texts that other screens depend on are
 * pinned verbatim, odd spellings and non-ASCII punctuation included, and each Chinese text must be
 * translated. mapOf fetches a map by locale name and is shared by the later tests.
 */
#include "constansVelkore/LanguageMessageVelkor.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Every key of the table, in table order. Screens look texts up by these exact names.
const char *const kExpectedKeys[] = {
    "userPrivacyInfoStr",
    "infoOneStr",
    "infoTwoStr",
    "userSerAgrStr",
    "infoAndStr",
    "infoThreeStr",
    "privacyPolicyStr",
    "disagreeStr",
    "agreeStr",
    "prPoStr",
    "userAgreeStr",
    "exit",
    "simplifiedStr",
    "professionalStr",
    "versionStr",
    "inputStr",
    "outPutStr",
    "stFxMonStr",
    "customStr",
    "muteStr",
    "muteAStr",
    "soloStr",
    "sceneStr",
    "noStr",
    "selectStr",
    "sceneTitleStr",
    "fadeTimeStr",
    "lockStr",
    "dateStr",
    "loadStr",
    "saveStr",
    "deleteStr",
    "newStr",
    "copyStr",
    "editStr",
    "pleaseSelectDeleteStr",
    "noLibSelectExportStr",
    "newSceneNameStr",
    "cancelStr",
    "okStr",
    "pleaseSelectSceneStr",
    "selectDeviceStr",
    "deviceNameStr",
    "stateStr",
    "disconnectStr",
    "searchStr",
    "connectStr",
    "connectedStr",
    "successStr",
    "levelMeterStr",
    "inStr",
    "outStr",
    "aflStr",
    "pflStr",
    "bluetoothStr",
    "playerStr",
    "recorderStr",
    "singleStr",
    "orderStr",
    "randomStr",
    "repeatListStr",
    "bluetoothNameStr",
    "oscillatorHeadphoneStr",
    "oscillatorStr",
    "offStr",
    "onStr",
    "openStr",
    "closeStr",
    "whiteNoiseStr",
    "sineWaveStr",
    "pinkNoiseStr",
    "levelStr",
    "destinationStr",
    "headphoneStr",
    "clearSoloStr",
    "frequencyStr",
    "muteGroupStr",
    "muteGStr",
    "sceneLoadingStr",
    "sceneLoadCompleteStr",
    "confirmSaveSceneStr",
    "confirmLoadSceneStr",
    "confirmDeleteSceneStr",
    "sceneSaveCompleteStr",
    "deleteCompleteStr",
    "sceneEditCompleteStr",
    "newSuccessfulStr",
    "sceneCopyCompleteStr",
    "copySceneNameStr",
    "editSceneStr",
    "titleStr",
    "secondStr",
    "connectingStr",
    "searchingStr",
    "noDeviceFoundStr",
    "connectFailedStr",
    "existsStr",
    "pleaseDisconnectStr",
    "ipInfoSwitchStr",
    "pleaseChooseDeviceStr",
    "inputPatchStr",
    "physicalInputStr",
    "defaultPatchStr",
    "clearStr",
    "resetDefaultInfoStr",
    "clearInfoStr",
    "tipsStr",
    "outputPatchStr",
    "outputPatchSignalStr",
    "inputAStr",
    "outputAStr",
    "dcaGroupAStr",
    "customKeyAStr",
    "customLayoutAStr",
    "muteGroyupAStr",
    "preferenceAStr",
    "dcaGroupTitleStr",
    "groupStr",
    "setupStr",
    "versionInfoStr",
    "muteAllStr",
    "preferenceDStr",
    "functionStr",
    "parameterStr",
    "languageStr",
    "chineseStr",
    "englishStr",
    "displayBrightnessStr",
    "powerSaveStr",
    "neverStr",
    "timeSecStr",
    "timeMinStr",
    "panelLockStr",
    "nothingStr",
    "firstLockStr",
    "secondLockStr",
    "sceneModifyPerStr",
    "inputPAGainStr",
    "dGainStr",
    "outPPPrStr",
    "noiseGateStr",
    "duckingStr",
    "modeStr",
    "keyInStr",
    "keyStr",
    "inputNoiseStr",
    "threshStr",
    "rangeStr",
    "releaseStr",
    "holdStr",
    "attackStr",
    "outNoiseStr",
    "delayStr",
    "lrStr",
    "meterStr",
    "feetStr",
    "msStr",
    "resetGeqInfoStr",
    "resetStr",
    "leftStr",
    "rightStr",
    "compressorStr",
    "compressorAStr",
    "ratioStr",
    "gainComStr",
    "softKneeComStr",
    "sendFromStr",
    "extendParamStr",
    "balanceStr",
    "polarityStr",
    "aGainCopyStr",
    "dGainCopyStr",
    "chSourceStr",
    "chLabelStr",
    "iconStr",
    "colorStr",
    "pleaseInputChNameStr",
    "effectStr",
    "hpfStr",
    "lpfStr",
    "eqResetStr",
    "sendToStr",
    "busStr",
    "effectsLibStr",
    "echoStr",
    "reverbStr",
    "distortionStr",
    "chorusStr",
    "wahStr",
    "tremoloStr",
    "pitchShiftStr",
    "flangerStr",
    "effVolumeStr",
    "effDelayStr",
    "effFeedbackStr",
    "effPreDelayStr",
    "effDirectStr",
    "effHiShfGainStr",
    "effHiShfFreqStr",
    "effLoShfGainStr",
    "effLoShfFreqStr",
    "effBiasStr",
    "effOutBrightStr",
    "effInBrightStr",
    "effDriveStr",
    "effTypeStr",
    "effLfoAmountStr",
    "effRateStr",
    "effFiltResoStr",
    "effFiltTypeStr",
    "effWaveformStr",
    "effBankPassStr",
    "effTriangleStr",
    "effSineStr",
    "effAmountStr",
    "effRatioStr",
    "effPreHpStr",
    "effHdampStr",
    "effTimeStr",
    "effDepthStr",
    "effShapeStr",
    "effResetPresetStr",
    "effRenameStr",
    "effRenameSuccStr",
    "effNewComStr",
    "effDeleteComStr",
    "effOperationComStr",
    "effNewEffNameStr",
    "effComfirmDeleteStr",
    "effGeqLinkCancelStr",
    "effGeqLinkSetlStr",
    "confirmResetEqStr",
    "resetInfoStr",
    "linkStr",
    "channelCopyStr",
    "toStr",
    "copyingStr",
    "chCopyCompleteStr",
    "noEnableFunStr",
    "stripStr",
    "pleaseEnterPassStr",
    "passwordErrorStr",
    "baudStr",
    "lockScreenStr",
    "cannotBeEmptyStr",
    "timeLimitInfoStr",
    "deletEffLibInfoStr",
    "unlockInfoStr",
    "engineeringLockStr",
    "effLibNameStr",
    "linearDefaultStr",
    "gentleOverdriveStr",
    "overdriveStr",
    "lightDistortionStr",
    "mediumDistortionStr",
    "fuzzStr",
    "fuzz2Str",
    "inSmoothTubeStr",
    "inTubeStr",
    "inRectifierStr",
    "inAsymmentricalGainStr",
    "highRatioStr",
    "ls_freStr",
    "ls_gainStr",
    "fs_freStr",
    "fs_gainStr",
    "soundCardInfoStr",
    "soundCardStr",
    "exitStr",
    "autoNotchStr",
    "slowStr",
    "middleStr",
    "fastStr",
    "autoGainControlStr",
    "a_g_c_Str",
    "targetStr",
    "startStr",
    "releaseTimeStr",
    "autoMixerStr",
    "helpStr",
    "iKnowStr",
    "a_m_instructionsStr",
    "changeConferenceStr",
    "changePerformanceStr",
    "importStr",
    "exportStr",
    "importInfoStr",
    "exportSceneNameStr",
    "sceneExtensionFailStr",
    "fileExistsStr",
    "exportFailedStr",
    "exportedToStr",
    "chooseSceneFileStr",
    "sceneModelMismatchStr",
    "importNoLinkStr",
    "eqLibraryStr",
    "gateLibraryStr",
    "compLibraryStr",
    "geqLibraryStr",
    "appNameStr",
    "mixerHelpnfoStr",
};

// Searches the table linearly by locale name and returns a reference into the caller's table, so
// that table must outlive the result.
const LanguageMessageVelkor::TextMap &mapOf(const LanguageMessageVelkor::Table &t, const char *name)
{
    for (const auto &entry : t)
        if (entry.first == QLatin1String(name))
            return entry.second;
    // When the name is missing, it records a non-fatal failure and hands back one static empty
    // map, so the calling test goes on and fails on its own checks.
    static const LanguageMessageVelkor::TextMap none;
    ADD_FAILURE() << "no map " << name;
    return none;
}

} // namespace

TEST(LanguageMessageVelkor, FiveMapsInLookupOrder)
{
    const auto table = LanguageMessageVelkor::keys();
    QStringList names;
    for (const auto &entry : table)
        names << entry.first;
    // The order is pinned as well as the names: the three traditional regions come first, then
    // en_US, with zh_CN last.
    EXPECT_EQ(names, QStringList({"zh_TW", "zh_HK", "zh_MO", "en_US", "zh_CN"}));
}

TEST(LanguageMessageVelkor, ExactlyTheExpectedKeysInOrder)
{
    QStringList expected;
    for (const char *k : kExpectedKeys)
        expected << QString::fromLatin1(k);
    // Guards the hand-kept list itself, so a key added to or dropped from kExpectedKeys shows up
    // here before the comparison.
    ASSERT_EQ(expected.size(), 301);
    // keyOrder must match element by element, so a reordering fails even when the set of keys is
    // the same.
    EXPECT_EQ(LanguageMessageVelkor::keyOrder(), expected);
    // Building a set and comparing sizes catches a name listed twice, which the ordered comparison
    // would accept if the table repeated it too.
    EXPECT_EQ(QSet<QString>(expected.begin(), expected.end()).size(), expected.size()) << "duplicate key";

    // Lower camel case ending in "Str", with one exception; "dataErrorStr" is only ever logged.
    const QRegularExpression shape(QStringLiteral("^[a-z][A-Za-z0-9_]*Str$"));
    for (const QString &k : expected) {
        // exit is the only key allowed outside the pattern of a lower-case start and an Str
        // ending.
        if (k != QLatin1String("exit")) {
            EXPECT_TRUE(shape.match(k).hasMatch()) << k.toStdString();
        }
    }
    // dataErrorStr must stay out of every map, so a lookup of it returns the key unchanged.
    for (const auto &entry : LanguageMessageVelkor::keys())
        EXPECT_FALSE(entry.second.contains(QStringLiteral("dataErrorStr")));
}

TEST(LanguageMessageVelkor, EveryMapHoldsEveryKeyAndNothingElse)
{
    const auto table = LanguageMessageVelkor::keys();
    const QStringList order = LanguageMessageVelkor::keyOrder();
    for (const auto &[name, map] : table) {
        // Equal sizes plus every expected key being present mean a map holds nothing beyond the
        // expected keys.
        EXPECT_EQ(map.size(), order.size()) << name.toStdString();
        for (const QString &k : order) {
            // ASSERT ends the test at the first missing key, so a broken map is reported once
            // instead of once per key.
            ASSERT_TRUE(map.contains(k)) << name.toStdString() << " lacks " << k.toStdString();
            // Only "infoThreeStr" is empty, and only in English.
            if (map.value(k).isEmpty()) {
                // The name check rejects only zh_CN, so the traditional-region maps, which copy
                // English, may also leave this key empty.
                EXPECT_TRUE(k == QLatin1String("infoThreeStr") && name != QLatin1String("zh_CN"))
                    << name.toStdString() << " " << k.toStdString();
            }
        }
    }
}

TEST(LanguageMessageVelkor, TraditionalRegionsCarryTheEnglishTexts)
{
    const auto table = LanguageMessageVelkor::keys();
    const auto &en = mapOf(table, "en_US");
    // Each traditional-region map must equal the English map, key for key and text for text.
    EXPECT_EQ(mapOf(table, "zh_TW"), en);
    EXPECT_EQ(mapOf(table, "zh_HK"), en);
    EXPECT_EQ(mapOf(table, "zh_MO"), en);
}

TEST(LanguageMessageVelkor, NoChineseTextEqualsItsEnglishText)
{
    const auto table = LanguageMessageVelkor::keys();
    const auto &en = mapOf(table, "en_US");
    const auto &zh = mapOf(table, "zh_CN");
    // Matches any character of the Han script.
    const QRegularExpression han(QStringLiteral("\\p{Han}"));
    for (const QString &k : LanguageMessageVelkor::keyOrder()) {
        // Each key's Chinese text must both differ from its English text and contain a Han
        // character; the second check also catches an empty Chinese text.
        EXPECT_NE(zh.value(k), en.value(k)) << k.toStdString();
        EXPECT_TRUE(han.match(zh.value(k)).hasMatch()) << "untranslated " << k.toStdString();
    }
}

TEST(LanguageMessageVelkor, EnglishTextsAsTheyStand)
{
    // Copies the map rather than binding a reference, because the table returned by keys() is a
    // temporary that ends with this statement.
    const auto en = mapOf(LanguageMessageVelkor::keys(), "en_US");
    const struct
    {
        const char *key;
        const char *text;
    } cases[] = {
        // The texts subsystems 1 and 2 rely on.
        {"connectFailedStr", "Connect Failed"},
        {"existsStr", "There is a wireless terminal connected to the mixing console"},
        {"successStr", "Success"},
        {"nothingStr", "None"},
        {"noiseGateStr", "GATE"},
        {"duckingStr", "DUCKING"},
        {"aflStr", "AFL"},
        {"pflStr", "PFL"},
        {"slowStr", "Slow"},
        {"middleStr", "Middle"},
        {"fastStr", "Fast"},
        {"resetInfoStr", "Confirm to reset?"},
        {"cancelStr", "Cancel"},
        {"okStr", "OK"},
        {"iKnowStr", "OK"},
        {"cannotBeEmptyStr", "Cannot be empty"},
        // Odd spellings, shared texts, full-width punctuation and line breaks are kept.
        {"levelMeterStr", "LEVEL MATER"},
        {"muteGroyupAStr", "Mute Group"},
        {"muteAStr", "Mute"},
        {"muteGStr", "Mute"},
        {"openStr", "ON"},
        {"onStr", "ON"},
        {"inAsymmentricalGainStr", "In:Asymmetrical Gain"},
        {"confirmSaveSceneStr", "Confirm to save this scene\uFF1F"},
        {"eqLibraryStr", "EQ Library\uFF1A"},
        {"userSerAgrStr", "\u300AUser Agreement\u300B"},
        {"infoThreeStr", ""},
        {"infoOneStr", "You need to agree to the privacy protection guidance service and service license "
                       "agreement to use this APP. If you don't agree, we regret that we can't provide you "
                       "with services.\n"},
        {"secondStr", "s"},
    };
    // ASSERT stops at a missing key, so value() never hands back an empty default that could pass
    // the empty-text case.
    for (const auto &c : cases) {
        ASSERT_TRUE(en.contains(QString::fromLatin1(c.key))) << c.key;
        EXPECT_EQ(en.value(QString::fromLatin1(c.key)), QString::fromUtf8(c.text)) << c.key;
    }
    // The long help text is checked by its opening, its separators and a few marks instead of in
    // full.
    const QString help = en.value(QStringLiteral("mixerHelpnfoStr"));
    EXPECT_TRUE(help.startsWith(QStringLiteral("1. Select the channel switch button")));
    // Exactly three blank-line separators means four paragraphs in all.
    EXPECT_EQ(help.count(QStringLiteral("\n\n")), 3);
    EXPECT_TRUE(help.contains(QString::fromUtf8("\u2018Enable\u2019")));
    EXPECT_TRUE(help.contains(QString::fromUtf8("4\u3001The upper level")));
}

TEST(LanguageMessageVelkor, KeysSharingAnEnglishTextKeepTheirOwnChinese)
{
    const auto zh = mapOf(LanguageMessageVelkor::keys(), "zh_CN");
    // openStr and onStr share the English text ON, and okStr and iKnowStr share OK, yet each key
    // keeps a Chinese text of its own.
    EXPECT_EQ(zh.value("openStr"), QString::fromUtf8("\u5F00"));
    EXPECT_EQ(zh.value("onStr"), QString::fromUtf8("\u5F00\u542F"));
    EXPECT_EQ(zh.value("okStr"), QString::fromUtf8("\u786E\u5B9A"));
    EXPECT_EQ(zh.value("iKnowStr"), QString::fromUtf8("\u6211\u77E5\u9053\u4E86"));
}
