#include "wordlarkapp.h"

#include "realhost.h"
#include "spellwindow.h"
#include "tdialog.h"

#include <QIcon>
#include <QStyleFactory>

namespace wl {

TWordlarkApp::TWordlarkApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Wordlark"));
    setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    setWindowIcon(QIcon(QStringLiteral(":/icons/wordlark.png")));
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
