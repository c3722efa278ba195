/*
 * Keeps one controller per type in a map keyed by type_index, each entry holding the raw pointer
 * and a permanent flag. _put registers the controller, runs onInit and queues _markReady for a
 * later turn of the event loop. _remove unregisters the controller, closes it and schedules its
 * deletion. clear and removeInstance both go through _remove.
 */
#include "platformVelkor/LogicRegistryVelkor.h"

#include <QMetaObject>
#include <vector>

LogicRegistryVelkor &LogicRegistryVelkor::instance()
{
    // Never destroyed: controllers' close hooks must not run during static destruction, when the
    // singletons they talk to may be gone. AppStartVelkor clears it while the application lives.
    static auto *registry = new LogicRegistryVelkor;
    return *registry;
}

LogicRegistryVelkor::~LogicRegistryVelkor()
{
    for (auto &[type, entry] : mEntries) {
        // Here the controllers are closed and deleted at once, not with deleteLater.
        entry.logic->_markClosed();
        delete entry.logic;
    }
}

BaseLogicVelkor *LogicRegistryVelkor::_put(std::type_index type, std::unique_ptr<BaseLogicVelkor> logic,
                                            bool permanent)
{
    // On a duplicate put the existing controller is returned, and the unique_ptr destroys the new
    // object when the function returns, before any hook has run.
    if (BaseLogicVelkor *found = _find(type))
        return found;
    if (!logic)
        return nullptr;
    BaseLogicVelkor *raw = logic.release();
    mEntries[type] = {raw, permanent};
    raw->onInit();
    // A controller removed before the queued call runs is already closed, so _markReady returns
    // early. One that is already deleted leaves guard null.
    QPointer<BaseLogicVelkor> guard(raw);
    QMetaObject::invokeMethod(
        raw,
        [guard] {
            if (guard)
                guard->_markReady();
        },
        Qt::QueuedConnection);
    return raw;
}

BaseLogicVelkor *LogicRegistryVelkor::_find(std::type_index type) const
{
    const auto it = mEntries.find(type);
    return it == mEntries.end() ? nullptr : it->second.logic;
}

bool LogicRegistryVelkor::_remove(std::type_index type, BaseLogicVelkor *only, bool force)
{
    const auto it = mEntries.find(type);
    // A non-null `only` that differs from the stored controller means a newer one of the type is
    // registered, and that one is left alone.
    if (it == mEntries.end() || (only && it->second.logic != only))
        return false;
    if (it->second.permanent && !force)
        return false;
    BaseLogicVelkor *logic = it->second.logic;
    // Unregister first, so that a close hook that looks the type up finds nothing.
    mEntries.erase(it);
    logic->_markClosed();
    logic->deleteLater();
    return true;
}

bool LogicRegistryVelkor::removeInstance(BaseLogicVelkor *logic, bool force)
{
    if (!logic)
        return false;
    for (const auto &[type, entry] : mEntries) {
        if (entry.logic == logic)
            return _remove(type, logic, force);
    }
    return false;
}

void LogicRegistryVelkor::updateAll()
{
    for (const auto &[type, entry] : mEntries)
        entry.logic->update();
}

void LogicRegistryVelkor::clear()
{
    // Types are collected first because _remove erases from mEntries, which would break iteration
    // over it.
    std::vector<std::type_index> types;
    for (const auto &[type, entry] : mEntries)
        types.push_back(type);
    for (const auto &type : types)
        _remove(type, nullptr, true);
}
