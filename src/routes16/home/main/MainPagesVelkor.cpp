/*
 * Keeps one process-wide table of seven slots: six layer positions plus the editor. Each slot
 * holds a page factory, and layer slots also hold a controller hook. A single open-channel hook
 * sits beside the table. Registration writes slots, every lookup checks the range and whether the
 * slot is filled, and unregisterAll empties both the table and the hook.
 */
#include "routes16/home/main/MainPagesVelkor.h"

#include <array>

namespace {
struct Slot
{
    MainPagesVelkor::Factory factory;
    MainPagesVelkor::EnsureLogic ensureLogic;
};
std::array<Slot, MainPagesVelkor::kLayerCount + 1> &pageTable()
{
    static std::array<Slot, MainPagesVelkor::kLayerCount + 1> table;
    return table;
}
MainPagesVelkor::OpenChannel &openChannelHook()
{
    static MainPagesVelkor::OpenChannel hook;
    return hook;
}
bool validLayer(int position) { return position >= 0 && position < MainPagesVelkor::kLayerCount; }
bool validPosition(int position) { return position >= 0 && position <= MainPagesVelkor::kEditorPosition; }
} // namespace

void MainPagesVelkor::registerLayerPage(int position, Factory factory, EnsureLogic ensureLogic)
{
    if (validLayer(position))
        pageTable()[size_t(position)] = {std::move(factory), std::move(ensureLogic)};
}

void MainPagesVelkor::registerEditor(Factory factory, OpenChannel openChannel)
{
    // The editor slot stores no ensure hook. ensureLayerLogic never reads it anyway, because it
    // accepts only 0..5.
    pageTable()[kEditorPosition] = {std::move(factory), {}};
    openChannelHook() = std::move(openChannel);
}

void MainPagesVelkor::unregisterAll()
{
    pageTable() = {};
    openChannelHook() = nullptr;
}

bool MainPagesVelkor::hasPage(int position)
{
    return validPosition(position) && bool(pageTable()[size_t(position)].factory);
}

QWidget *MainPagesVelkor::createPage(int position, QWidget *parent)
{
    // An out-of-range or empty position gives nullptr, so the caller must supply its own fallback
    // page.
    return hasPage(position) ? pageTable()[size_t(position)].factory(parent) : nullptr;
}

void MainPagesVelkor::ensureLayerLogic(int position)
{
    if (validLayer(position) && pageTable()[size_t(position)].ensureLogic)
        pageTable()[size_t(position)].ensureLogic();
}

void MainPagesVelkor::openEditor(int channel)
{
    // With no editor registered, opening a channel does nothing.
    if (openChannelHook())
        openChannelHook()(channel);
}
