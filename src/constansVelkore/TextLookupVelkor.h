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
    // Moves on whenever what text() returns may have changed (new tables, another locale): what
    // was built from texts is built again only when it differs.
    quint64 revision() const { return mRevision; }

    QString text(const QString &key) const;

private:
    TextLookupVelkor();
    const LanguageMessageVelkor::TextMap *_map(const QString &name) const;

    LanguageMessageVelkor::Table mTranslations;
    QHash<QString, int> mByName;
    QHash<QString, int> mByLanguage;
    QString mCurrent;
    QString mFallback = QStringLiteral("en_US");
    quint64 mRevision = 0;
};

// Shorthand used by every screen.
inline QString trVelkor(const QString &key) { return TextLookupVelkor::instance().text(key); }
