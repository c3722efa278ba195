#pragma once

#include <QString>

class NavigatorVelkor;

// The route table: the splash page, the home frame and the privacy page.
class AppRoutesVelkor
{
public:
    static inline const QString kSplash = QStringLiteral("/pageSplash");
    static inline const QString kHome = QStringLiteral("/homePage");
    // Argument: true shows the user agreement, false the privacy policy.
    static inline const QString kPrivacy = QStringLiteral("/privacy");

    static void install(NavigatorVelkor &navigator);
};
