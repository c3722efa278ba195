/*
 * Keeps one page factory per home-frame index in a table that is built on first use, so pages
 * registered at start-up land in it whatever order statics are initialised in. Each call checks
 * the index before it touches the table.
 */
#include "routes16/home/HomePagesVelkor.h"

#include <array>

namespace {
std::array<HomePagesVelkor::Factory, HomePagesVelkor::kPageCount> &factories()
{
    static std::array<HomePagesVelkor::Factory, HomePagesVelkor::kPageCount> table;
    return table;
}
bool valid(int index) { return index >= 0 && index < HomePagesVelkor::kPageCount; }
} // namespace

void HomePagesVelkor::registerPage(int index, Factory factory)
{
    if (valid(index))
        factories()[size_t(index)] = std::move(factory);
}

void HomePagesVelkor::unregisterPage(int index)
{
    if (valid(index))
        factories()[size_t(index)] = nullptr;
}

// An empty std::function counts as no page, so an unregistered slot and one never registered both
// read false.
bool HomePagesVelkor::hasPage(int index) { return valid(index) && bool(factories()[size_t(index)]); }

QWidget *HomePagesVelkor::createPage(int index, QWidget *parent)
{
    return hasPage(index) ? factories()[size_t(index)](parent) : nullptr;
}
