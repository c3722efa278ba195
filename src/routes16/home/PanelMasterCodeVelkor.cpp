#include "routes16/home/PanelMasterCodeVelkor.h"

#include <QCryptographicHash>
#include <QFile>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QTextStream>
#include <cstdio>
#include <memory>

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
        if (_isatty(_fileno(stdin)) && GetConsoleMode(mHandle, &mMode)) {
            SetConsoleMode(mHandle, mMode & ~DWORD(ENABLE_ECHO_INPUT));
            mActive = true;
        }
#elif defined(Q_OS_UNIX)
        if (isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &mSaved) == 0) {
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

bool PanelMasterCodeVelkor::matches(const QString &code)
{
    if (code.isEmpty())
        return false;
    const QByteArray record = openSettings()->value(kSettingsKey).toString().toLatin1();
    const QList<QByteArray> parts = record.split('$');
    if (parts.size() != 4 || parts.at(0) != kScheme)
        return false;
    bool ok = false;
    const int iterations = parts.at(1).toInt(&ok);
    const QByteArray salt = QByteArray::fromHex(parts.at(2));
    const QByteArray hash = QByteArray::fromHex(parts.at(3));
    // A damaged record unlocks nothing, and a huge count cannot stall the window.
    if (!ok || iterations < 1 || iterations > 10'000'000 || salt.isEmpty() || hash.size() != kHashBytes)
        return false;
    return sameBytes(derive(code, salt, iterations), hash);
}

int PanelMasterCodeVelkor::runSetCommand(QTextStream &in, QTextStream &out, bool hideEcho, int iterations)
{
    QString code;
    {
        const EchoOff quiet(hideEcho);
        out << "Panel master code (4 letters, digits or CJK characters): " << Qt::flush;
        code = in.readLine();
        if (quiet.active())
            out << "\n";
    }
    if (code.endsWith(QLatin1Char('\r')))
        code.chop(1);
    if (!isValidCode(code)) {
        out << "Not stored: the code must be exactly 4 letters, digits or CJK characters.\n" << Qt::flush;
        return 2;
    }
    if (!setCode(code, iterations)) {
        out << "Not stored: cannot write " << settingsFile() << "\n" << Qt::flush;
        return 1;
    }
    out << "Panel master code stored (as a salted hash) in " << settingsFile() << "\n" << Qt::flush;
    return 0;
}

bool PanelMasterCodeVelkor::hasCommandLineOption(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (QString::fromLocal8Bit(argv[i]) == kCommandLineOption)
            return true;
    return false;
}

int PanelMasterCodeVelkor::runCommandLine()
{
    QTextStream in(stdin);
    QTextStream out(stdout);
    return runSetCommand(in, out, true);
}
