/*
 * Reads the program's arguments with QCommandLineParser into a CommandLine result, and builds the
 * --help and --version texts. ParseCommandLine answers help and version first; in early mode it
 * stops there and returns Run. Otherwise it starts from Fail, and each check returns with a
 * translated message until the line passes them all and becomes Run.
 */
#include "core/app/commandline.h"

#include "core/app/datafolder.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

namespace wl {

namespace {

// Each name is used both to declare its option and to look it up.
const QString kHelp = QStringLiteral("help");
const QString kVersion = QStringLiteral("version");
const QString kDataDir = QStringLiteral("data-dir");
const QString kUserData = QStringLiteral("user-data");

} // namespace

CommandLine ParseCommandLine(const QStringList& arguments, bool early) {
    QCommandLineParser parser;
    // "-reverse", one of Qt's own options, is not -r -e -v...: no short option groups.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Only --data-dir takes a value; the descriptions stay empty because HelpText writes its own.
    parser.addOptions({
        {{QStringLiteral("h"), kHelp}, QString()},
        {{QStringLiteral("v"), kVersion}, QString()},
        {kDataDir, QString(), QStringLiteral("dir")},
        {kUserData, QString()},
    });
    CommandLine result;
    // The parse result is looked at only after help and version, so those are answered before any
    // parse error.
    const bool parsed = parser.parse(arguments);
    if (parser.isSet(kHelp)) {
        result.action = CommandLine::Action::Help;
        return result;
    }
    if (parser.isSet(kVersion)) {
        result.action = CommandLine::Action::Version;
        return result;
    }
    // Early mode returns Run with no error even for a bad line; the later full parse reports it.
    if (early)
        return result;
    // Set first, so every refusal below returns Fail.
    result.action = CommandLine::Action::Fail;
    if (!parsed) {
        result.error = parser.errorText();
        return result;
    }
    if (!parser.positionalArguments().isEmpty()) {
        result.error = QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                           .arg(parser.positionalArguments().constFirst());
        return result;
    }
    if (parser.isSet(kDataDir) && parser.isSet(kUserData)) {
        result.error = QCoreApplication::translate(
            "CommandLine", "Use either --data-dir or --user-data, not both.");
        return result;
    }
    // values() lists each occurrence, so "--data-dir a --data-dir b" is refused rather than one
    // being picked.
    if (parser.values(kDataDir).size() > 1) {
        result.error = QCoreApplication::translate("CommandLine", "Give --data-dir only once.");
        return result;
    }
    result.dataDir = parser.value(kDataDir);
    // "--data-dir=" is set but empty.
    if (parser.isSet(kDataDir) && result.dataDir.isEmpty()) {
        result.error = QCoreApplication::translate("CommandLine", "--data-dir needs a folder.");
        return result;
    }
    result.userData = parser.isSet(kUserData);
    result.action = CommandLine::Action::Run;
    return result;
}

// %1 is the program's file name without its folder, so "/usr/bin/wordlark" shows as "wordlark".
QString HelpText(const QString& programName) {
    return QCoreApplication::translate(
               "CommandLine",
               "Usage: %1 [options]\n"
               "Wordlark, a spelling tutor for children.\n"
               "\n"
               "With no options Wordlark keeps its settings, lists, sounds and logs in the\n"
               "working directory.\n"
               "\n"
               "Options:\n"
               "  --data-dir DIR  keep them in DIR; a new folder gets the sample lists\n"
               "  --user-data     keep them in %2\n"
               "  -h, --help      show this help and exit\n"
               "  -v, --version   show the version and exit\n")
        .arg(QFileInfo(programName).fileName(), UserDataDir());
}

QString VersionText() {
    return QStringLiteral("Wordlark %1\n").arg(QStringLiteral(WORDLARK_VERSION));
}

} // namespace wl
