#pragma once

#include "core/app/command.h"
#include "core/app/filelock.h"
#include "core/app/hostservices.h"
#include "core/app/transferdata.h"
#include "core/lists/wordarray.h"
#include "core/settings/settingsfile.h"
#include "core/spelltest/testsession.h"
#include "gui/spelltest/tspelldlg.h"

#include <QHash>
#include <QMainWindow>
#include <QPageLayout>
#include <QPixmap>

#include <chrono>
#include <memory>
#include <optional>

namespace Ui {
class TSpellWindow;
}

namespace wl {

struct LogView;
struct WordHistory;
enum class SetupMode;
namespace test {
class SpellWindowProbe;
}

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
    bool Command(wl::Command command);
    bool HasHandler(wl::Command command) const;

    // The menu's commands, and the file under src/gui/ that holds each.
    void CmExit();              // app/spellwindow.cpp
    void CmAbout();             // app/spellwindow.cpp
    void CmTakeTest();          // spelltest/cmtaketest.cpp
    void CmReview();            // spelltest/cmreview.cpp
    void CmCreateList();        // lists/cmcreatelist.cpp
    void CmViewEditList();      // lists/cmvieweditlist.cpp
    void CmDeleteList();        // lists/cmdeletelist.cpp
    void CmViewEventLog();      // eventlog/cmvieweventlog.cpp
    void CmResetEventLog();     // eventlog/cmreseteventlog.cpp
    void CmOptions();           // settings/cmoptions.cpp
    void CmRecordWords();       // recording/cmrecordwords.cpp
    void CmPrintSetup();        // print/spellwindow_print.cpp
    void CmPrintSpellingList(); // print/spellwindow_print.cpp
    void CmPrintEventLog();     // print/spellwindow_print.cpp
    void CmHelpContents();      // app/cmhelp.cpp
    void CmOpenDataFolder();    // app/cmhelp.cpp

    void ReadSettings();
    void WriteSettings();
    void RefreshCatalogue();
    bool CheckBackgroundFile();
    void LoadBackground();

    bool RunSetupDialog(SetupMode mode);
    // The rounds of the session just loaded: its dialogs and sounds, the practice if
    // chosen, the log entry and the word record.
    void RunRounds();
    bool LoadSpellingList();
    bool LoadSpellingList(const QString& name);
    QString WordSoundName(const QString& word) const;
    // One try in the test dialog: the answer confirmed, or nothing when the try was
    // cancelled (at a first try, once the child has said to stop).
    std::optional<QString> AskTry(TSpellDlg& dialog);
    // The prompt to its end, then the word; `askedWord` keeps it for Repeat.
    void PlayWordPrompt(QString& askedWord, const QString& word);
    void PlayRightSound(int index);
    void PlayWrongSound(int index);
    QString LogFileName(const QString& name) const;
    // Asks for a user and reads her log as View Event Log does; LastUser becomes the
    // user once her log has opened. False after a cancel or a warning captioned `caption`.
    bool ReadChosenUsersLog(LogView& view, const QString& caption);
    // View Event Log's Words: LastUser's word report over `owner`.
    void ShowWordReport(QWidget* owner); // eventlog/cmwordreport.cpp
    // Reads a child's word record for Review or the word report; nothing, after a warning
    // captioned `caption` owned by `owner`, when it cannot be read.
    std::optional<WordHistory> ReadWordHistoryOf(const QString& user, QWidget* owner,
                                                 const QString& caption);
    void AppendLogEntry();
    // The words of the round just finished go to the child's word record, after the log
    // entry; a failure is said once a command.
    void AppendWordRecordLines();

    HostServices& Host() { return host_; }

    // The settings in force: read whole at start-up, changed by the commands, written
    // whole at exit.
    const Settings& CurrentSettings() const { return settings_; }
    // The window has closed: a command still running ends at once, a test with nothing
    // recorded.
    bool Closed() const { return closed_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The tests reach the lasting state through this one door: to check it after a
    // command, and to start from a state that no command leads to.
    friend class test::SpellWindowProbe;

    void Paint(QPainter& painter);
    void EnableCommands();
    void SizeWindow();

    // Lasting state.
    // The words and score of the test: loaded with each list, kept until the next.
    TestSession Session{[this] { return host_.Random(); }};
    TTestXfer TestXfer;
    TComboBoxData UserData;
    TListBoxData ListData;
    TListBoxData LogData;
    TListBoxData DeleteListData;
    int DeleteSounds = 0;
    std::optional<QPixmap> Background;
    // The words of the list loaded last.
    TWordArray SpellWords;
    // A review's words, by the list each was last asked from: a review has no list of its
    // own. Empty for a list's test.
    QHash<QString, QString> RoundLists;
    // The word record has failed once in this command, and was said.
    bool WordRecordWarned = false;
    // Print Setup's choice, for this run only: it is no setting.
    QPageLayout PageLayout;
    // How long to wait for another Wordlark to let go of a log or list before asking.
    std::chrono::milliseconds LockWait = kLockWait;

    HostServices& host_;
    Settings settings_;
    bool placed_ = false;
    bool setUp_ = false;
    bool setupOnPaint_ = false;
    bool closed_ = false;
    std::unique_ptr<Ui::TSpellWindow> ui_;
};

} // namespace wl
