#include "wordlarkapp.h"

#include "realhost.h"
#include "spellwindow.h"
#include "tdialog.h"
#include "translations.h"

#include <QIcon>
#include <QStyleFactory>

namespace wl {

namespace {
// Next to an installed program first, then the build tree's, for a program run from there.
QStringList TranslationDirs() {
    return {QCoreApplication::applicationDirPath() +
                QStringLiteral("/../share/wordlark/translations"),
            QStringLiteral(WORDLARK_BUILD_TRANSLATIONS_DIR)};
}
} // namespace

TWordlarkApp::TWordlarkApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Wordlark"));
    setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    setWindowIcon(QIcon(QStringLiteral(":/icons/wordlark.png")));
    LoadTranslations(*this, QLocale::system(), TranslationDirs());
}

TWordlarkApp::~TWordlarkApp() {
    // The window goes first (its exit sound and settings), then the host, which
    // lets the exit sound finish.
    mainWindow_.reset();
    host_.reset();
}

void TWordlarkApp::InitMainWindow() {
    host_ = std::make_unique<RealHost>();
    mainWindow_ = std::make_unique<TSpellWindow>(*host_, QStringLiteral("Wordlark"));
    mainWindow_->setWindowIcon(QIcon(QStringLiteral(":/icons/wordlark.png")));
}

int TWordlarkApp::Run() {
    InitMainWindow();
    mainWindow_->show();
    mainWindow_->SetupWindowOnceShown();
    return exec();
}

} // namespace wl
