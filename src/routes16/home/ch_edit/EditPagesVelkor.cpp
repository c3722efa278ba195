/*
 * Keeps a process-wide table of page factories, controller factories and change-mode setters, per
 * module number and per model column, filled by registerModule. Every lookup goes through
 * entryFor. It picks the column for the device's current conference flag and falls back to the
 * Both column, so a model-specific registration shadows the shared one. unregisterAll resets every
 * entry to unfilled.
 */
#include "routes16/home/ch_edit/EditPagesVelkor.h"

#include "routes16/home/ch_edit/EditFunModel.h"
#include "velkorManger/DataMangerVelkor.h"

#include <array>

namespace {
struct Entry
{
    EditPagesVelkor::PageFactory page;
    EditPagesVelkor::EnsureLogic logic;
    EditPagesVelkor::SetChangeMode changeMode;
    // Tells a registered entry from an empty slot, since a registration may carry empty callables.
    bool filled = false;
};
// [module][Both, Performance, Conference]
using Table = std::array<std::array<Entry, 3>, EditFunModel::kModuleCount>;
Table &table()
{
    // Built on first use, so registration works whenever it is first called.
    static Table t;
    return t;
}
bool validModule(int module) { return module >= 0 && module < EditFunModel::kModuleCount; }

const Entry *entryFor(int module)
{
    if (!validModule(module))
        return nullptr;
    const auto &row = table()[size_t(module)];
    // The model is read again on every lookup, so a change of the conference flag switches pages
    // without registering again.
    const auto model = velkorDataManger().getDeviceIsMeet() ? EditPagesVelkor::Model::Conference
                                                            : EditPagesVelkor::Model::Performance;
    const Entry &specific = row[size_t(model)];
    if (specific.filled)
        return &specific;
    const Entry &both = row[size_t(EditPagesVelkor::Model::Both)];
    return both.filled ? &both : nullptr;
}
} // namespace

void EditPagesVelkor::registerModule(int module, PageFactory page, EnsureLogic logic, Model model,
                                     SetChangeMode changeMode)
{
    if (!validModule(module))
        return;
    table()[size_t(module)][size_t(model)] = {std::move(page), std::move(logic), std::move(changeMode), true};
}

void EditPagesVelkor::unregisterAll() { table() = {}; }

bool EditPagesVelkor::hasPage(int module)
{
    const Entry *e = entryFor(module);
    return e && e->page;
}

bool EditPagesVelkor::hasLogic(int module)
{
    const Entry *e = entryFor(module);
    return e && e->logic;
}

QWidget *EditPagesVelkor::createPage(int module, QWidget *parent)
{
    const Entry *e = entryFor(module);
    return e && e->page ? e->page(parent) : nullptr;
}

EditBase16Logic *EditPagesVelkor::ensureLogic(int module)
{
    const Entry *e = entryFor(module);
    return e && e->logic ? e->logic() : nullptr;
}

bool EditPagesVelkor::setChangeMode(int module, bool on)
{
    const Entry *e = entryFor(module);
    if (!e || !e->changeMode)
        return false;
    e->changeMode(on);
    return true;
}
