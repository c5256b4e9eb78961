/*
 * Implements the scripted host: each host call is first appended to `calls`, then answered from
 * the front of the queue the test filled for that kind, so scripted answers are used strictly in
 * the order the program asks for them. Unscripted Yes/No message boxes, modal dialogs and file or
 * folder dialogs record a test failure and answer No, cancel or empty. Sounds, speech, beeps and
 * repaints are only recorded. Modal dialogs really run: Execute posts the dialog's action and then
 * enters the dialog's own loop, so the action works on the live widgets.
 */
#include "support/scriptedhost.h"

#include "core/app/fileutil.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

namespace wl::test {

// Filters the whole record by kind and keeps the program's order; e.g. after a message box and two
// dialogs, CallsOf(HostCall::Dialog) gives the two dialog calls.
std::vector<HostCall> ScriptedHost::CallsOf(HostCall::Kind kind) const {
    std::vector<HostCall> found;
    for (const HostCall& call : calls) {
        if (call.kind == kind)
            found.push_back(call);
    }
    return found;
}

QStringList ScriptedHost::SoundsPlayed() const {
    QStringList sounds;
    for (const HostCall& call : calls) {
        if (call.kind == HostCall::Sound)
            sounds.append(call.text);
    }
    return sounds;
}

QStringList ScriptedHost::TextsSpoken() const {
    QStringList texts;
    for (const HostCall& call : calls) {
        if (call.kind == HostCall::Speech)
            texts.append(call.text);
    }
    return texts;
}

// The call is recorded before any real output, so the record holds it whether or not soundOutput
// is set.
void ScriptedHost::sndPlaySound(const QString& path, unsigned flags) {
    calls.push_back({HostCall::Sound, path, {}, flags});
    if (soundOutput)
        soundOutput(path, flags);
}

void ScriptedHost::MessageBeep(unsigned type) {
    calls.push_back({HostCall::Beep, {}, {}, type});
}

int ScriptedHost::MessageBox(QWidget*, const QString& text, const QString& caption,
                             unsigned flags) {
    calls.push_back({HostCall::MessageBox, text, caption, flags});
    // The action leaves the queue before it runs, so a box opened from inside the action takes the
    // next scripted answer, not this one.
    if (!answers_.empty()) {
        const MessageBoxAction action = std::move(answers_.front());
        answers_.pop_front();
        // Copied rather than referenced, because later push_back calls on the vector can move its
        // elements.
        const HostCall call = calls.back(); // the action may make calls of its own
        return action(call);
    }
    // Only a box with all of MB_YESNO's bits counts as a question; it answers IDNO, so the program
    // takes its declining path, and every other box gets IDOK.
    if ((flags & MB_YESNO) == MB_YESNO) {
        ADD_FAILURE() << "unscripted question: " << text.toStdString();
        return IDNO;
    }
    return IDOK;
}

int ScriptedHost::Execute(QDialog& dialog) {
    calls.push_back({HostCall::Dialog, dialog.windowTitle(), {}, 0});
    if (dialogs_.empty()) {
        ADD_FAILURE() << "unscripted dialog: " << dialog.windowTitle().toStdString();
        return IDCANCEL;
    }
    DialogAction action = std::move(dialogs_.front());
    dialogs_.pop_front();
    // The zero timer, parented to the dialog, fires only once exec() below has started its event
    // loop, and is dropped if the dialog is destroyed first. A dialog the action left visible is
    // rejected so exec() returns instead of waiting forever.
    QTimer::singleShot(0, &dialog, [&dialog, action = std::move(action)] {
        action(dialog);
        if (dialog.isVisible()) {
            ADD_FAILURE() << "the script left the dialog open: "
                          << dialog.windowTitle().toStdString();
            dialog.reject();
        }
    });
    // Accepted maps to IDOK; every other result, including the reject above, maps to IDCANCEL.
    return dialog.exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void ScriptedHost::UpdateWindow(QWidget&) {
    calls.push_back({HostCall::Repaint, {}, {}, 0});
}

WaitResult ScriptedHost::WaitWithCancel(QWidget*, const QString& text, const QString& caption,
                                        std::chrono::milliseconds limit,
                                        const std::function<bool()>& attempt) {
    // An attempt that succeeds at once returns Done with no record and no script used, so Wait
    // calls appear only for waits that really had to wait.
    if (attempt())
        return WaitResult::Done;
    calls.push_back({HostCall::Wait, text, caption, 0});
    if (!waits_.empty()) {
        const WaitAction action = std::move(waits_.front());
        waits_.pop_front();
        const HostCall call = calls.back();
        return action(call, attempt);
    }
    // Unscripted, the attempt is polled about once a millisecond until `limit` runs out; e.g. with
    // a 50 ms limit and an attempt that succeeds after 20 ms, it returns Done after roughly 20
    // polls.
    const QDeadlineTimer deadline(limit);
    while (!deadline.hasExpired()) {
        QThread::msleep(1);
        if (attempt())
            return WaitResult::Done;
    }
    return WaitResult::TimedOut;
}

// The seed is also kept in the public field, so a test can check what the program seeded with.
void ScriptedHost::SeedRandom(unsigned s) {
    seed = s;
    random_.Seed(s);
}

int ScriptedHost::Random() {
    // Queued values come first whatever the seed; e.g. after QueueRandom(3), the first call gives
    // 3 and the second random_.Next().
    if (!randoms_.empty()) {
        const int value = randoms_.front();
        randoms_.pop_front();
        return value;
    }
    return random_.Next();
}

// Not scripted: forwards to the real directory search, so tests see the files actually on disk.
QStringList ScriptedHost::FindFiles(const QString& dir, const QString& extension) {
    return wl::FindFiles(dir, extension);
}

// --- Recording (Record Words) ---

std::unique_ptr<wl::Capture> ScriptedHost::StartCapture(int rate) {
    // The requested rate is recorded in flags. A set captureSource takes precedence and leaves any
    // queued feeds unconsumed.
    calls.push_back({HostCall::Capture, {}, {}, unsigned(rate)});
    if (captureSource)
        return captureSource(rate);
    if (captures_.empty())
        return std::make_unique<FailedCapture>(
            QStringLiteral("There is no input device to record from."));
    std::shared_ptr<CaptureFeed> feed = std::move(captures_.front());
    captures_.pop_front();
    // The rate goes into the shared feed, so the test holding the same feed can read what was
    // asked for.
    feed->rate = rate;
    return std::make_unique<ScriptedCapture>(std::move(feed));
}

QString ScriptedHost::GetSaveFileName(QWidget*, const QString& caption, const QString& suggested,
                                      const QString& filter) {
    // The suggested name goes in text and the caption in caption, so a scripted action can base
    // its answer on them.
    calls.push_back({HostCall::SaveFile, suggested, caption, 0});
    if (saveFiles_.empty()) {
        ADD_FAILURE() << "unscripted file dialog: " << caption.toStdString() << " ("
                      << filter.toStdString() << ")";
        return {};
    }
    const SaveFileAction action = std::move(saveFiles_.front());
    saveFiles_.pop_front();
    const HostCall call = calls.back();
    return action(call);
}

QString ScriptedHost::GetOpenFileName(QWidget*, const QString& caption, const QString& dir,
                                      const QString& filter) {
    calls.push_back({HostCall::OpenFile, dir, caption, 0});
    if (openFiles_.empty()) {
        ADD_FAILURE() << "unscripted file dialog: " << caption.toStdString() << " ("
                      << filter.toStdString() << ")";
        return {};
    }
    // Open-file answers have their own queue, so a save dialog never takes an answer meant for an
    // open dialog.
    const SaveFileAction action = std::move(openFiles_.front());
    openFiles_.pop_front();
    const HostCall call = calls.back();
    return action(call);
}

QString ScriptedHost::GetExistingDirectory(QWidget*, const QString& caption, const QString& start) {
    calls.push_back({HostCall::Folder, start, caption, 0});
    if (folders_.empty()) {
        ADD_FAILURE() << "unscripted folder dialog: " << caption.toStdString();
        return {};
    }
    const SaveFileAction action = std::move(folders_.front());
    folders_.pop_front();
    const HostCall call = calls.back();
    return action(call);
}

bool ScriptedHost::OpenFolder(const QString& path) {
    calls.push_back({HostCall::OpenFolder, path, {}, 0});
    // No folder is shown; the answer is just the test's folderOpens setting.
    return folderOpens;
}

PrintResult ScriptedHost::Print(QWidget*, const QString& documentName, const QPageLayout& layout,
                                const PaintPages& paint) {
    calls.push_back({HostCall::Print, documentName, {}, 0});
    // With nothing queued it reports NoPrinter without painting any page.
    if (prints_.empty())
        return PrintResult::NoPrinter;
    const PrintAction action = std::move(prints_.front());
    prints_.pop_front();
    return action(layout, paint);
}

namespace {
// Counts itself in the host's progressOpen while it lives, and checks that each step lies within
// 0..total and that none comes after a cancel.
class ScriptedProgress final : public wl::Progress {
public:
    ScriptedProgress(int& open, int total, ScriptedHost::ProgressAction action)
        : open_(open), total_(total), action_(std::move(action)) {
        // open_ refers to the host's counter, so the host must outlive every progress object it
        // hands out.
        ++open_;
    }
    ~ScriptedProgress() override { --open_; }
    ScriptedProgress(const ScriptedProgress&) = delete;
    ScriptedProgress& operator=(const ScriptedProgress&) = delete;

    // Once the action gives false the window stays cancelled; e.g. with total 10 and an action
    // returning done < 4, Step(3) gives true and Step(4) gives false.
    bool Step(int done) override {
        EXPECT_FALSE(cancelled_) << "a step after the work was cancelled";
        EXPECT_GE(done, 0);
        EXPECT_LE(done, total_);
        // Without an action every step returns true, so the work runs to its end.
        if (action_ && !action_(done, total_))
            cancelled_ = true;
        return !cancelled_;
    }

private:
    int& open_;
    int total_;
    ScriptedHost::ProgressAction action_;
    bool cancelled_ = false;
};
} // namespace

std::unique_ptr<wl::Progress> ScriptedHost::ShowProgress(QWidget*, const QString& text,
                                                         const QString& caption, int total) {
    calls.push_back({HostCall::Progress, text, caption, unsigned(total)});
    // Stays empty when nothing is queued, which ScriptedProgress treats as never cancelling.
    ProgressAction action;
    if (!progresses_.empty()) {
        action = std::move(progresses_.front());
        progresses_.pop_front();
    }
    return std::make_unique<ScriptedProgress>(progressOpen, total, std::move(action));
}

void ScriptedHost::PrepareSpeech(const QString& text) {
    calls.push_back({HostCall::PrepareSpeech, text, {}, 0});
    if (speechPreparer)
        speechPreparer(text);
}

void ScriptedHost::Speak(const QString& text, unsigned flags) {
    calls.push_back({HostCall::Speech, text, {}, flags});
    if (speechOutput)
        speechOutput(text, flags);
}

// Control throws when no button has that object name, so a mistyped name stops the dialog action.
void ClickButton(QDialog& dialog, const char* name) {
    Control<QAbstractButton>(dialog, name).click();
}

void PressKey(QDialog& dialog, int key, const QString& text) {
    // Keys go to the focused control, or to the dialog when nothing in it has focus; press and
    // release are delivered synchronously, with no modifiers.
    QWidget* target = dialog.focusWidget() != nullptr ? dialog.focusWidget() : &dialog;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

} // namespace wl::test
