#include "utilsVelkor/LogUtils16.h"

#include <QLoggingCategory>

// Every diagnostic of the application goes through this one category. It is off by default in
// every build, so a show runs without a line per frame; QT_LOGGING_RULES="velkor=true" (or
// "velkor.debug=true" and the like) switches it on.
Q_LOGGING_CATEGORY(lcVelkor, "velkor", QtCriticalMsg)

bool LogUtils16::enabled()
{
    const QLoggingCategory &c = lcVelkor();
    return c.isDebugEnabled() || c.isInfoEnabled() || c.isWarningEnabled();
}

bool LogUtils16::enabled(Level level)
{
    const QLoggingCategory &c = lcVelkor();
    switch (level) {
    case Level::Debug: return c.isDebugEnabled();
    case Level::Info: return c.isInfoEnabled();
    case Level::Warning:
    case Level::Error: return c.isWarningEnabled();
    }
    return false;
}

void LogUtils16::setEnabled(bool on)
{
    auto &c = const_cast<QLoggingCategory &>(lcVelkor());
    for (QtMsgType type : {QtDebugMsg, QtInfoMsg, QtWarningMsg})
        c.setEnabled(type, on);
}

void LogUtils16::d(const QString &message) { _log(Level::Debug, message); }
void LogUtils16::i(const QString &message) { _log(Level::Info, message); }
void LogUtils16::w(const QString &message) { _log(Level::Warning, message); }
void LogUtils16::e(const QString &message) { _log(Level::Error, message); }

void LogUtils16::console(const QString &message)
{
    qCInfo(lcVelkor).noquote() << message;
}

void LogUtils16::_log(Level level, const QString &message)
{
    switch (level) {
    case Level::Debug: qCDebug(lcVelkor).noquote() << "[D]" << message; break;
    case Level::Info: qCInfo(lcVelkor).noquote() << "[I]" << message; break;
    case Level::Warning: qCWarning(lcVelkor).noquote() << "[W]" << message; break;
    case Level::Error: qCWarning(lcVelkor).noquote() << "[E]" << message; break;
    }
}
