#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The program's command-line options. The whole command line is read before any window system
// is opened: a run that only prints (help, version, a mistake) needs no display, and Qt's own
// options (-platform, -style ...) are known here too, so they are neither mistaken for ours nor
// left to a GUI application object that may abort without a display before the mistake is named.
class CommandLineVelkor
{
public:
    enum class Action { Run, Help, Version, SetPanelMasterCode, Error };
    struct Result
    {
        Action action = Action::Run;
        // What to print for Help, Version and Error.
        QString text;
    };

    // `args` as the program received them, the program's name first: true when the run starts
    // the window, the only runs that need the GUI application object (and a display).
    static bool needsGuiApplication(const QStringList &args);

    // The arguments, the program's name first. An unknown option or an argument the program does
    // not take is an error, named with the usage. A valid discovery target is applied to the
    // connection page's search.
    static Result parse(const QStringList &args, const QString &version);

    // `args` (argv as given, the program's name first) for the GUI application object: Qt reads
    // its value options only as two words and would leave "-platform=offscreen" unread, so each
    // of Qt's value options written with '=' becomes the option and its value. Everything else,
    // an option's value that merely looks like one of Qt's included, is kept byte for byte.
    static QList<QByteArray> argumentsForQt(const QList<QByteArray> &args);

private:
    static Result read(const QStringList &args, const QString &version, bool apply);
};
