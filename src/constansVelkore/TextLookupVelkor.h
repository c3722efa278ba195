#pragma once

#include "constansVelkore/LanguageMessageVelkor.h"

#include <QString>

// Text lookup by key with locale fallback: the exact locale's map, then the map that stands for
// the same language (the last one added with that language code), then "en_US", else the key.
class TextLookupVelkor
{
public:
    static TextLookupVelkor &instance();

    void install(const LanguageMessageVelkor::Table &translations, const QString &currentLocale,
                 const QString &fallbackLocale = QStringLiteral("en_US"));
    void setCurrentLocale(const QString &locale);
    QString currentLocale() const { return mCurrent; }

    QString text(const QString &key) const;

private:
    TextLookupVelkor();
    const LanguageMessageVelkor::TextMap *_map(const QString &name) const;

    LanguageMessageVelkor::Table mTranslations;
    QHash<QString, int> mByName;
    QHash<QString, int> mByLanguage;
    QString mCurrent;
    QString mFallback = QStringLiteral("en_US");
};

// Shorthand used by every screen.
inline QString trVelkor(const QString &key) { return TextLookupVelkor::instance().text(key); }
