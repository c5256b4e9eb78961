/*
 * Builds and runs the main window. Menu actions named "cm" plus a number are routed through a
 * fixed table, which also decides which items are enabled each time a menu opens. The constructor
 * reads settings, checks and loads the optional background picture, and sizes and centres the
 * window, which is sized again once the window manager's frame is known. Start-up work runs once,
 * after the first paint or after a half-second timer, whichever comes first, and the destructor
 * plays the exit sound and writes settings.
 */
#include "spellwindow.h"

#include "catalogue.h"
#include "fileutil.h"
#include "taboutdlg.h"
#include "ui_mainmenu.h"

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

constexpr int kDefaultWidth = 424;
constexpr int kDefaultHeight = 465;
// This is the latest that SetupWindow waits for a first paint before the timer runs it instead.
constexpr int kSetupAtLatestMs = 500;
const QString kBackgroundFile = QStringLiteral("wordlark.bmp");

struct Response {
    int id;
    void (TSpellWindow::*handler)();
};

// The commands the window serves; every other menu item stays greyed.
// clang-format off
const std::array kResponseTable{
    Response{101, &TSpellWindow::CmExit},
    Response{102, &TSpellWindow::CmTakeTest},
    Response{105, &TSpellWindow::CmCreateList},
    Response{106, &TSpellWindow::CmViewEditList},
    Response{107, &TSpellWindow::CmDeleteList},
    Response{109, &TSpellWindow::CmViewEventLog},
    Response{108, &TSpellWindow::CmResetEventLog},
    Response{103, &TSpellWindow::CmOptions},
    Response{1, &TSpellWindow::CmAbout},
};
// clang-format on

int CommandId(const QAction& action) {
    const QString name = action.objectName();
    // An action named "cm105" gives 105; any other name, or "cm" with no number after it, gives 0,
    // which matches no table entry, so the action is left alone.
    return name.startsWith(QLatin1String("cm")) ? name.mid(2).toInt() : 0;
}

// The client area: the picture at its natural size at the top-left corner.
class BackgroundView final : public QWidget {
public:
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
    FrameWatch(QWidget& window, std::function<void()> known)
        : QObject(&window), window_(window), known_(std::move(known)) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (watched == &window_ &&
            (type == QEvent::Move || type == QEvent::Resize || type == QEvent::WindowActivate) &&
            window_.frameGeometry().size() != window_.geometry().size()) {
            window_.removeEventFilter(this);
            // The object is inside its own eventFilter, so it is deleted later rather than at
            // once; returning false still lets the window get every event.
            deleteLater();
            known_();
        }
        return false;
    }

private:
    QWidget& window_;
    std::function<void()> known_;
};

} // namespace

TSpellWindow::TSpellWindow(HostServices& host, const QString& title)
    : host_(host), ui_(std::make_unique<Ui::TSpellWindow>()) {
    ui_->setupUi(this);
    setWindowTitle(title);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // The central widget paints through Paint, and that first paint is also what schedules
    // SetupWindow.
    setCentralWidget(new BackgroundView(this, [this](QPainter& p) { Paint(p); }));

    const auto actions = findChildren<QAction*>();
    for (QAction* action : actions) {
        const int id = CommandId(*action);
        if (id != 0)
            connect(action, &QAction::triggered, this, [this, id] { Command(id); });
    }
    // Enabling is redone each time either menu opens, as well as once here.
    connect(ui_->fileMenu, &QMenu::aboutToShow, this, &TSpellWindow::EnableCommands);
    connect(ui_->utilitiesMenu, &QMenu::aboutToShow, this, &TSpellWindow::EnableCommands);
    EnableCommands();

    ReadSettings();
    // On failure CheckBackgroundFile clears BitmapOption, so SizeWindow then falls back to the
    // default size.
    if (BitmapOption != 0 && CheckBackgroundFile())
        LoadBackground();
    SizeWindow();
}

TSpellWindow::~TSpellWindow() {
    if (ExitWave != 0)
        host_.sndPlaySound(WavePath + QStringLiteral("exit.wav"), SND_ASYNC | SND_NODEFAULT);
    WriteSettings();
}

void TSpellWindow::SetupWindow() {
    // Both the paint-triggered call and the timer reach this, and only the first does the work.
    if (setUp_)
        return;
    setUp_ = true;
    // The seed is the current time in whole seconds, cut to unsigned.
    host_.SeedRandom(static_cast<unsigned>(host_.CurrentDateTime().toSecsSinceEpoch()));
    if (StartupWave != 0)
        host_.sndPlaySound(WavePath + QStringLiteral("startup.wav"), SND_ASYNC | SND_NODEFAULT);
    RefreshCatalogue();
}

void TSpellWindow::SetupWindowOnceShown() {
    // Paint sees this flag and queues SetupWindow rather than running it during painting.
    setupOnPaint_ = true;
    // A window started minimised is not painted: it is set up all the same.
    QTimer::singleShot(kSetupAtLatestMs, this, &TSpellWindow::SetupWindow);
}

bool TSpellWindow::HasHandler(int id) const {
    return std::any_of(kResponseTable.begin(), kResponseTable.end(),
                       [id](const Response& r) { return r.id == id; });
}

bool TSpellWindow::Command(int id) {
    for (const Response& response : kResponseTable) {
        if (response.id == id) {
            (this->*response.handler)();
            return true;
        }
    }
    return false;
}

void TSpellWindow::EnableCommands() {
    const auto actions = findChildren<QAction*>();
    for (QAction* action : actions) {
        const int id = CommandId(*action);
        if (id != 0)
            action->setEnabled(HasHandler(id));
    }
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
    if (OpenRegularFile(file, ResolveFileCase(kBackgroundFile), QIODevice::ReadOnly) &&
        QImageReader(&file).canRead())
        return true;
    BitmapOption = 0;
    host_.MessageBeep(MB_ICONEXCLAMATION);
    // Before the window is shown, as when called from the constructor, the box has no owner.
    host_.MessageBox(isVisible() ? this : nullptr, QStringLiteral("Unable to open 'WORDLARK.BMP'"),
                     QStringLiteral("FILE ERROR"), MB_OK | MB_ICONEXCLAMATION);
    return false;
}

void TSpellWindow::LoadBackground() {
    QFile file;
    if (!OpenRegularFile(file, ResolveFileCase(kBackgroundFile), QIODevice::ReadOnly))
        return;
    const QImage picture = QImageReader(&file).read();
    if (!picture.isNull())
        Background = QPixmap::fromImage(picture);
}

void TSpellWindow::Paint(QPainter& painter) {
    if (setupOnPaint_) {
        setupOnPaint_ = false;
        // A zero timer puts the sound and directory scans after this paint has finished.
        QTimer::singleShot(0, this, &TSpellWindow::SetupWindow);
    }
    if (BitmapOption == 0 || !Background)
        return;
    painter.drawPixmap(0, 0, *Background);
}

void TSpellWindow::SizeWindow() {
    // The frame difference is zero before the window manager frames the window, so the first call
    // sizes from the client alone.
    const QSize frameExtra = frameGeometry().size() - geometry().size();
    QSize client(kDefaultWidth, kDefaultHeight);
    if (BitmapOption != 0 && Background) {
        client = QSize(Background->width(), Background->height() + menuBar()->sizeHint().height());
    } else {
        // The default 424 x 465 counts as the outer size, so the frame is taken off; a 10 x 30
        // frame gives a client of 414 x 435.
        client -= frameExtra;
    }
    setFixedSize(client);
    const QSize outer = client + frameExtra;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // The framed size is centred on the primary screen's full geometry.
        move(area.x() + (area.width() - outer.width()) / 2,
             area.y() + (area.height() - outer.height()) / 2);
    }
}

void TSpellWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Only the first show re-sizes the window.
    if (placed_)
        return;
    placed_ = true;
    // Sized and centred before there was a frame: again with the frame, once known.
    if (frameGeometry().size() != geometry().size())
        SizeWindow();
    else
        new FrameWatch(*this, [this] { SizeWindow(); });
}

void TSpellWindow::RefreshCatalogue() {
    BuildCatalogue(host_.FindFiles(LogPath, QStringLiteral(".log")),
                   host_.FindFiles(ListPath, QStringLiteral(".lst")),
                   Catalogue{UserData, ListData, DeleteListData}, LastUser, LastList);
}

} // namespace wl
