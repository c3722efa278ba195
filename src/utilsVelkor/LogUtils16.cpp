#include "utilsVelkor/LogUtils16.h"

#include <QDebug>
#include <atomic>

namespace {
#ifdef NDEBUG
std::atomic<bool> gEnabled{false};
#else
std::atomic<bool> gEnabled{true};
#endif
} // namespace

bool LogUtils16::enabled() { return gEnabled.load(); }
void LogUtils16::setEnabled(bool on) { gEnabled.store(on); }

void LogUtils16::d(const QString &message) { _log(Level::Debug, message); }
void LogUtils16::i(const QString &message) { _log(Level::Info, message); }
void LogUtils16::w(const QString &message) { _log(Level::Warning, message); }
void LogUtils16::e(const QString &message) { _log(Level::Error, message); }

void LogUtils16::console(const QString &message)
{
    qInfo().noquote() << message;
}

void LogUtils16::_log(Level level, const QString &message)
{
    if (!enabled())
        return;
    switch (level) {
    case Level::Debug: qDebug().noquote() << "[D]" << message; break;
    case Level::Info: qInfo().noquote() << "[I]" << message; break;
    case Level::Warning: qWarning().noquote() << "[W]" << message; break;
    case Level::Error: qWarning().noquote() << "[E]" << message; break;
    }
}
