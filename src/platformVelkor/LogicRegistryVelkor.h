#pragma once

#include "platformVelkor/BaseLogicVelkor.h"

#include <QPointer>
#include <map>
#include <memory>
#include <type_traits>
#include <typeindex>

// The process-wide controllers, one per type.
// - put: registers a controller; when one of that type is registered already, that one is kept
//   and returned, and the new object is discarded without any hook having run.
// - findOrPut: create-or-fetch; constructs a new controller only when none of the type exists.
// - remove: runs the close hook and deletes the controller (later, on the event loop, so that a
//   controller may remove itself); removing a type that is not registered does nothing, and a
//   permanent controller is kept unless the removal is forced.
// Hooks: onInit at registration, onReady on the next turn of the event loop (not at all when
// the controller is removed before), onClose at removal.
class LogicRegistryVelkor
{
public:
    static LogicRegistryVelkor &instance();

    LogicRegistryVelkor() = default;
    ~LogicRegistryVelkor();
    LogicRegistryVelkor(const LogicRegistryVelkor &) = delete;
    LogicRegistryVelkor &operator=(const LogicRegistryVelkor &) = delete;

    template <class T>
    T *put(std::unique_ptr<T> logic, bool permanent = false)
    {
        static_assert(std::is_base_of_v<BaseLogicVelkor, T>);
        return static_cast<T *>(_put(typeid(T), std::move(logic), permanent));
    }

    template <class T, class... Args>
    T *findOrPut(Args &&...args)
    {
        if (T *found = find<T>())
            return found;
        return put<T>(std::make_unique<T>(std::forward<Args>(args)...));
    }

    template <class T, class... Args>
    T *findOrPutPermanent(Args &&...args)
    {
        if (T *found = find<T>())
            return found;
        return put<T>(std::make_unique<T>(std::forward<Args>(args)...), true);
    }

    template <class T>
    T *find() const
    {
        return static_cast<T *>(_find(typeid(T)));
    }

    template <class T>
    bool isRegistered() const
    {
        return _find(typeid(T)) != nullptr;
    }

    template <class T>
    bool isPermanent() const
    {
        const auto it = mEntries.find(typeid(T));
        return it != mEntries.end() && it->second.permanent;
    }

    // True when a controller was closed and removed.
    template <class T>
    bool remove(bool force = false)
    {
        return _remove(typeid(T), nullptr, force);
    }

    // Removes the registered controller only if it is this very object (a page that took a
    // controller removes that one, never a newer one of the same type).
    bool removeInstance(BaseLogicVelkor *logic, bool force = false);

    // Redraws every registered controller as a whole (used when the locale changes).
    void updateAll();
    // Closes and removes every controller, permanent ones included (shutdown and tests).
    void clear();
    int count() const { return int(mEntries.size()); }

private:
    struct Entry
    {
        BaseLogicVelkor *logic = nullptr;
        bool permanent = false;
    };

    BaseLogicVelkor *_put(std::type_index type, std::unique_ptr<BaseLogicVelkor> logic, bool permanent);
    BaseLogicVelkor *_find(std::type_index type) const;
    bool _remove(std::type_index type, BaseLogicVelkor *only, bool force);

    std::map<std::type_index, Entry> mEntries;
};
