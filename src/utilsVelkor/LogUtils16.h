#pragma once

#include <QString>

// Levelled diagnostics. The levelled calls print only in a development build;
// `console` is the plain console print that every build keeps.
class LogUtils16
{
public:
    enum class Level { Debug, Info, Warning, Error };

    static void d(const QString &message);
    static void i(const QString &message);
    static void w(const QString &message);
    static void e(const QString &message);
    static void console(const QString &message);

    // True when the levelled calls print (a development build, unless switched off).
    static bool enabled();
    // Lets tests and the release path switch the levelled output; the default follows the build.
    static void setEnabled(bool on);

private:
    static void _log(Level level, const QString &message);
};
