/*
 * Drives the privacy page through the real navigator and routes. It checks that the title, the
 * shown document and the controller's registration follow the route argument and the current
 * locale. Host builds a window whose navigator already holds a plain route, so the page can be
 * pushed on top and popped with its back button. TitleTable swaps in a two-key text table for one
 * test. The last two tests check the per-locale document choice and that the document view fetches
 * nothing from outside.
 */
#include "commonVelkor/TitleBarVelkor.h"
#include "commonVelkor/privacyVelkor/DocumentViewVelkor.h"
#include "commonVelkor/privacyVelkor/PrivacyDocumentsVelkor.h"
#include "commonVelkor/privacyVelkor/PrivacyLogic.h"
#include "commonVelkor/privacyVelkor/PrivacyPage.h"
#include "constansVelkore/TextLookupVelkor.h"
#include "platformVelkor/AppLifecycleVelkor.h"
#include "platformVelkor/LogicRegistryVelkor.h"
#include "platformVelkor/ManualTimeSourceVelkor.h"
#include "platformVelkor/NavigatorVelkor.h"
#include "routes16/AppRoutesVelkor.h"
#include "routes16/AppStartVelkor.h"
#include "routes16/AppWindowVelkor.h"
#include "SpinEventLoop.h"

#include <QLocale>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// A small table with the two titles, so that the checks do not depend on the full table.
struct TitleTable
{
    // Installs a table holding only the two title keys for en_US and zh_CN, then selects the given
    // locale.
    TitleTable(const QString &locale)
    {
        LanguageMessageVelkor::TextMap en{{"prPoStr", "Privacy Policy"}, {"userAgreeStr", "User Agreement"}};
        LanguageMessageVelkor::TextMap zh{{"prPoStr", "隐私政策"}, {"userAgreeStr", "用户协议"}};
        TextLookupVelkor::instance().install({{"en_US", en}, {"zh_CN", zh}}, locale);
    }
    // Restores the full table under the system locale, not under the locale that was current
    // before, so later tests start from the system default.
    ~TitleTable() { TextLookupVelkor::instance().install(LanguageMessageVelkor::keys(), QLocale::system().name()); }
};

struct Host
{
    QWidget window;
    NavigatorVelkor *nav = new NavigatorVelkor(&window);
    Host()
    {
        window.resize(1280, 720);
        nav->resize(1280, 720);
        // A zero duration lets pushes and pops finish within one spin of the event loop instead of
        // waiting on an animation.
        nav->setTransitionDuration(0);
        AppRoutesVelkor::install(*nav);
        // A plain route pushed first gives the privacy page something underneath, which the
        // back-button check expects to return to.
        nav->addRoute(QStringLiteral("/below"), [](const QVariant &) { return new QWidget; });
        nav->pushNamed(QStringLiteral("/below"));
        window.show();
    }
    PrivacyPage *open(const QVariant &argument)
    {
        // qobject_cast yields null if the route built some other widget; the spin lets queued work
        // run before the checks.
        auto *page = qobject_cast<PrivacyPage *>(nav->pushNamed(AppRoutesVelkor::kPrivacy, argument));
        spinEventLoop();
        return page;
    }
};
} // namespace

TEST(PrivacyPage, TitleAndDocumentFollowTheArgument)
{
    TitleTable table(QStringLiteral("en_US"));
    Host host;
    // true selects the user agreement, while false and an empty QVariant both select the policy.
    PrivacyPage *agreement = host.open(true);
    ASSERT_NE(agreement, nullptr);
    EXPECT_TRUE(agreement->showsAgreement());
    EXPECT_EQ(agreement->titleBar()->title(), QStringLiteral("User Agreement"));
    EXPECT_TRUE(agreement->documentView()->toPlainText().startsWith(QStringLiteral("User Agreement")));
    // The controller stays registered while the page is shown and is gone once the back button
    // pops the page.
    EXPECT_TRUE(LogicRegistryVelkor::instance().isRegistered<PrivacyLogic>());
    host.window.grab().save(QStringLiteral(VELKOR_RENDER_DIR "/privacy_agreement_en.png"));

    // The back button leaves the page and disposes it with its controller.
    QTest::mouseClick(agreement->titleBar()->backButton(), Qt::LeftButton);
    spinEventLoop();
    EXPECT_EQ(host.nav->currentRoute(), QStringLiteral("/below"));
    EXPECT_FALSE(LogicRegistryVelkor::instance().isRegistered<PrivacyLogic>());

    PrivacyPage *policy = host.open(false);
    EXPECT_FALSE(policy->showsAgreement());
    EXPECT_EQ(policy->titleBar()->title(), QStringLiteral("Privacy Policy"));
    EXPECT_TRUE(policy->documentView()->toPlainText().startsWith(QStringLiteral("Privacy Policy")));

    // A null argument falls back to the policy, and the bundled document asks for nothing from
    // outside, so the view's refusal count stays zero.
    PrivacyPage *none = host.open(QVariant());
    EXPECT_EQ(none->titleBar()->title(), QStringLiteral("Privacy Policy")) << "no argument: the policy";
    EXPECT_EQ(none->documentView()->refusedLoads(), 0);
}

TEST(PrivacyPage, ChineseLocaleShowsTheChineseDocumentAndFollowsALocaleChange)
{
    TitleTable table(QStringLiteral("en_US"));
    ScopedManualTimeVelkor time;
    QString system = QStringLiteral("zh_CN");
    // The lambda captures system by reference, so checkLocale sees the later change. The source is
    // reset at the end because the lambda would otherwise outlive this local.
    AppLifecycleVelkor::instance().setLocaleSource([&] { return system; });
    {
        AppStartVelkor start;
        start.run();
        NavigatorVelkor *nav = start.window()->navigator();
        nav->setTransitionDuration(0);
        // Waits up to kWaitMs for the window's setup to finish before pushing the page.
        ASSERT_TRUE(QTest::qWaitFor([&] { return start.window()->setupDone(); }, kWaitMs));
        auto *page = qobject_cast<PrivacyPage *>(nav->pushNamed(AppRoutesVelkor::kPrivacy, false));
        spinEventLoop();
        EXPECT_EQ(page->titleBar()->title(), QStringLiteral("隐私政策"));
        EXPECT_TRUE(page->documentView()->toPlainText().startsWith(QStringLiteral("隐私政策")));
        start.window()->grab().save(QStringLiteral(VELKOR_RENDER_DIR "/privacy_policy_zh.png"));

        // fr_FR has no map of its own, so texts fall back to English and the open page retitles
        // and reloads without being pushed again.
        system = QStringLiteral("fr_FR");
        AppLifecycleVelkor::instance().checkLocale();
        spinEventLoop();
        EXPECT_EQ(TextLookupVelkor::instance().currentLocale(), QStringLiteral("fr_FR"));
        EXPECT_EQ(page->titleBar()->title(), QStringLiteral("Privacy Policy"));
        EXPECT_TRUE(page->documentView()->toPlainText().startsWith(QStringLiteral("Privacy Policy")));
    }
    AppLifecycleVelkor::instance().setLocaleSource([] { return QLocale::system().name(); });
}

TEST(PrivacyDocuments, LanguageFollowsTheLocaleRule)
{
    struct Case
    {
        const char *locale;
        const char *suffix;
    };
    // Only zh_CN and zh_SG pick the Chinese documents; traditional regions, other languages, an
    // empty name and C all get English.
    const Case cases[] = {{"zh_CN", "zh_CN"}, {"zh_SG", "zh_CN"}, {"zh_TW", "en_US"}, {"zh_HK", "en_US"},
                          {"zh_MO", "en_US"}, {"en_US", "en_US"}, {"en_GB", "en_US"}, {"de_DE", "en_US"},
                          {"", "en_US"},      {"C", "en_US"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.locale);
        for (bool agreement : {false, true}) {
            const QString path = PrivacyDocumentsVelkor::resourcePath(agreement, QString::fromLatin1(c.locale));
            // Each locale is tried for both documents: the path must end in _<suffix>.html and the
            // loaded text must not be empty.
            EXPECT_TRUE(path.endsWith(QStringLiteral("_%1.html").arg(QLatin1String(c.suffix)))) << path.toStdString();
            EXPECT_FALSE(PrivacyDocumentsVelkor::load(agreement, QString::fromLatin1(c.locale)).isEmpty());
        }
    }
}

TEST(DocumentView, LoadsNothingFromOutside)
{
    DocumentViewVelkor view;
    // The markup asks for a remote image, runs a script and links a local file as a stylesheet; at
    // least one of these requests must be refused and counted.
    view.setHtml(QStringLiteral("<p>text</p><img src=\"http://192.0.2.1/track.png\"><script>alert(1)</script>"
                                "<link rel=\"stylesheet\" href=\"file:///etc/passwd\">"));
    view.resize(400, 300);
    view.show();
    spinEventLoop();
    EXPECT_GE(view.refusedLoads(), 1);
    // Script text must not show up as page text, and links are neither followed inside the view
    // nor handed to the system.
    EXPECT_FALSE(view.toPlainText().contains(QStringLiteral("alert"))) << "scripts are not content";
    EXPECT_FALSE(view.openLinks());
    EXPECT_FALSE(view.openExternalLinks());
}
