#pragma once

#include "core/app/hostservices.h"
#include "core/app/randomsource.h"
#include "support/qtprinters.h"
#include "support/scriptedcapture.h"

#include <QDialog>

#include <deque>
#include <functional>
#include <vector>

namespace wl::test {

// One call the program made of its host, in order.
struct HostCall {
    enum Kind {
        Sound,
        Beep,
        MessageBox,
        Dialog,
        Repaint,
        Capture,
        SaveFile,
        OpenFile,
        Print,
        PrepareSpeech,
        Speech,
        Progress,
        Wait,
        Folder,
        OpenFolder
    };
    Kind kind;
    QString text;    // sound path, message text, dialog title, suggested file, document, text to
                     // say, what is waited for, folder offered or opened
    QString caption; // message box, file or folder dialog or wait box caption
    unsigned flags = 0;
};

// Host services for tests: records every call, answers message boxes and modal
// dialogs from a script that acts on the real dialog objects while they are open,
// and gives a fixed clock and scripted random numbers.
class ScriptedHost final : public HostServices {
public:
    using DialogAction = std::function<void(QDialog&)>;

    // The next modal dialog runs `action` once it is open; the action must close it.
    void OnDialog(DialogAction action) { dialogs_.push_back(std::move(action)); }
    // The next message box answers `answer`. Without a script, OK boxes answer IDOK
    // and a Yes/No box is a test failure.
    void AnswerMessageBox(int answer) {
        answers_.push_back([answer](const HostCall&) { return answer; });
    }
    // The next message box runs `action` while it is open and answers what it gives.
    using MessageBoxAction = std::function<int(const HostCall&)>;
    void OnMessageBox(MessageBoxAction action) { answers_.push_back(std::move(action)); }
    // The next file dialog answers what `action` gives (empty: cancelled). Without a
    // script, a file dialog is a test failure.
    using SaveFileAction = std::function<QString(const HostCall&)>;
    void OnSaveFile(SaveFileAction action) { saveFiles_.push_back(std::move(action)); }
    void AnswerSaveFile(const QString& path) {
        OnSaveFile([path](const HostCall&) { return path; });
    }
    // The next file dialog asking for a file to open answers what `action` gives (empty:
    // cancelled). Without a script, such a dialog is a test failure.
    void OnOpenFile(SaveFileAction action) { openFiles_.push_back(std::move(action)); }
    void AnswerOpenFile(const QString& path) {
        OnOpenFile([path](const HostCall&) { return path; });
    }
    // The next folder dialog answers what `action` gives (empty: cancelled). Without a
    // script, a folder dialog is a test failure.
    void OnFolder(SaveFileAction action) { folders_.push_back(std::move(action)); }
    // What OpenFolder answers: whether the desktop showed the folder.
    bool folderOpens = true;
    // The next request to print runs `action`, which may paint the pages on a device
    // of its own. Without a script there is no printer, as on the test machines.
    using PrintAction = std::function<PrintResult(const QPageLayout&, const PaintPages&)>;
    void OnPrint(PrintAction action) { prints_.push_back(std::move(action)); }
    // The next progress window runs `action` at each step (the steps done, the total),
    // as a person watching it would, and is cancelled when it gives false. Without a
    // script, the work runs to its end.
    using ProgressAction = std::function<bool(int done, int total)>;
    void OnProgress(ProgressAction action) { progresses_.push_back(std::move(action)); }
    // The next wait that does not get through at its first attempt runs `action`
    // instead of waiting, which may call the attempt itself, and gives its end.
    // Without a script a wait makes its attempts for all of its time, with no box.
    using WaitAction =
        std::function<WaitResult(const HostCall&, const std::function<bool()>& attempt)>;
    void OnWait(WaitAction action) { waits_.push_back(std::move(action)); }
    // The next wait is cancelled as Cancel in its box does.
    void CancelWait() {
        OnWait([](const HostCall&, const std::function<bool()>&) { return WaitResult::Cancelled; });
    }
    // Random() gives these numbers first, then a seeded sequence.
    void QueueRandom(int value) { randoms_.push_back(value); }

    bool ScriptDone() const {
        return dialogs_.empty() && answers_.empty() && saveFiles_.empty() && openFiles_.empty() &&
               prints_.empty() && progresses_.empty() && waits_.empty() && folders_.empty();
    }

    std::vector<HostCall> calls;
    // Where sounds go besides the record: set it to hear them through a real output.
    std::function<void(const QString& path, unsigned flags)> soundOutput;
    // Where speech goes besides the record: set them to hear it through a real voice.
    std::function<void(const QString& text)> speechPreparer;
    std::function<void(const QString& text, unsigned flags)> speechOutput;
    // Progress windows open now.
    int progressOpen = 0;
    QDateTime now{QDate(1995, 3, 7), QTime(9, 5)};
    unsigned seed = 0;
    bool capsLock = false;

    std::vector<HostCall> CallsOf(HostCall::Kind kind) const;
    QStringList SoundsPlayed() const;
    // The texts Speak() was asked to say, in order.
    QStringList TextsSpoken() const;

    void sndPlaySound(const QString& path, unsigned flags) override;
    void MessageBeep(unsigned type) override;
    int MessageBox(QWidget* owner, const QString& text, const QString& caption,
                   unsigned flags) override;
    int Execute(QDialog& dialog) override;
    void UpdateWindow(QWidget& window) override;
    WaitResult WaitWithCancel(QWidget* owner, const QString& text, const QString& caption,
                              std::chrono::milliseconds limit,
                              const std::function<bool()>& attempt) override;
    QDateTime CurrentDateTime() override { return now; }
    bool CapsLockOn() override { return capsLock; }
    void SeedRandom(unsigned s) override;
    int Random() override;
    QStringList FindFiles(const QString& dir, const QString& extension) override;
    QString GetSaveFileName(QWidget* owner, const QString& caption, const QString& suggested,
                            const QString& filter) override;
    QString GetOpenFileName(QWidget* owner, const QString& caption, const QString& dir,
                            const QString& filter) override;
    QString GetExistingDirectory(QWidget* owner, const QString& caption,
                                 const QString& start) override;
    bool OpenFolder(const QString& path) override;
    PrintResult Print(QWidget* owner, const QString& documentName, const QPageLayout& layout,
                      const PaintPages& paint) override;
    std::unique_ptr<wl::Progress> ShowProgress(QWidget* owner, const QString& text,
                                               const QString& caption, int total) override;

    // --- Recording (Record Words) ---
    // The next capture gives what the returned feed holds. Without a script, a capture
    // fails as with no input device; with `captureSource` set, that makes every capture.
    std::shared_ptr<CaptureFeed> ScriptCapture() {
        captures_.push_back(std::make_shared<CaptureFeed>());
        return captures_.back();
    }
    std::function<std::unique_ptr<wl::Capture>(int rate)> captureSource;
    std::unique_ptr<wl::Capture> StartCapture(int rate) override;

    // ---- The voice ----
    void PrepareSpeech(const QString& text) override;
    void Speak(const QString& text, unsigned flags) override;

private:
    std::deque<DialogAction> dialogs_;
    std::deque<MessageBoxAction> answers_;
    std::deque<int> randoms_;
    std::deque<std::shared_ptr<CaptureFeed>> captures_;
    std::deque<SaveFileAction> saveFiles_;
    std::deque<SaveFileAction> openFiles_;
    std::deque<PrintAction> prints_;
    std::deque<ProgressAction> progresses_;
    std::deque<WaitAction> waits_;
    std::deque<SaveFileAction> folders_;
    RandomSource random_;
};

// Helpers for dialog actions: find a control by its id's object name.
template <typename W> W& Control(QDialog& dialog, const char* name) {
    W* widget = dialog.findChild<W*>(QString::fromLatin1(name));
    if (widget == nullptr)
        throw std::runtime_error(std::string("no control ") + name);
    return *widget;
}
void ClickButton(QDialog& dialog, const char* name);
inline void PressOk(QDialog& dialog) {
    ClickButton(dialog, "okButton");
}
inline void PressCancel(QDialog& dialog) {
    ClickButton(dialog, "cancelButton");
}
// Sends a key press to the widget that has the focus in the dialog.
void PressKey(QDialog& dialog, int key, const QString& text = QString());

} // namespace wl::test
