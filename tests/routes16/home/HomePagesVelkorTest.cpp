/*
 * Checks the page registry behind the home frame: out-of-range indexes are refused, and a page
 * registered at kMainPage is built by HomeVlkPage as its current page, parented to it and placed
 * under the top bar.
 */
#include "platformVelkor/DesignSizeVelkor.h"
#include "routes16/home/HomePagesVelkor.h"
#include "routes16/home/HomeVlkPage.h"

#include <QLabel>
#include <gtest/gtest.h>

TEST(HomePages, PagesArePluggedInByIndex)
{
    // -1, 9 and 1000 fall outside the accepted range, so none of these registrations takes.
    for (int bad : {-1, 9, 1000})
        HomePagesVelkor::registerPage(bad, [](QWidget *p) { return new QWidget(p); });
    for (int i = -1; i <= 9; ++i)
        EXPECT_FALSE(HomePagesVelkor::hasPage(i)) << i;
    EXPECT_EQ(HomePagesVelkor::createPage(12, nullptr), nullptr);

    HomePagesVelkor::registerPage(HomePagesVelkor::kMainPage, [](QWidget *parent) {
        auto *l = new QLabel(QStringLiteral("main"), parent);
        l->setObjectName(QStringLiteral("mainPage"));
        return l;
    });
    HomeVlkPage home;
    home.resize(1280, 720);
    home.show();
    ASSERT_NE(home.currentPage(), nullptr);
    EXPECT_EQ(home.currentPage()->objectName(), QStringLiteral("mainPage"));
    EXPECT_EQ(home.currentPage()->parentWidget(), &home);
    // Below the top bar (91.5 design pixels) and its separator line.
    EXPECT_EQ(home.currentPage()->y(), qRound(DesignSizeVelkor::h(91.5)) + 1);
    home.grab().save(QStringLiteral(VELKOR_RENDER_DIR "/home_placeholder.png"));
    // Unregistered so the placeholder does not leak into later tests.
    HomePagesVelkor::unregisterPage(HomePagesVelkor::kMainPage);
    EXPECT_FALSE(HomePagesVelkor::hasPage(HomePagesVelkor::kMainPage));
}
