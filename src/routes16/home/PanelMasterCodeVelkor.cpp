#include "routes16/home/PanelMasterCodeVelkor.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QPasswordDigestor>
#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QTextStream>
#include <QThreadPool>
#include <cstdio>
#include <memory>
#include <optional>

#if defined(Q_OS_WIN)
#include <io.h>
#include <windows.h>
#elif defined(Q_OS_UNIX)
#include <termios.h>
#include <unistd.h>
#endif

namespace {
const QString kOrganisation = QStringLiteral("Velkor");
const QString kApplication = QStringLiteral("VelkorMixer");
const QByteArray kScheme = QByteArrayLiteral("pbkdf2-sha256");

QString &customFile()
{
    static QString path;
    return path;
}

std::unique_ptr<QSettings> openSettings()
{
    if (!customFile().isEmpty())
        return std::make_unique<QSettings>(customFile(), QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, kOrganisation, kApplication);
}

// Compares in time that does not depend on where the first difference lies.
bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return diff == 0;
}

QByteArray derive(const QString &code, const QByteArray &salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, code.toUtf8(), salt, iterations,
                                              PanelMasterCodeVelkor::kHashBytes);
}

// True when standard input is a terminal a person types on, not a pipe or a file.
bool stdinIsTerminal()
{
#if defined(Q_OS_WIN)
    return _isatty(_fileno(stdin));
#elif defined(Q_OS_UNIX)
    return isatty(STDIN_FILENO);
#else
    return false;
#endif
}

// Turns terminal echo off for its lifetime, so the code typed is not shown.
class EchoOff
{
public:
    explicit EchoOff(bool wanted)
    {
        if (!wanted)
            return;
#if defined(Q_OS_WIN)
        mHandle = GetStdHandle(STD_INPUT_HANDLE);
        if (stdinIsTerminal() && GetConsoleMode(mHandle, &mMode)) {
            SetConsoleMode(mHandle, mMode & ~DWORD(ENABLE_ECHO_INPUT));
            mActive = true;
        }
#elif defined(Q_OS_UNIX)
        if (stdinIsTerminal() && tcgetattr(STDIN_FILENO, &mSaved) == 0) {
            termios quiet = mSaved;
            quiet.c_lflag &= ~tcflag_t(ECHO);
            tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
            mActive = true;
        }
#endif
    }
    ~EchoOff()
    {
        if (!mActive)
            return;
#if defined(Q_OS_WIN)
        SetConsoleMode(mHandle, mMode);
#elif defined(Q_OS_UNIX)
        tcsetattr(STDIN_FILENO, TCSANOW, &mSaved);
#endif
    }
    EchoOff(const EchoOff &) = delete;
    EchoOff &operator=(const EchoOff &) = delete;
    bool active() const { return mActive; }

private:
    bool mActive = false;
#if defined(Q_OS_WIN)
    HANDLE mHandle = nullptr;
    DWORD mMode = 0;
#elif defined(Q_OS_UNIX)
    termios mSaved{};
#endif
};
} // namespace

void PanelMasterCodeVelkor::setSettingsFile(const QString &path) { customFile() = path; }

void PanelMasterCodeVelkor::useDefaultSettingsFile() { customFile().clear(); }

QString PanelMasterCodeVelkor::settingsFile() { return openSettings()->fileName(); }

bool PanelMasterCodeVelkor::isValidCode(const QString &code)
{
    static const QRegularExpression pattern(QStringLiteral("^(?:[a-zA-Z]|[\u4E00-\u9FA5]|[0-9]){4}$"));
    return pattern.match(code).hasMatch();
}

QByteArray PanelMasterCodeVelkor::makeRecord(const QString &code, const QByteArray &salt, int iterations)
{
    return kScheme + '$' + QByteArray::number(iterations) + '$' + salt.toHex() + '$'
           + derive(code, salt, iterations).toHex();
}

bool PanelMasterCodeVelkor::setCode(const QString &code, int iterations)
{
    if (!isValidCode(code) || iterations < 1)
        return false;
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    auto settings = openSettings();
    settings->setValue(kSettingsKey, QString::fromLatin1(makeRecord(code, salt, iterations)));
    settings->sync();
    return settings->status() == QSettings::NoError;
}

bool PanelMasterCodeVelkor::isSet() { return !openSettings()->value(kSettingsKey).toString().isEmpty(); }

namespace {
// The stored record's parts, checked; empty when none is set or the record is damaged (a damaged
// record unlocks nothing, and a huge count cannot stall the check).
struct MasterRecord
{
    int iterations = 0;
    QByteArray salt;
    QByteArray hash;
};

std::optional<MasterRecord> loadRecord()
{
    const QByteArray record = openSettings()->value(PanelMasterCodeVelkor::kSettingsKey).toString().toLatin1();
    const QList<QByteArray> parts = record.split('$');
    if (parts.size() != 4 || parts.at(0) != kScheme)
        return std::nullopt;
    bool ok = false;
    MasterRecord r{parts.at(1).toInt(&ok), QByteArray::fromHex(parts.at(2)), QByteArray::fromHex(parts.at(3))};
    if (!ok || r.iterations < 1 || r.iterations > 10'000'000 || r.salt.isEmpty()
        || r.hash.size() != PanelMasterCodeVelkor::kHashBytes)
        return std::nullopt;
    return r;
}

bool matchesRecord(const MasterRecord &r, const QString &code) { return sameBytes(derive(code, r.salt, r.iterations), r.hash); }
} // namespace

bool PanelMasterCodeVelkor::matches(const QString &code)
{
    if (code.isEmpty())
        return false;
    const auto record = loadRecord();
    return record && matchesRecord(*record, code);
}

bool PanelMasterCodeVelkor::matchesLater(const QString &code, QObject *context, std::function<void(bool)> done)
{
    if (code.isEmpty() || !context)
        return false;
    const auto record = loadRecord();
    if (!record)
        return false;
    QPointer<QObject> guard(context);
    QThreadPool::globalInstance()->start([record = *record, code, guard, done = std::move(done)] {
        const bool ok = matchesRecord(record, code);
        // Back on the application's thread; nothing runs for a context that is gone by then.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, done, ok] {
                if (guard && done)
                    done(ok);
            },
            Qt::QueuedConnection);
    });
    return true;
}

void PanelMasterCodeVelkor::checkUnlock(const QString &code, const QString &mixerCode, QObject *context,
                                        std::function<void(bool)> done)
{
    if (!code.isEmpty() && !mixerCode.isEmpty() && code == mixerCode) {
        done(true);
        return;
    }
    // The master code's hash takes a noticeable time: it is checked off the UI thread.
    if (!matchesLater(code, context, done))
        done(false);
}

int PanelMasterCodeVelkor::runSetCommand(QTextStream &in, QTextStream &out, QTextStream &err, bool terminal,
                                         int iterations)
{
    QString code;
    {
        const EchoOff quiet(terminal);
        // The prompt goes to stderr, as password prompts do, so that stdout holds only the result.
        // On a terminal the typed line ends the prompt's line; input from a pipe is not shown, so
        // the prompt ends its own line and the messages after it start on lines of their own.
        err << "Panel master code (4 letters, digits or CJK characters): ";
        if (!terminal)
            err << "\n";
        err << Qt::flush;
        code = in.readLine();
        // The Enter typed was not echoed either.
        if (quiet.active())
            err << "\n" << Qt::flush;
    }
    if (code.endsWith(QLatin1Char('\r')))
        code.chop(1);
    if (!isValidCode(code)) {
        err << "Not stored: the code must be exactly 4 letters, digits or CJK characters.\n" << Qt::flush;
        return 2;
    }
    if (!setCode(code, iterations)) {
        err << "Not stored: cannot write " << settingsFile() << "\n" << Qt::flush;
        return 1;
    }
    out << "Panel master code stored (as a salted hash) in " << settingsFile() << "\n" << Qt::flush;
    return 0;
}

int PanelMasterCodeVelkor::runCommandLine()
{
    QTextStream in(stdin);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return runSetCommand(in, out, err, stdinIsTerminal());
}
