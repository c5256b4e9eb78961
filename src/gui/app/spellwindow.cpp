/*
 * Builds and runs the program's main window. The constructor reads the settings, loads the
 * background picture if one is wanted and readable, and sizes and centres the window. Each menu
 * item goes through `Command`, which looks the command up in `kResponseTable` and calls the
 * matching member handler; items with no handler are greyed each time a menu opens. The one-time
 * start-up work in `SetupWindow` runs after the first paint, or after a short timer if no paint
 * comes. Sizing runs again once the window manager's frame is known, and the destructor plays the
 * exit sound and writes the settings.
 */
#include "gui/app/spellwindow.h"

#include "core/app/catalogue.h"
#include "core/app/fileutil.h"
#include "core/app/playsound.h"
#include "core/app/warn.h"
#include "gui/app/taboutdlg.h"
#include "print/pagedocument.h"
#include "ui_mainmenu.h"

#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

#include <array>
#include <functional>
#include <utility>

namespace wl {

namespace {

// The window's outer size when no picture sets it; `SizeWindow` takes the frame off these to get
// the client size.
constexpr int kDefaultWidth = 424;
constexpr int kDefaultHeight = 465;
// The latest `SetupWindow` runs after `SetupWindowOnceShown`, even if no paint ever comes.
constexpr int kSetupAtLatestMs = 500;

// One command and the member function that serves it; `Command` and `HasHandler` search the table
// for the first matching entry.
struct Response {
    Command command;
    void (TSpellWindow::*handler)();
};

// The commands the window serves; every other menu item stays greyed.
// clang-format off
const std::array kResponseTable{
    Response{Command::Exit, &TSpellWindow::CmExit},
    Response{Command::TakeTest, &TSpellWindow::CmTakeTest},
    Response{Command::Review, &TSpellWindow::CmReview},
    Response{Command::CreateList, &TSpellWindow::CmCreateList},
    Response{Command::ViewEditList, &TSpellWindow::CmViewEditList},
    Response{Command::DeleteList, &TSpellWindow::CmDeleteList},
    Response{Command::RecordWords, &TSpellWindow::CmRecordWords},
    Response{Command::ViewEventLog, &TSpellWindow::CmViewEventLog},
    Response{Command::ResetEventLog, &TSpellWindow::CmResetEventLog},
    Response{Command::Options, &TSpellWindow::CmOptions},
    Response{Command::About, &TSpellWindow::CmAbout},
    Response{Command::PrintSetup, &TSpellWindow::CmPrintSetup},
    Response{Command::PrintSpellingList, &TSpellWindow::CmPrintSpellingList},
    Response{Command::PrintEventLog, &TSpellWindow::CmPrintEventLog},
    Response{Command::HelpContents, &TSpellWindow::CmHelpContents},
    Response{Command::OpenDataFolder, &TSpellWindow::CmOpenDataFolder},
};
// clang-format on

// Which command each menu item gives.
std::array<std::pair<QAction*, Command>, 16> MenuCommands(const Ui::TSpellWindow& ui) {
    // The count 16 in the return type must equal the number of pairs listed. A missing pair is
    // value-initialised with a null action, which `EnableCommands` would then dereference.
    return {{
        {ui.printSetupAction, Command::PrintSetup},
        {ui.printSpellingListAction, Command::PrintSpellingList},
        {ui.printEventLogAction, Command::PrintEventLog},
        {ui.exitAction, Command::Exit},
        {ui.takeTestAction, Command::TakeTest},
        {ui.reviewAction, Command::Review},
        {ui.createListAction, Command::CreateList},
        {ui.viewEditListAction, Command::ViewEditList},
        {ui.deleteListAction, Command::DeleteList},
        {ui.recordWordsAction, Command::RecordWords},
        {ui.viewEventLogAction, Command::ViewEventLog},
        {ui.resetEventLogAction, Command::ResetEventLog},
        {ui.optionsAction, Command::Options},
        {ui.aboutAction, Command::About},
        {ui.helpContentsAction, Command::HelpContents},
        {ui.openDataFolderAction, Command::OpenDataFolder},
    }};
}

// The client area: the picture at its natural size at the top-left corner.
class BackgroundView final : public QWidget {
public:
    // Painting is handed back to the window through `paint`, so the window's own state decides
    // what is drawn.
    BackgroundView(QWidget* parent, std::function<void(QPainter&)> paint)
        : QWidget(parent), paint_(std::move(paint)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paint_(painter);
    }

private:
    std::function<void(QPainter&)> paint_;
};

// Runs `known` once, as soon as the window manager's frame around `window` is
// known. A window manager adds its frame only after the window is mapped, and Qt
// learns its size with the move that follows, well after the show event.
class FrameWatch final : public QObject {
public:
    // Parented to the window, so the watcher is deleted with it even if the frame never shows.
    FrameWatch(QWidget& window, std::function<void()> known)
        : QObject(&window), window_(window), known_(std::move(known)) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        // The frame counts as known once the frame geometry differs from the client geometry; only
        // a move, a resize or an activation is checked.
        if (watched == &window_ &&
            (type == QEvent::Move || type == QEvent::Resize || type == QEvent::WindowActivate) &&
            window_.frameGeometry().size() != window_.geometry().size()) {
            // The filter is removed before `known_` runs. Otherwise the move made by `SizeWindow`
            // would pass through this filter again and size the window a second time.
            window_.removeEventFilter(this);
            deleteLater();
            known_();
        }
        // Never consumes the event: the window still handles it.
        return false;
    }

private:
    QWidget& window_;
    std::function<void()> known_;
};

} // namespace

TSpellWindow::TSpellWindow(HostServices& host, const QString& title)
    : PageLayout(DefaultPageLayout()), host_(host), ui_(std::make_unique<Ui::TSpellWindow>()) {
    ui_->setupUi(this);
    setWindowTitle(title);
    // No maximise button, because `SizeWindow` fixes the size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setCentralWidget(new BackgroundView(this, [this](QPainter& p) { Paint(p); }));

    // A variable of its own, not a structured binding, so that the lambda may capture it.
    for (const auto& entry : MenuCommands(*ui_)) {
        const wl::Command command = entry.second;
        // `command` is captured by value, so each lambda keeps its own command after the loop
        // moves on.
        connect(entry.first, &QAction::triggered, this, [this, command] { Command(command); });
    }
    connect(ui_->fileMenu, &QMenu::aboutToShow, this, &TSpellWindow::EnableCommands);
    connect(ui_->utilitiesMenu, &QMenu::aboutToShow, this, &TSpellWindow::EnableCommands);
    connect(ui_->helpMenu, &QMenu::aboutToShow, this, &TSpellWindow::EnableCommands);
    // Set once here as well. A disabled action's shortcut does not fire, so this covers the time
    // before any menu has been opened.
    EnableCommands();

    ReadSettings();
    // On failure `CheckBackgroundFile` also clears `BitmapOption`, so the picture stays off and
    // the default size is used.
    if (settings_.BitmapOption != 0 && CheckBackgroundFile())
        LoadBackground();
    // The frame is not known yet at this point, so `showEvent` may size the window again.
    SizeWindow();
}

TSpellWindow::~TSpellWindow() {
    if (settings_.ExitWave != 0)
        PlaySound(host_, settings_.WavePath + QStringLiteral("exit.wav"),
                  SND_ASYNC | SND_NODEFAULT);
    WriteSettings();
}

void TSpellWindow::SetupWindow() {
    // Both the paint path and the fallback timer call this; only the first call does the work.
    if (setUp_)
        return;
    setUp_ = true;
    // The seconds since the epoch are cut down to `unsigned` for the seed.
    host_.SeedRandom(static_cast<unsigned>(host_.CurrentDateTime().toSecsSinceEpoch()));
    if (settings_.StartupWave != 0)
        PlaySound(host_, settings_.WavePath + QStringLiteral("startup.wav"),
                  SND_ASYNC | SND_NODEFAULT);
    // A save cut short leaves its temporary file beside what it was saving.
    RemoveStaleTemporaries(QString(), {SettingsFileName});
    RemoveStaleTemporaries(settings_.ListPath, {QStringLiteral(".lst")});
    RemoveStaleTemporaries(settings_.LogPath, {QStringLiteral(".log")});
    RefreshCatalogue();
}

void TSpellWindow::SetupWindowOnceShown() {
    setupOnPaint_ = true;
    // A window started minimised is not painted: it is set up all the same.
    QTimer::singleShot(kSetupAtLatestMs, this, &TSpellWindow::SetupWindow);
}

bool TSpellWindow::HasHandler(wl::Command command) const {
    return std::any_of(kResponseTable.begin(), kResponseTable.end(),
                       [command](const Response& r) { return r.command == command; });
}

bool TSpellWindow::Command(wl::Command command) {
    for (const Response& response : kResponseTable) {
        if (response.command == command) {
            (this->*response.handler)();
            return true;
        }
    }
    return false;
}

void TSpellWindow::EnableCommands() {
    for (const auto& [action, command] : MenuCommands(*ui_))
        action->setEnabled(HasHandler(command));
}

void TSpellWindow::CmExit() {
    close();
}

void TSpellWindow::CmAbout() {
    TAboutDlg dialog(this);
    host_.Execute(dialog);
}

bool TSpellWindow::CheckBackgroundFile() {
    // A file that is there but is no readable picture counts as missing, and so
    // does a FIFO or a device, which could block the read or never end.
    QFile file;
    if (OpenRegularFile(file, ResolveFileCase(BackgroundFileName), QIODevice::ReadOnly) &&
        QImageReader(&file).canRead())
        return true;
    settings_.BitmapOption = 0;
    // While the constructor runs the window is hidden, so the warning has no owner.
    Warn(host_, isVisible() ? this : nullptr, tr("Unable to open 'WORDLARK.BMP'"),
         tr("FILE ERROR"));
    return false;
}

void TSpellWindow::LoadBackground() {
    QFile file;
    if (!OpenRegularFile(file, ResolveFileCase(BackgroundFileName), QIODevice::ReadOnly))
        return;
    // A file that cannot be decoded leaves `Background` empty, so nothing is drawn and the default
    // size is used.
    const QImage picture = QImageReader(&file).read();
    if (!picture.isNull())
        Background = QPixmap::fromImage(picture);
}

void TSpellWindow::Paint(QPainter& painter) {
    if (setupOnPaint_) {
        setupOnPaint_ = false;
        // Queued rather than called directly, so the sound and the directory scans run after this
        // paint has finished.
        QTimer::singleShot(0, this, &TSpellWindow::SetupWindow);
    }
    if (settings_.BitmapOption == 0 || !Background)
        return;
    painter.drawPixmap(0, 0, *Background);
}

void TSpellWindow::SizeWindow() {
    // This is zero until the window manager has added its frame.
    const QSize frameExtra = frameGeometry().size() - geometry().size();
    QSize client(kDefaultWidth, kDefaultHeight);
    if (settings_.BitmapOption != 0 && Background) {
        // The picture sets the client size, plus the menu bar. For example, a 300×200 picture with
        // a 22-pixel menu bar gives 300×222.
        client = QSize(Background->width(), Background->height() + menuBar()->sizeHint().height());
    } else {
        // The defaults are outer sizes. For example, with a frame of 8×30 the client is 416×435,
        // so the whole window stays 424×465.
        client -= frameExtra;
    }
    setFixedSize(client);
    const QSize outer = client + frameExtra;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // Centres the frame on the primary screen. For example, a 1920×1080 screen at 0,0 and a
        // 424×465 window give a move to (748, 307).
        move(area.x() + (area.width() - outer.width()) / 2,
             area.y() + (area.height() - outer.height()) / 2);
    }
}

void TSpellWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Only the first show places the window; later shows leave it where it is.
    if (placed_)
        return;
    placed_ = true;
    // Sized and centred before there was a frame: again with the frame, once known.
    if (frameGeometry().size() != geometry().size())
        SizeWindow();
    else
        new FrameWatch(*this, [this] { SizeWindow(); });
}

void TSpellWindow::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    // Once a close has been accepted, `closed_` stays true, even if a later close is refused.
    closed_ = closed_ || event->isAccepted();
}

void TSpellWindow::RefreshCatalogue() {
    // Gives the log and list file names found to `BuildCatalogue`, which fills the user, list and
    // delete-list data, together with the last user and last list from the settings.
    BuildCatalogue(host_.FindFiles(settings_.LogPath, QStringLiteral(".log")),
                   host_.FindFiles(settings_.ListPath, QStringLiteral(".lst")),
                   Catalogue{UserData, ListData, DeleteListData}, settings_.LastUser,
                   settings_.LastList);
}

} // namespace wl
