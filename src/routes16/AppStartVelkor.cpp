#include "routes16/AppStartVelkor.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/AppLifecycleVelkor.h"
#include "platformVelkor/LogicRegistryVelkor.h"
#include "platformVelkor/NavigatorVelkor.h"
#include "platformVelkor/OverlayLogicVelkor.h"
#include "routes16/AppRoutesVelkor.h"
#include "routes16/AppWindowVelkor.h"
#include "velkorManger/DataMangerVelkor.h"
#include "velkorManger/ImageMangerVelkor.h"
#include "velkorManger/SocketVelkorManger.h"
#include "widgets/oscilloscopeVelkor/DefDataVelkor.h"

#include <QApplication>
#include <QEvent>

AppStartVelkor::AppStartVelkor() = default;

AppStartVelkor::~AppStartVelkor()
{
    // Pages first (they remove their controllers), then whatever stayed registered.
    mWindow.reset();
    LogicRegistryVelkor::instance().clear();
    OverlayLogicVelkor::instance().dismiss();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void AppStartVelkor::ensureSingletons()
{
    // The process-wide singletons, in this order; the splash page asks again, which creates
    // nothing. The image cache starts decoding on the event loop and does not wait for it.
    DefDataVelkor::instance();
    ImageMangerVelkor::imageMangerVelkor();
    velkorDataManger();
    LogicRegistryVelkor::instance();
}

void AppStartVelkor::_connectLinkMessages()
{
    // The link reports its failures through the overlay. Creating the link manager opens no
    // socket: that happens at the first connect.
    connect(&SocketVelkorManger::instance(), &SocketVelkorManger::messageRequested, this,
            [](SocketVelkorManger::MessageKind kind, const QString &text, int durationMs) {
                auto &overlay = OverlayLogicVelkor::instance();
                if (kind == SocketVelkorManger::MessageKind::Error)
                    overlay.showError(text, durationMs);
                else
                    overlay.showInfo(text, durationMs);
            });
}

void AppStartVelkor::run()
{
    // 1. The toolkit is the QApplication the caller made. 2. Orientation: a desktop window has
    // none to request. 3. The window service: our window, created at once.
    mWindow = std::make_unique<AppWindowVelkor>();
    // 4. The window set-up runs on the event loop; start-up goes on without waiting for it.
    mWindow->startSetup();
    // 6. Singletons, then the controller registry.
    ensureSingletons();
    _connectLinkMessages();
    // 7. The system locale, followed while the application runs.
    auto &lifecycle = AppLifecycleVelkor::instance();
    TextLookupVelkor::instance().setCurrentLocale(lifecycle.localeName());
    _retitle();
    lifecycle.watch(mWindow.get());
    connect(&lifecycle, &AppLifecycleVelkor::localeChanged, this, &AppStartVelkor::_onLocaleChanged);
    // 8. Theme, routes, first route (built now, even before the window shows).
    QApplication::setFont(VelkorKTextStyle::themeFont());
    NavigatorVelkor *navigator = mWindow->navigator();
    navigator->setTransitionDuration(NavigatorVelkor::kFadeMs);
    AppRoutesVelkor::install(*navigator);
    navigator->pushNamed(AppRoutesVelkor::kSplash);
}

void AppStartVelkor::_onLocaleChanged(const QString &locale)
{
    TextLookupVelkor::instance().setCurrentLocale(locale);
    _retitle();
    // Rebuild every view: pages re-read their texts on LanguageChange, controllers redraw.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(qApp, &change);
    LogicRegistryVelkor::instance().updateAll();
}

void AppStartVelkor::_retitle()
{
    // The application's name, in the language of the texts.
    if (mWindow)
        mWindow->setWindowTitle(trVelkor(QStringLiteral("appNameStr")));
}
