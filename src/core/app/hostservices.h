#pragma once

#include "core/app/hostflags.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>

class QDialog;
class QPageLayout;
class QPagedPaintDevice;
class QWidget;

namespace wl {

class Capture;
// How a request to print ended.
enum class PrintResult { Printed, Cancelled, NoPrinter, Failed };
// Paints every page on a device begun with the printer's page layout; false when it failed.
using PaintPages = std::function<bool(QPagedPaintDevice&)>;
// How a wait for something outside the program ended.
enum class WaitResult { Done, TimedOut, Cancelled };

// A window showing how far long work has got, with Cancel; open while the object lives.
class Progress {
public:
    Progress() = default;
    virtual ~Progress() = default;
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;
    // `done` of the steps are done; lets the windows repaint and take the Cancel.
    // False once the user has cancelled.
    virtual bool Step(int done) = 0;
};

// Everything the program needs of the platform goes through here, so that a test
// can answer message boxes and dialogs from a script and record every sound.
class HostServices {
public:
    virtual ~HostServices() = default;

    // Plays a wave file (SND_SYNC, SND_ASYNC, SND_NODEFAULT). A new sound cuts one
    // still playing. While a synchronous sound plays, windows repaint but take no input;
    // a request to close a window is held until the sound ends, and then the window is
    // closed. A synchronous sound is cut off after 15 s.
    // The program calls it through PlaySound, which has found the file's letter case.
    virtual void sndPlaySound(const QString& path, unsigned flags) = 0;
    virtual void MessageBeep(unsigned type) = 0;
    // A modal message box owned by `owner` (none while the main window is being
    // built). Returns IDOK, IDYES or IDNO.
    virtual int MessageBox(QWidget* owner, const QString& text, const QString& caption,
                           unsigned flags) = 0;
    // Runs a dialog modally; IDOK when it closed as OK, IDCANCEL otherwise.
    virtual int Execute(QDialog& dialog) = 0;
    // Repaints a window at once.
    virtual void UpdateWindow(QWidget& window) = 0;
    // Calls `attempt` at once and then every few milliseconds until it gives true
    // (Done) or `limit` has passed (TimedOut). Meanwhile the windows stay painted but
    // take no input; a wait longer than half a second shows a small modal box owned
    // by `owner`, saying `text` under `caption`, whose Cancel ends it (Cancelled).
    virtual WaitResult WaitWithCancel(QWidget* owner, const QString& text, const QString& caption,
                                      std::chrono::milliseconds limit,
                                      const std::function<bool()>& attempt) = 0;

    virtual QDateTime CurrentDateTime() = 0;
    // Whether the keyboard's Caps Lock is on now (false where that cannot be known).
    virtual bool CapsLockOn() = 0;
    virtual void SeedRandom(unsigned seed) = 0;
    // A pseudo-random number from 0 to 32767.
    virtual int Random() = 0;

    // Names of the files in `dir` ending in `extension` in any case, sorted.
    virtual QStringList FindFiles(const QString& dir, const QString& extension) = 0;

    // --- Recording (Record Words) ---
    // Starts recording the default input as mono 16-bit samples at `rate` and returns at
    // once; the recording opens in the background and is polled. Never null: a capture
    // that cannot open says so through its state.
    virtual std::unique_ptr<Capture> StartCapture(int rate) = 0;
    // A modal file dialog asking where to save, opening at `suggested`; the path
    // chosen, or empty when cancelled. `filter` as in "PDF files (*.pdf)".
    virtual QString GetSaveFileName(QWidget* owner, const QString& caption,
                                    const QString& suggested, const QString& filter) = 0;
    // A modal file dialog asking for an existing file to open, showing `dir` first; the
    // path chosen, or empty when cancelled. `filter` as for GetSaveFileName.
    virtual QString GetOpenFileName(QWidget* owner, const QString& caption, const QString& dir,
                                    const QString& filter) = 0;
    // A modal folder dialog opening at `start`; the folder chosen, or empty when cancelled.
    virtual QString GetExistingDirectory(QWidget* owner, const QString& caption,
                                         const QString& start) = 0;
    // Shows a folder in the desktop's file manager; false when there is none to show it.
    virtual bool OpenFolder(const QString& path) = 0;
    // Lets the user choose a printer and prints on it with `layout`. The printers are
    // looked for only here, when asked for: with CUPS that can take a while.
    virtual PrintResult Print(QWidget* owner, const QString& documentName,
                              const QPageLayout& layout, const PaintPages& paint) = 0;
    // Shows work of `total` steps (writing a long PDF file) going on, modal to `owner`,
    // with `text` and Cancel, until the object returned is gone.
    virtual std::unique_ptr<Progress> ShowProgress(QWidget* owner, const QString& text,
                                                   const QString& caption, int total) = 0;

    // ---- The voice, for words with no recording (PlayWord decides which) ----

    // Starts making the speech of `text` in the background and returns at once, so that a
    // Speak() of it after the prompt need not wait.
    virtual void PrepareSpeech(const QString& text) = 0;
    // Says `text` as sndPlaySound plays a file (SND_SYNC, SND_ASYNC), on the same output:
    // waits for speech still being made, and is silent when there is no voice.
    virtual void Speak(const QString& text, unsigned flags) = 0;
};

} // namespace wl
