/*
 * Keeps the page factories in one function-local static map keyed by kind, built on first use;
 * creating a page looks the kind up and calls its factory.
 */
#include "routes16/home/system_set16/SystemSetPagesVelkor.h"

#include <map>

namespace {
std::map<SystemSetPagesVelkor::Kind, SystemSetPagesVelkor::Factory> &factories()
{
    static std::map<SystemSetPagesVelkor::Kind, SystemSetPagesVelkor::Factory> map;
    return map;
}
} // namespace

void SystemSetPagesVelkor::registerPage(Kind kind, Factory factory)
{
    // An empty factory removes the kind instead of storing it.
    if (factory)
        factories()[kind] = std::move(factory);
    else
        factories().erase(kind);
}

void SystemSetPagesVelkor::unregisterAll() { factories().clear(); }

bool SystemSetPagesVelkor::hasPage(Kind kind) { return factories().count(kind) != 0; }

SetPageBaseVelkor *SystemSetPagesVelkor::createPage(Kind kind, QWidget *parent, PageSwitch onPageSwitchCall)
{
    const auto it = factories().find(kind);
    return it == factories().end() ? nullptr : it->second(parent, std::move(onPageSwitchCall));
}
