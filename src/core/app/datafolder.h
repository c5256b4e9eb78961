#pragma once

#include <QString>

namespace wl {

// The folder of files installed with the program (the sample, the translations):
// share/wordlark beside the program's bin folder, so an install under any prefix
// finds its own, or share/wordlark inside a build folder. Empty when neither exists.
QString SharedDataDir();

// The folder --user-data runs in: wordlark in the user's data folder
// ($XDG_DATA_HOME when it is an absolute path, else ~/.local/share).
QString UserDataDir();

// Makes `dir` ready to run in. It is created when missing. When it has no settings
// file it gets the sample's lists, sounds and picture, then a settings file naming no
// child, written last so that an interrupted start seeds again; files already there
// are kept, never replaced. A folder with a settings file is left as it is. Returns an
// empty text when the folder can be run in, else a message saying why not.
QString PrepareDataFolder(const QString& dir, const QString& sampleDir);

} // namespace wl
