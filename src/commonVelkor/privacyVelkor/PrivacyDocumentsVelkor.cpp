/*
 * Maps a locale to one of two bundled HTML resources and reads it as UTF-8.
 */
#include "commonVelkor/privacyVelkor/PrivacyDocumentsVelkor.h"

#include <QFile>

QString PrivacyDocumentsVelkor::resourcePath(bool agreement, const QString &locale)
{
    // Example: zh_SG gives language zh outside the traditional regions, so zh_CN; zh_HK and fr_FR
    // both fall to en_US.
    const QString language = locale.section(QLatin1Char('_'), 0, 0);
    const bool traditionalRegion = locale == QLatin1String("zh_TW") || locale == QLatin1String("zh_HK") ||
                                   locale == QLatin1String("zh_MO");
    const QString suffix = (language == QLatin1String("zh") && !traditionalRegion) ? QStringLiteral("zh_CN")
                                                                                   : QStringLiteral("en_US");
    return QStringLiteral(":/documentsVelkor/%1_%2.html")
        .arg(agreement ? QStringLiteral("agreement") : QStringLiteral("privacy"), suffix);
}

QString PrivacyDocumentsVelkor::load(bool agreement, const QString &locale)
{
    QFile file(resourcePath(agreement, locale));
    // A missing resource yields an empty string rather than an error.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}
