#include "gui/app/realhost.h"

#include "gui/qtprintsupport/qtprintsupport.h"

#include "core/app/fileutil.h"
#include "gui/app/tdialog.h"
#include "sound/pulsecapture.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLibrary>
#include <QMessageBox>
#include <QPageLayout>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>

namespace wl {

namespace {

// Keeps the program from taking keys and clicks while a synchronous sound plays;
// paint events still pass, so windows stay drawn. A request to close a window is held
// and made again once the sound has ended.
class InputSwallower final : public QObject {
public:
    InputSwallower() { qApp->installEventFilter(this); }
    ~InputSwallower() override { qApp->removeEventFilter(this); }
    InputSwallower(const InputSwallower&) = delete;
    InputSwallower& operator=(const InputSwallower&) = delete;

    // Runs `wait` with input held back, then closes the window asked to close meanwhile.
    static void Run(const std::function<void()>& wait) {
        QPointer<QWidget> closing;
        {
            const InputSwallower swallower;
            wait();
            closing = swallower.closing_;
        }
        if (closing)
            closing->close();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        case QEvent::Close:
            // The window system's request reaches the widget through its window; it is
            // held there, where the widget it is for is known.
            if (!watched->isWidgetType())
                return false;
            if (auto* widget = static_cast<QWidget*>(watched); widget->isWindow())
                closing_ = widget;
            event->ignore();
            return true;
        default:
            return false;
        }
    }

private:
    QPointer<QWidget> closing_;
};

constexpr int kProgressWidth = 360;

// A progress window over long work done between its steps: each step lets the event
// loop run, so the windows stay painted and Cancel, Esc and Enter on Cancel are taken.
class ProgressWindow final : public Progress {
public:
    ProgressWindow(QWidget* owner, const QString& text, const QString& caption, int total)
        : dialog_(owner) {
        dialog_.setObjectName(QStringLiteral("progressDialog"));
        dialog_.setWindowTitle(caption);
        dialog_.setLabelText(text);
        // The dialog's own button, renamed: a button of ours set in its place would give
        // Esc a second shortcut, and two make Esc do nothing.
        dialog_.setCancelButtonText(QCoreApplication::translate("RealHost", "Cancel"));
        if (auto* cancel = dialog_.findChild<QPushButton*>())
            cancel->setObjectName(QStringLiteral("cancelButton"));
        dialog_.setRange(0, total);
        dialog_.setAutoClose(false);
        dialog_.setAutoReset(false);
        dialog_.setWindowModality(Qt::WindowModal);
        TDialog::ApplyLook(dialog_);
        // Framed as the program's other dialogs: a close button, no resizing.
        dialog_.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint);
        dialog_.setFixedSize(dialog_.sizeHint().expandedTo(QSize(kProgressWidth, 0)));
        // Esc and the window's close button end the dialog without the canceled signal.
        QObject::connect(&dialog_, &QDialog::rejected, &dialog_, [this] { cancelled_ = true; });
        QObject::connect(&dialog_, &QProgressDialog::canceled, &dialog_,
                         [this] { cancelled_ = true; });
        dialog_.setValue(0);
        dialog_.show();
        QCoreApplication::processEvents();
    }
    ProgressWindow(const ProgressWindow&) = delete;
    ProgressWindow& operator=(const ProgressWindow&) = delete;
    ~ProgressWindow() override = default;

    bool Step(int done) override {
        if (!cancelled_) {
            dialog_.setValue(done);
            QCoreApplication::processEvents();
        }
        return !cancelled_;
    }

private:
    QProgressDialog dialog_;
    bool cancelled_ = false;
};

// A wait this short shows no box: most locks are let go within a moment.
constexpr std::chrono::milliseconds kWaitBoxAfter{500};
constexpr std::chrono::milliseconds kWaitTurn{20};

// The small box of a long wait: what is waited for, and Cancel.
class WaitBox final : public TDialog {
public:
    WaitBox(QWidget* owner, const QString& text, const QString& caption) : TDialog(owner) {
        setWindowTitle(caption);
        auto* label = new QLabel(text, this);
        label->setObjectName(QStringLiteral("waitText"));
        label->setTextFormat(Qt::PlainText);
        auto* cancel = new QPushButton(QCoreApplication::translate("RealHost", "Cancel"), this);
        cancel->setObjectName(QStringLiteral("cancelButton"));
        cancel->setDefault(true);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(cancel);
        buttons->addStretch();
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(label);
        layout->addLayout(buttons);
        ApplyLook(*this);
        adjustSize();
        FinishSetup();
        cancel->setFocus();
    }
};

// The window manager draws the caption in its own title font, often bold, between the
// window's icon and its buttons, and cuts a caption that does not fit ("Correc… elling"); a
// message box sizes itself by its text alone, so it is made wide enough for its caption too.
void FitCaption(QMessageBox& box) {
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const int bar = std::max(box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box),
                             QFontMetrics(font).height() + 8);
    // The icon, three buttons and the gaps between them, each about as wide as the bar is high.
    const int needed = QFontMetrics(font).horizontalAdvance(box.windowTitle()) + 5 * bar;
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr)
        return;
    const QMargins margins = grid->contentsMargins();
    // The layout owns the item.
    grid->addItem(new QSpacerItem(needed - margins.left() - margins.right(), 0, QSizePolicy::Fixed,
                                  QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace

// Opens the sound output once the first window has painted: nothing the paint does not
// need is loaded before it, and the first sound then finds the output open.
class RealHost::SoundOpener final : public QObject {
public:
    explicit SoundOpener(SoundOutput& sound) : sound_(sound) { qApp->installEventFilter(this); }
    ~SoundOpener() override { qApp->removeEventFilter(this); }
    SoundOpener(const SoundOpener&) = delete;
    SoundOpener& operator=(const SoundOpener&) = delete;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            qApp->removeEventFilter(this);
            // After the paint is on the screen, not in the middle of it.
            QTimer::singleShot(0, this, [this] { sound_.Open(); });
        }
        return false;
    }

private:
    SoundOutput& sound_;
};

RealHost::RealHost(std::chrono::milliseconds syncSoundLimit)
    : sound_(syncSoundLimit), soundOpener_(std::make_unique<SoundOpener>(sound_)) {}

RealHost::~RealHost() {
    // The exit sound was started as the window closed: let it be heard out.
    sound_.WaitUntilQuiet(4000);
}

void RealHost::sndPlaySound(const QString& path, unsigned flags) {
    if (flags & SND_ASYNC) {
        sound_.Play(path, flags);
        return;
    }
    InputSwallower::Run([this, &path, flags] {
        sound_.Play(path, flags, [] { QCoreApplication::processEvents(QEventLoop::AllEvents); });
    });
}

void RealHost::MessageBeep(unsigned) {
    sound_.Play(QString(), SND_ASYNC);
}

int RealHost::MessageBox(QWidget* owner, const QString& text, const QString& caption,
                         unsigned flags) {
    QMessageBox box(owner);
    box.setWindowTitle(caption);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    const unsigned icon = flags & (MB_ICONEXCLAMATION | MB_ICONINFORMATION);
    if (icon == MB_ICONINFORMATION) {
        // The lark of About, at the size of the other boxes' icons.
        const QPixmap lark(QStringLiteral(":/pictures/about.png"));
        const QPixmap sized(QStringLiteral(":/pictures/exclamation.png"));
        box.setIconPixmap(
            lark.scaled(sized.size() * 1.5, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    } else {
        box.setIconPixmap(QPixmap(icon == MB_ICONQUESTION
                                      ? QStringLiteral(":/pictures/question.png")
                                      : QStringLiteral(":/pictures/exclamation.png")));
    }
    TDialog::ApplyLook(box);
    FitCaption(box);
    if ((flags & MB_YESNO) == MB_YESNO) {
        QPushButton* yes =
            box.addButton(QCoreApplication::translate("RealHost", "&Yes"), QMessageBox::YesRole);
        QPushButton* no =
            box.addButton(QCoreApplication::translate("RealHost", "&No"), QMessageBox::NoRole);
        yes->setIcon(QIcon(QStringLiteral(":/pictures/yes.png")));
        no->setIcon(QIcon(QStringLiteral(":/pictures/no.png")));
        box.setDefaultButton((flags & MB_DEFBUTTON2) != 0 ? no : yes);
        box.setEscapeButton(no);
        box.exec();
        return box.clickedButton() == yes ? IDYES : IDNO;
    }
    QPushButton* ok =
        box.addButton(QCoreApplication::translate("RealHost", "OK"), QMessageBox::AcceptRole);
    ok->setIcon(QIcon(QStringLiteral(":/pictures/ok.png")));
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
    return IDOK;
}

int RealHost::Execute(QDialog& dialog) {
    return dialog.exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

WaitResult RealHost::WaitWithCancel(QWidget* owner, const QString& text, const QString& caption,
                                    std::chrono::milliseconds limit,
                                    const std::function<bool()>& attempt) {
    if (attempt())
        return WaitResult::Done;
    const QDeadlineTimer deadline(limit);
    std::optional<WaitResult> ended;
    QEventLoop quiet;
    WaitBox box(owner, text, caption);
    QTimer turn;
    turn.setInterval(kWaitTurn);
    QObject::connect(&turn, &QTimer::timeout, &box, [&] {
        if (attempt())
            ended = WaitResult::Done;
        else if (deadline.hasExpired())
            ended = WaitResult::TimedOut;
        else
            return;
        turn.stop();
        quiet.quit();
        box.done(QDialog::Accepted);
    });
    turn.start();
    {
        // Windows repaint meanwhile; keys and clicks are dropped, as during a sound.
        InputSwallower swallower;
        QTimer::singleShot(kWaitBoxAfter, &quiet, &QEventLoop::quit);
        quiet.exec();
    }
    if (!ended)
        box.exec(); // Esc, or Enter on Cancel, rejects it
    // The box rejected before an attempt got through or the time ran out: Cancel.
    return ended.value_or(WaitResult::Cancelled);
}

void RealHost::UpdateWindow(QWidget& window) {
    window.repaint();
}

bool RealHost::CapsLockOn() {
    // Qt says nothing of the lock keys: X11 keeps Caps Lock as the Lock modifier of the
    // pointer's state.
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr)
        return false;
    xcb_connection_t* connection = x11->connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (screen == nullptr)
        return false;
    const std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)> reply(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, screen->root), nullptr),
        &std::free);
    return reply != nullptr && (reply->mask & XCB_MOD_MASK_LOCK) != 0;
}

QDateTime RealHost::CurrentDateTime() {
    return QDateTime::currentDateTime();
}

void RealHost::SeedRandom(unsigned seed) {
    random_.Seed(seed);
}

int RealHost::Random() {
    return random_.Next();
}

QStringList RealHost::FindFiles(const QString& dir, const QString& extension) {
    return wl::FindFiles(dir, extension);
}

// --- Recording (Record Words) ---

std::unique_ptr<Capture> RealHost::StartCapture(int rate) {
    return std::make_unique<PulseCapture>(rate);
}

QString RealHost::GetSaveFileName(QWidget* owner, const QString& caption, const QString& suggested,
                                  const QString& filter) {
    QFileDialog dialog(owner, caption, suggested, filter);
    // Qt's own dialog: the same keys and caption on every desktop.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QFileInfo(suggested).suffix());
    dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString RealHost::GetOpenFileName(QWidget* owner, const QString& caption, const QString& dir,
                                  const QString& filter) {
    QFileDialog dialog(owner, caption, dir, filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString RealHost::GetExistingDirectory(QWidget* owner, const QString& caption,
                                       const QString& start) {
    QFileDialog dialog(owner, caption, start);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setFileMode(QFileDialog::Directory);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool RealHost::OpenFolder(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

PrintResult RealHost::Print(QWidget* owner, const QString& documentName, const QPageLayout& layout,
                            const PaintPages& paint) {
    // The module beside the program, or where the build put it.
    const QString dir = QCoreApplication::applicationDirPath();
    for (const QString& path : {dir + QStringLiteral("/wordlark-qtprintsupport.so"),
                                dir + QStringLiteral("/../lib/wordlark/wordlark-qtprintsupport.so"),
                                QStringLiteral(WORDLARK_QTPRINTSUPPORT_MODULE)}) {
        if (!QFileInfo::exists(path))
            continue;
        QLibrary module(path);
        if (const auto print =
                reinterpret_cast<WordlarkPrintFunction>(module.resolve("WordlarkPrint")))
            return static_cast<PrintResult>(print(owner, documentName, layout, paint));
    }
    // Without the module there is no printing: the caller offers a PDF instead.
    return PrintResult::NoPrinter;
}

std::unique_ptr<Progress> RealHost::ShowProgress(QWidget* owner, const QString& text,
                                                 const QString& caption, int total) {
    return std::make_unique<ProgressWindow>(owner, text, caption, total);
}

void RealHost::PrepareSpeech(const QString& text) {
    voice_.Prepare(text);
}

void RealHost::Speak(const QString& text, unsigned flags) {
    if (flags & SND_ASYNC) {
        voice_.Speak(sound_, text, flags);
        return;
    }
    InputSwallower::Run([this, &text, flags] {
        voice_.Speak(sound_, text, flags,
                     [] { QCoreApplication::processEvents(QEventLoop::AllEvents); });
    });
}

} // namespace wl
