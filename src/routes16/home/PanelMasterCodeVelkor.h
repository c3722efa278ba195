#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class QObject;

class QTextStream;

// The panel-lock master code: an optional application setting that unlocks the panel besides
// the mixer's own code. Unset by default. Only a salted PBKDF2-SHA256 hash of it is kept, in the
// application's settings file; the code itself is never stored, shown or logged.
class PanelMasterCodeVelkor
{
public:
    static constexpr int kCodeLength = 4;
    // An unlock attempt that the panel's own code does not open derives once (under 0.1 s), on a
    // worker thread so that meters and the link go on meanwhile.
    static constexpr int kIterations = 50000;
    static constexpr int kSaltBytes = 16;
    static constexpr int kHashBytes = 32;
    static inline const QString kSettingsKey = QStringLiteral("panelLock/masterCodeHash");
    static inline const QString kCommandLineOption = QStringLiteral("--set-panel-master-code");

    // Where the setting lives: the application's own settings file by default; tests use a file
    // of their own.
    static void setSettingsFile(const QString &path);
    static void useDefaultSettingsFile();
    static QString settingsFile();

    // A code the unlock prompt can take: exactly four letters, digits or CJK ideographs.
    static bool isValidCode(const QString &code);
    // Stores the hash of the code; false (storing nothing) for an invalid code or a settings
    // file that cannot be written.
    static bool setCode(const QString &code, int iterations = kIterations);
    static bool isSet();
    // True when a master code is set and the text is it.
    static bool matches(const QString &code);
    // The same check on a worker thread: done(result) runs later on the application's thread,
    // unless context is gone by then. False, and done never runs, when no (usable) master code
    // is set or the text is empty: the answer is no at once.
    static bool matchesLater(const QString &code, QObject *context, std::function<void(bool)> done);
    // The panel's unlock check: the mixer's own code or the master code. done(result) runs at once
    // for the mixer's code and when no master code can match, else later as matchesLater's does.
    static void checkUnlock(const QString &code, const QString &mixerCode, QObject *context,
                            std::function<void(bool)> done);

    // The hash record "pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>".
    static QByteArray makeRecord(const QString &code, const QByteArray &salt, int iterations);

    // Reads the code from standard input (without echo on a terminal), stores its hash and
    // gives the process exit code: 0 stored, 1 the settings file cannot be written, 2 the code
    // is refused. The prompt and refusals go to stderr, the result line to stdout.
    static int runCommandLine();
    // The same with the streams given (for tests); `terminal`: the input is typed on a terminal,
    // whose echo is turned off while the code is read.
    static int runSetCommand(QTextStream &in, QTextStream &out, QTextStream &err, bool terminal,
                             int iterations = kIterations);
};
