#pragma once

#include <QString>
#include <QStringList>

// The program's command-line options. Qt's own options (-platform, -style ...) are known only to
// the GUI application object, which takes them out of the arguments; so the arguments decide
// first which application object the run needs, and the options are read from that object's
// arguments.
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
    // the window, or holds options this program does not know (Qt's own, perhaps); those runs
    // need the GUI application object. Help, version, the panel master code and a mistake in
    // our own options need no display.
    static bool needsGuiApplication(const QStringList &args);

    // The application object's arguments (Qt's own options taken out), its program name first.
    // An option left unknown is an error. A valid discovery target is applied to the connection
    // page's search.
    static Result parse(const QStringList &args, const QString &version);
};
