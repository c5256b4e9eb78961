#pragma once

#include "filelock.h"
#include "hostservices.h"
#include "transferdata.h"
#include "wordarray.h"

#include <QMainWindow>
#include <QPixmap>

#include <chrono>
#include <memory>
#include <optional>

namespace Ui {
class TSpellWindow;
}

namespace wl {

// Transfer record of the test and score dialogs.
struct TTestXfer {
    QString Answer;      // the answer box; after a test, the score text
    QString WordCaption; // "Word #3 of 10"
};

// Transfer record of the Options dialog.
struct TOptionsXfer {
    QString WavePathText;
    QString ListPathText;
    QString LogPathText;
    QString LogResetText;
    int StartupWaveCheck = 0;
    int ExitWaveCheck = 0;
    int BitmapOptionCheck = 0;
};

// The main window: a menu and an optional background picture. It holds every
// piece of state that outlives one command; each command runs to completion in
// its handler as a sequence of modal dialogs, file reads and writes, and sounds.
class TSpellWindow : public QMainWindow {
    Q_OBJECT

public:
    TSpellWindow(HostServices& host, const QString& title);
    ~TSpellWindow() override;
    TSpellWindow(const TSpellWindow&) = delete;
    TSpellWindow& operator=(const TSpellWindow&) = delete;

    // Start-up work once the window exists: seed, start-up sound, catalogue. Runs once.
    void SetupWindow();
    // Runs SetupWindow as soon as the window has been painted for the first time,
    // so the picture shows without waiting for the sound and the directories.
    void SetupWindowOnceShown();

    // Runs a menu command as the menu would; false when no handler serves it.
    bool Command(int id);
    bool HasHandler(int id) const;

    void CmExit();
    void CmAbout();
    void CmTakeTest();
    void CmCreateList();
    void CmViewEditList();
    void CmDeleteList();
    void CmViewEventLog();
    void CmResetEventLog();
    void CmOptions();

    void ReadSettings();
    void WriteSettings();
    void RefreshCatalogue();
    bool CheckBackgroundFile();
    void LoadBackground();

    bool RunSetupDialog(int mode);
    bool LoadSpellingList();
    bool LoadSpellingList(const QString& name);
    QString WordSoundName(const QString& word) const;
    void PlayWordPrompt(QString& wordSound, int index);
    void PlayRightSound();
    void PlayWrongSound();
    QString LogFileName(const QString& name) const;
    void AppendLogEntry();

    HostServices& Host() { return host_; }

    // Lasting state.
    int WordCount = 0;
    int RightCount = 0;
    int LogReset = 0;
    QString AnswerCopy;
    QString LastUser;
    QString LastList;
    QString WavePath;
    QString ListPath;
    QString LogPath;
    TTestXfer TestXfer;
    TComboBoxData UserData;
    TListBoxData ListData;
    TOptionsXfer OptionsXfer;
    TListBoxData LogData;
    TListBoxData DeleteListData;
    int DeleteSounds = 0;
    int StartupWave = 0;
    int ExitWave = 0;
    int BitmapOption = 0;
    std::optional<QPixmap> Background;
    // The words of the list loaded last.
    TWordArray SpellWords;
    // How long to wait for another Wordlark to let go of a log or list before asking.
    std::chrono::milliseconds LockWait = kLockWait;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Paint(QPainter& painter);
    void EnableCommands();
    void SizeWindow();

    HostServices& host_;
    bool placed_ = false;
    bool setUp_ = false;
    bool setupOnPaint_ = false;
    std::unique_ptr<Ui::TSpellWindow> ui_;
};

} // namespace wl
