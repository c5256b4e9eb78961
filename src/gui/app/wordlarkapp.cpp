/*
 * Starts the program. RunWordlark reads the command line first and answers --help or --version
 * with only a QCoreApplication, so no display is needed; otherwise it builds TWordlarkApp and
 * calls Run. Run creates the RealHost, moves into the chosen data folder, then builds and shows
 * the single main window and enters the event loop. The host must exist before EnterDataFolder,
 * which reports its failures through it.
 */
#include "gui/app/wordlarkapp.h"

#include "core/app/commandline.h"
#include "core/app/datafolder.h"
#include "core/app/hostflags.h"
#include "core/app/translations.h"
#include "gui/app/realhost.h"
#include "gui/app/spellwindow.h"
#include "gui/app/tdialog.h"

#include <QDir>
#include <QIcon>
#include <QStyleFactory>

#include <cstdio>

namespace wl {

namespace {

const QString kAppName = QStringLiteral("Wordlark");

// The text is converted to the local 8-bit encoding before it is written to the stream.
void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// The user's language, when it has a translation installed with the program.
void LoadOwnTranslations(QCoreApplication& app) {
    LoadTranslations(app, QLocale::system(),
                     {QDir(SharedDataDir()).filePath(QStringLiteral("translations"))});
}

} // namespace

TWordlarkApp::TWordlarkApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(kAppName);
    setApplicationVersion(QStringLiteral(WORDLARK_VERSION));
    // Lets the desktop match the window to its menu entry and icon.
    setDesktopFileName(QStringLiteral("org.wordlark.Wordlark"));
    // Fusion is drawn the same way on every platform.
    setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    setWindowIcon(QIcon(QStringLiteral(":/icons/wordlark.png")));
    LoadOwnTranslations(*this);
}

TWordlarkApp::~TWordlarkApp() {
    // The window goes first (its exit sound and settings), then the host, which
    // lets the exit sound finish.
    mainWindow_.reset();
    host_.reset();
}

// An empty result means carry on. A number is the exit status: 2 for a command line that cannot be
// parsed, 1 for a folder that cannot be prepared or entered.
std::optional<int> TWordlarkApp::EnterDataFolder() {
    const CommandLine line = ParseCommandLine(arguments());
    if (line.action == CommandLine::Action::Fail) {
        Print(stderr,
              QStringLiteral("wordlark: %1\n").arg(line.error) +
                  QCoreApplication::translate("CommandLine", "Try 'wordlark --help' for more.\n"));
        return 2;
    }
    QString dir;
    // userData wins when both it and dataDir are given.
    if (line.userData)
        dir = UserDataDir();
    else if (!line.dataDir.isEmpty())
        dir = QDir(line.dataDir).absolutePath();
    if (dir.isEmpty())
        return {}; // the working directory, as always

    QString error =
        PrepareDataFolder(dir, QDir(SharedDataDir()).filePath(QStringLiteral("sample")));
    // The current directory changes only after preparation has succeeded.
    if (error.isEmpty() && !QDir::setCurrent(dir))
        error = QCoreApplication::translate("DataFolder", "Unable to open the data folder '%1'.")
                    .arg(dir);
    if (error.isEmpty())
        return {};
    // No window exists yet, so the box has no parent.
    host_->MessageBox(nullptr, error, kAppName, MB_OK | MB_ICONEXCLAMATION);
    return 1;
}

void TWordlarkApp::InitMainWindow() {
    mainWindow_ = std::make_unique<TSpellWindow>(*host_, kAppName);
    mainWindow_->setWindowIcon(QIcon(QStringLiteral(":/icons/wordlark.png")));
}

int TWordlarkApp::Run() {
    // The host is created first: EnterDataFolder may need it to show an error.
    host_ = std::make_unique<RealHost>();
    if (const std::optional<int> failed = EnterDataFolder())
        return *failed;
    InitMainWindow();
    mainWindow_->show();
    // Called only after show().
    mainWindow_->SetupWindowOnceShown();
    return exec();
}

int RunWordlark(int& argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // Answered before QApplication, which needs a display.
    const CommandLine early = ParseCommandLine(arguments, true);
    if (early.action == CommandLine::Action::Help || early.action == CommandLine::Action::Version) {
        // A plain QCoreApplication is enough to load translations for the help text.
        QCoreApplication app(argc, argv);
        LoadOwnTranslations(app);
        Print(stdout, early.action == CommandLine::Action::Help ? HelpText(arguments.value(0))
                                                                : VersionText());
        return 0;
    }
    TWordlarkApp app(argc, argv);
    return app.Run();
}

} // namespace wl
