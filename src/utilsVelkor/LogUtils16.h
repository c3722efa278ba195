#pragma once

#include <QString>

// Diagnostics, all through the Qt logging category "velkor", which is off by default in every
// build: QT_LOGGING_RULES="velkor=true" switches it on. `console` is the plain trace line (info);
// frame dumps are debug lines, so "velkor.warning=true" shows only what went wrong.
// Nothing derived from the panel lock code may be passed here.
class LogUtils16
{
public:
    enum class Level { Debug, Info, Warning, Error };

    static void d(const QString &message);
    static void i(const QString &message);
    static void w(const QString &message);
    static void e(const QString &message);
    static void console(const QString &message);

    // True when anything prints; callers skip building costly lines otherwise.
    static bool enabled();
    // True when lines of this level print (frame dumps are built only when debug lines are).
    static bool enabled(Level level);
    // Switches the category on or off in this process (tests).
    static void setEnabled(bool on);

private:
    static void _log(Level level, const QString &message);
};
