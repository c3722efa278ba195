#pragma once

#include <QString>

// The privacy policy and the user agreement shipped with the application, in English and
// Simplified Chinese. The language follows the text lookup's rule: Simplified Chinese for
// Chinese locales except zh_TW, zh_HK and zh_MO, English for every other locale.
class PrivacyDocumentsVelkor
{
public:
    static QString resourcePath(bool agreement, const QString &locale);
    // The document's HTML; empty only if the resource is missing.
    static QString load(bool agreement, const QString &locale);
};
