#pragma once

#include <QString>
#include <QStringList>

// The program's command-line options. Parsing needs no application object, so the options that
// run without a window (help, version, setting the panel master code) are known before one is made.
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

    // `args` as the program received them, the program's name first. A valid discovery target
    // is applied to the connection page's search.
    static Result parse(const QStringList &args, const QString &version);
};
