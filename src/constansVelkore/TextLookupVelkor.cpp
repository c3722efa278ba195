/*
 * Holds the installed locale tables and answers text lookups for the current locale. Install
 * builds two indexes, by full locale name and by language code, and text() walks exact locale,
 * then language, then fallback, then the key itself. The single instance installs the built-in
 * table with the system locale when first used.
 */
#include "constansVelkore/TextLookupVelkor.h"

#include <QLocale>

TextLookupVelkor &TextLookupVelkor::instance()
{
    static TextLookupVelkor lookup;
    return lookup;
}

TextLookupVelkor::TextLookupVelkor()
{
    // The system locale name may differ from every map name; text() then falls back by language
    // code.
    install(LanguageMessageVelkor::keys(), QLocale::system().name());
}

void TextLookupVelkor::install(const LanguageMessageVelkor::Table &translations, const QString &currentLocale,
                               const QString &fallbackLocale)
{
    mTranslations = translations;
    // Both indexes point into mTranslations, so they are rebuilt whenever it is replaced.
    mByName.clear();
    mByLanguage.clear();
    for (int i = 0; i < mTranslations.size(); ++i) {
        const QString &name = mTranslations.at(i).first;
        mByName.insert(name, i);
        // The map added last stands for its language.
        mByLanguage.insert(name.section(QLatin1Char('_'), 0, 0), i);
    }
    setCurrentLocale(currentLocale);
    mFallback = fallbackLocale;
    ++mRevision;
}

void TextLookupVelkor::setCurrentLocale(const QString &locale)
{
    // Some platforms report "en-US"; the maps are named with "_".
    mCurrent = locale;
    mCurrent.replace(QLatin1Char('-'), QLatin1Char('_'));
    ++mRevision;
}

const LanguageMessageVelkor::TextMap *TextLookupVelkor::_map(const QString &name) const
{
    const auto it = mByName.constFind(name);
    return it == mByName.constEnd() ? nullptr : &mTranslations.at(*it).second;
}

QString TextLookupVelkor::text(const QString &key) const
{
    if (mCurrent.isEmpty())
        return key;
    // The exact map: "zh_CN" finds the Chinese map at index 4.
    if (const auto *m = _map(mCurrent); m && m->contains(key))
        return m->value(key);
    // For "zh_SG", language "zh" maps to index 4 ("zh_CN", inserted last), so Chinese text is
    // returned; "en_GB" finds "en_US".
    const QString language = mCurrent.section(QLatin1Char('_'), 0, 0);
    if (const auto it = mByLanguage.constFind(language); it != mByLanguage.constEnd()) {
        const auto &m = mTranslations.at(*it).second;
        if (m.contains(key))
            return m.value(key);
    }
    if (const auto *m = _map(mFallback); m && m->contains(key))
        return m->value(key);
    // A key missing from every map is shown as the key itself.
    return key;
}
