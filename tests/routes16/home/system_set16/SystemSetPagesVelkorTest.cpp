/*
 * Checks the registry of settings pages by kind. With nothing registered, createPage yields null.
 * A registered factory gets the parent and the page-switch callback, and may call that callback
 * while it builds. Registering an empty factory removes the kind.
 */
#include "routes16/home/system_set16/SystemSetPagesVelkor.h"

#include <gtest/gtest.h>

TEST(SystemSetPages, FactoriesByKindAndTheirPageSwitch)
{
    using Kind = SystemSetPagesVelkor::Kind;
    // Clears whatever earlier tests registered, so the first lookup sees an empty registry.
    SystemSetPagesVelkor::unregisterAll();
    QWidget parent;
    EXPECT_EQ(SystemSetPagesVelkor::createPage(Kind::Preference, &parent, {}), nullptr);

    int switchedTo = -1;
    SystemSetPagesVelkor::registerPage(Kind::Preference, [](QWidget *p, SystemSetPagesVelkor::PageSwitch call) {
        call(0);
        return new SetPageBaseVelkor(QStringLiteral("preferenceDStr"), {}, p);
    });
    QWidget *page = SystemSetPagesVelkor::createPage(Kind::Preference, &parent, [&](int i) { switchedTo = i; });
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->parent(), &parent);
    EXPECT_EQ(switchedTo, 0);
    EXPECT_FALSE(SystemSetPagesVelkor::hasPage(Kind::Layer1));

    SystemSetPagesVelkor::registerPage(Kind::Preference, {});
    EXPECT_FALSE(SystemSetPagesVelkor::hasPage(Kind::Preference));
}
