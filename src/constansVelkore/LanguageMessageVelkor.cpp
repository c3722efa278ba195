/*
 * Builds the locale tables from one list of rows, each giving a key with its English and
 * Simplified Chinese text. Every locale but "zh_CN" gets the English map.
 */
#include "constansVelkore/LanguageMessageVelkor.h"

namespace {
// One entry of the table: the lookup key and its text in each of the two languages, all UTF-8
// literals.
struct Row
{
    const char *key;
    const char *en;
    const char *zh;
};

// Key, English, Simplified Chinese: in table order.
const Row kRows[] = {
    {"connectFailedStr", "Connect Failed", "连接失败"},
    {"existsStr", "There is a wireless terminal connected to the mixing console", "已有无线终端连接调音台"},
    {"successStr", "Success", "成功"},
    {"cancelStr", "Cancel", "取消"},
    {"okStr", "OK", "确定"},
};
} // namespace

LanguageMessageVelkor::Table LanguageMessageVelkor::keys()
{
    // Both maps are filled from the same rows, so each key is in both or in neither.
    TextMap en;
    TextMap zh;
    for (const Row &r : kRows) {
        en.insert(QString::fromUtf8(r.key), QString::fromUtf8(r.en));
        zh.insert(QString::fromUtf8(r.key), QString::fromUtf8(r.zh));
    }
    return {{QStringLiteral("zh_TW"), en},
            {QStringLiteral("zh_HK"), en},
            {QStringLiteral("zh_MO"), en},
            {QStringLiteral("en_US"), en},
            {QStringLiteral("zh_CN"), zh}};
}
