#include "routes16/AppRoutesVelkor.h"

#include "commonVelkor/privacyVelkor/PrivacyPage.h"
#include "platformVelkor/NavigatorVelkor.h"
#include "routes16/home/HomeVlkPage.h"
#include "routes16/splashVelkor/SplashVlkPage.h"

void AppRoutesVelkor::install(NavigatorVelkor &navigator)
{
    navigator.addRoute(kSplash, [](const QVariant &) { return new SplashVlkPage; });
    navigator.addRoute(kHome, [](const QVariant &) { return new HomeVlkPage; });
    // The page takes its flag from the route's argument when it is first shown.
    navigator.addRoute(kPrivacy, [](const QVariant &) { return new PrivacyPage; });
}
