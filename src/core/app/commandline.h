#pragma once

#include <QString>
#include <QStringList>

namespace wl {

// What the command line asks for. With no options the program runs in the working
// directory.
struct CommandLine {
    enum class Action { Run, Help, Version, Fail };
    Action action = Action::Run;
    QString dataDir;       // --data-dir DIR, as given
    bool userData = false; // --user-data
    QString error;         // why the line was refused, for Fail
};

// Reads the arguments, the program's name first. Qt's own options are expected to be
// gone already, except in `early` mode, which only looks for --help and --version
// before there is a display to take them.
CommandLine ParseCommandLine(const QStringList& arguments, bool early = false);

// The texts --help and --version print, each ending in a line end.
QString HelpText(const QString& programName);
QString VersionText();

} // namespace wl
