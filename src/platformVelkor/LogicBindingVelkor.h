#pragma once

#include "platformVelkor/LogicRegistryVelkor.h"

#include <QPointer>

// A page's hold on its controller: taken (create-or-fetch) when the page is created, removed from
// the registry when the page is destroyed. Keep it as a member of the page.
template <class T>
class LogicBindingVelkor
{
public:
    template <class... Args>
    explicit LogicBindingVelkor(Args &&...args)
        : mLogic(LogicRegistryVelkor::instance().findOrPut<T>(std::forward<Args>(args)...))
    {
    }
    ~LogicBindingVelkor()
    {
        if (mLogic)
            LogicRegistryVelkor::instance().removeInstance(mLogic);
    }
    LogicBindingVelkor(const LogicBindingVelkor &) = delete;
    LogicBindingVelkor &operator=(const LogicBindingVelkor &) = delete;

    T *get() const { return mLogic; }
    T *operator->() const { return mLogic; }

private:
    QPointer<T> mLogic;
};
