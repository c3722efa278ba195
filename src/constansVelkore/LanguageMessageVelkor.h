#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The translation table: one text map per locale, in the order the lookup relies on.
class LanguageMessageVelkor
{
public:
    using TextMap = QHash<QString, QString>;
    using Table = QList<QPair<QString, TextMap>>;

    // Builds the whole table: "zh_TW", "zh_HK", "zh_MO", "en_US", "zh_CN", in this order.
    static Table keys();
    // The keys in table order (the maps themselves are unordered).
    static QStringList keyOrder();
};
