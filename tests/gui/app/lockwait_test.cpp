// The commands that change a shared file, when its lock is held by another Wordlark
// or is no lock at all: a wait with Cancel, then what is said and what is kept.
#include "core/app/filelock.h"
#include "support/hangguard.h"
#include "support/spellwindowprobe.h"
#include "support/windowrun.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <sys/stat.h>

using namespace wl;
using namespace wl::test;
using namespace std::chrono_literals;

namespace {

// The log every run starts from. The checks that nothing changed compare Sam.log with it byte for
// byte, CRLF endings included, and the score work expects it with one more entry appended.
const QByteArray kSamLog = "Sam week1 90 3/6/1995 10:00a.m.\r\nSam week1 80 3/6/1995 11:00a.m.\r\n";
// The pets list every run starts from. Row 1 is dog, which the replace list work edits to cow, so
// the list becomes cat and cow.
const QByteArray kPets = "cat\r\ndog\r\n";

// Every run writes these three files first: Sam's log and the list pets, whose locks the works
// contend for, and the list week1 that LockSettings names.
Files StartFiles() {
    return {{QStringLiteral("logs/Sam.log"), kSamLog},
            {QStringLiteral("lists/pets.lst"), kPets},
            {QStringLiteral("lists/week1.lst"), "sun\r\n"}};
}

// LogReset is set per work. Reset Event Log with 1 keeps only Sam's last entry, so the trim work
// expects just the 11:00 line. With 0 it deletes the log, and the other works pass 5.
Settings LockSettings(int logReset) {
    Settings settings = QuietSettings(QStringLiteral("Sam"), QStringLiteral("week1"));
    settings.LogReset = logReset;
    return settings;
}

// Picks the one item whose text matches exactly. A missing or repeated match fails the test, and
// the ASSERT returns only from this helper, not from the caller.
void SelectIn(QListWidget& list, const QString& text) {
    const auto found = list.findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    list.setCurrentItem(found.first());
}

// What each command does to one of the shared files.
struct Work {
    // Shown by SCOPED_TRACE, so a failure names the work it came from.
    const char* name;
    QString file;        // the file whose lock is in the way
    int logReset;        // for Reset Event Log
    bool scoreAfterTest; // the score of a finished test: its loss must be said
    QByteArray logDone;  // Sam's log once the work is done (null: deleted)
    QByteArray petsDone; // and the list pets
    // Starts the command on a WindowRun. Dialog answers are queued on run.host before the command
    // is given, since the command opens its dialogs while it runs.
    std::function<void(WindowRun&)> run;
};

// Five works, three on logs/Sam.log and two on lists/pets.lst, each described by what the files
// hold once it succeeds. Each test builds a fresh list and goes through every entry.
std::vector<Work> Works() {
    return {
        {"score", QStringLiteral("logs/Sam.log"), 5, true,
         kSamLog + "Sam week1 70 3/7/1995  9:05a.m.\r\n", kPets,
         [](WindowRun& run) {
             // Finishes a test with 10 and 7 in the probed session; the entry appended next shows
             // the score as 70.
             FinishTest(Probe(*run.window).Session(), 10, 7);
             // Appending the entry writes Sam.log, so it needs the lock on that file.
             run.window->AppendLogEntry();
         }},
        {"trim", QStringLiteral("logs/Sam.log"), 1, false, "Sam week1 80 3/6/1995 11:00a.m.\r\n",
         kPets,
         [](WindowRun& run) {
             // Queued before the command, so the Reset Event Log dialog that the command opens is
             // given the user Sam and confirmed.
             run.host.OnDialog([](QDialog& d) {
                 Control<QComboBox>(d, "userCombo").setEditText(QStringLiteral("Sam"));
                 PressOk(d);
             });
             // With LogReset 1 this keeps only the later of Sam's two entries.
             run.window->Command(Command::ResetEventLog);
         }},
        {"delete log", QStringLiteral("logs/Sam.log"), 0, false, QByteArray(), kPets,
         [](WindowRun& run) {
             run.host.OnDialog([](QDialog& d) {
                 Control<QComboBox>(d, "userCombo").setEditText(QStringLiteral("Sam"));
                 PressOk(d);
             });
             // With LogReset 0 the same reset deletes Sam.log, which is why logDone is a null
             // array.
             run.window->Command(Command::ResetEventLog);
         }},
        {"delete list", QStringLiteral("lists/pets.lst"), 5, false, kSamLog, QByteArray(),
         [](WindowRun& run) {
             // Picks pets in the delete dialog. With the sounds box cleared, only the list file is
             // at stake.
             run.host.OnDialog([](QDialog& d) {
                 SelectIn(Control<QListWidget>(d, "listsList"), QStringLiteral("pets"));
                 Control<QCheckBox>(d, "deleteSoundsCheck").setChecked(false);
                 PressOk(d);
             });
             run.window->Command(Command::DeleteList);
         }},
        {"replace list", QStringLiteral("lists/pets.lst"), 5, false, kSamLog, "cat\r\ncow\r\n",
         [](WindowRun& run) {
             // The first queued handler picks pets in the first dialog that ViewEditList opens;
             // the second handler takes the list editor that follows.
             run.host.OnDialog([](QDialog& d) {
                 SelectIn(Control<QListWidget>(d, "listsList"), QStringLiteral("pets"));
                 PressOk(d);
             });
             // Captures run by reference so it can queue a handler for the word editor, which
             // opens from inside this dialog.
             run.host.OnDialog([&run](QDialog& d) {
                 auto& words = Control<QListWidget>(d, "wordList");
                 // Queued before the double click below opens the word editor; it types cow and
                 // confirms.
                 run.host.OnDialog([](QDialog& edit) {
                     Control<QLineEdit>(edit, "editWordEdit").setText(QStringLiteral("cow"));
                     PressOk(edit);
                 });
                 // Row 1 is dog, the second word of kPets.
                 words.setCurrentRow(1);
                 emit words.itemDoubleClicked(words.item(1));
                 // OK tries to write pets.lst, which needs the lock on it.
                 PressOk(d);
                 // Not written, the dialog stays open with the edits, for another try.
                 if (d.isVisible())
                     PressCancel(d);
             });
             run.window->Command(Command::ViewEditList);
         }},
    };
}

// Questions are answered Yes, whatever a command asks before it goes to work; the
// warnings are kept.
QStringList RunAnsweringYes(WindowRun& run, const Work& work) {
    // Collects the text of each box that is not a yes-or-no question.
    QStringList warnings;
    // Three handlers are queued, and each message box the command raises takes the next one in
    // turn.
    for (int i = 0; i < 3; ++i) {
        run.host.OnMessageBox([&warnings](const HostCall& box) {
            // Masking with MB_YESNO and comparing with all of its bits tells a yes-or-no box from
            // a plain OK box, which is answered IDOK below.
            if ((box.flags & MB_YESNO) == MB_YESNO)
                return IDYES;
            warnings.append(box.text);
            // Every box that is not a question must be a file error.
            EXPECT_EQ(box.caption, "File Error");
            return IDOK;
        });
    }
    // The handlers are in place before the command starts, because its boxes open while it runs.
    work.run(run);
    return warnings;
}

} // namespace

TEST(LockWait, CancelInTheWaitIsNoToTryingAgainAndNothingIsChanged) {
    for (const Work& work : Works()) {
        SCOPED_TRACE(work.name);
        // A fresh window and fresh files for each work, so no lock or change carries over to the
        // next one.
        WindowRun run(LockSettings(work.logReset), StartFiles());
        // A second FileLock on the same file holds it as another Wordlark would. Acquire with 0ms
        // must get it at once.
        auto other = std::make_unique<FileLock>(work.file);
        ASSERT_TRUE(other->Acquire(0ms));
        // A 60 s wait cannot end by itself during the test, so the scripted wait box is made to
        // answer Cancel.
        Probe(*run.window).LockWait() = 60s;
        run.host.CancelWait();

        const QStringList warnings = RunAnsweringYes(run, work);

        // Exactly one wait box, and its text names the blocked file.
        const auto waits = run.host.CallsOf(HostCall::Wait);
        ASSERT_EQ(waits.size(), 1u);
        EXPECT_EQ(waits[0].text, QStringLiteral("Waiting for %1\u2026").arg(work.file));
        EXPECT_EQ(waits[0].caption, "File in Use");
        // Cancel is the answer: "Try again?" is never asked.
        for (const HostCall& box : run.host.CallsOf(HostCall::MessageBox))
            EXPECT_FALSE(box.text.contains("Try again?")) << box.text.toStdString();
        // Only the score work reports a loss; the other works end without a word after Cancel.
        EXPECT_EQ(warnings,
                  work.scoreAfterTest ? QStringList{"This score was not kept."} : QStringList{});
        // The other lock goes only after the command has returned, so whatever the files hold now
        // was not written after it was let go.
        other.reset();
        EXPECT_EQ(ReadFile(QStringLiteral("logs/Sam.log")), kSamLog);
        EXPECT_EQ(ReadFile(QStringLiteral("lists/pets.lst")), kPets);
    }
}

TEST(LockWait, ALockLetGoDuringTheWaitLetsTheWorkGoOn) {
    for (const Work& work : Works()) {
        SCOPED_TRACE(work.name);
        WindowRun run(LockSettings(work.logReset), StartFiles());
        auto other = std::make_unique<FileLock>(work.file);
        ASSERT_TRUE(other->Acquire(0ms));
        Probe(*run.window).LockWait() = 60s;
        // The other Wordlark lets go while the box is up; the next attempt gets in.
        run.host.OnWait([&other](const HostCall&, const std::function<bool()>& attempt) {
            // Inside the wait box, the first attempt still meets the other lock and fails. Once
            // that lock is reset, the next attempt gets through and the box reports Done.
            EXPECT_FALSE(attempt());
            other.reset();
            return attempt() ? WaitResult::Done : WaitResult::TimedOut;
        });
        const QStringList warnings = RunAnsweringYes(run, work);
        // One wait box only, and no File Error box or lost score to report.
        EXPECT_EQ(run.host.CallsOf(HostCall::Wait).size(), 1u);
        EXPECT_EQ(warnings, QStringList{});
        // Whether each file exists follows whether its expected array is null, then its bytes must
        // match.
        EXPECT_EQ(QFileInfo::exists(QStringLiteral("logs/Sam.log")), !work.logDone.isNull());
        EXPECT_EQ(ReadFile(QStringLiteral("logs/Sam.log")), work.logDone);
        EXPECT_EQ(QFileInfo::exists(QStringLiteral("lists/pets.lst")), !work.petsDone.isNull());
        EXPECT_EQ(ReadFile(QStringLiteral("lists/pets.lst")), work.petsDone);
    }
}

TEST(LockWait, AFreeLockMakesNoWait) {
    // No other lock is held, so appending the score takes the lock at once.
    WindowRun run(LockSettings(5), StartFiles());
    FinishTest(Probe(*run.window).Session(), 10, 7);
    run.window->AppendLogEntry();
    // Neither a wait box nor any message box appears, and the entry is appended as in the score
    // work.
    EXPECT_TRUE(run.host.CallsOf(HostCall::Wait).empty());
    EXPECT_TRUE(run.host.CallsOf(HostCall::MessageBox).empty());
    EXPECT_EQ(ReadFile(QStringLiteral("logs/Sam.log")),
              kSamLog + "Sam week1 70 3/7/1995  9:05a.m.\r\n");
}

TEST(RetryWhileInUse, GivesTheLastAttemptsResultAndInUseWhenTheUserGaveUp) {
    // Broken is any result other than Done and InUse; only InUse keeps the retrying going.
    enum class Outcome { Done, InUse, Broken };
    struct Case {
        const char* name;
        std::vector<Outcome> attempts; // what each attempt gives, in turn
        std::vector<WaitResult> waits; // how each wait box ends after one more attempt
        std::vector<int> answers;      // to "Try again?"
        Outcome result;
        int made; // attempts made
    };
    // The last case traced: the first attempt is in use, the first wait box's own try is too and
    // it times out, and Yes is answered. The next direct attempt is in use and the second box's
    // try gets through, which makes four attempts ending in Done.
    const Case cases[] = {
        {"free at once: no box", {Outcome::Done}, {}, {}, Outcome::Done, 1},
        {"another result than InUse ends the wait", {Outcome::Broken}, {}, {}, Outcome::Broken, 1},
        {"Cancel in the wait box",
         {Outcome::InUse, Outcome::InUse},
         {WaitResult::Cancelled},
         {},
         Outcome::InUse,
         2},
        {"No to trying again",
         {Outcome::InUse, Outcome::InUse},
         {WaitResult::TimedOut},
         {IDNO},
         Outcome::InUse,
         2},
        {"Yes to trying again, then let go",
         {Outcome::InUse, Outcome::InUse, Outcome::InUse, Outcome::Done},
         {WaitResult::TimedOut, WaitResult::Done},
         {IDYES},
         Outcome::Done,
         4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedHost host;
        for (const WaitResult end : c.waits)
            host.OnWait([end](const HostCall&, const std::function<bool()>& attempt) {
                // The box's own try, which the script says is still in use or got through.
                EXPECT_EQ(attempt(), end == WaitResult::Done);
                return end;
            });
        for (const int answer : c.answers)
            host.AnswerMessageBox(answer);
        // Counts the attempts. Once the script runs out, every further attempt is in use.
        std::size_t made = 0;
        // RetryWhileInUse calls the lambda for each attempt and gives the outcome of the last one
        // made.
        const Outcome result =
            RetryWhileInUse(host, nullptr, QStringLiteral("logs/Sam.log"), 60s, [&] {
                return made < c.attempts.size() ? c.attempts[made++] : Outcome::InUse;
            });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(made, static_cast<std::size_t>(c.made));
        // Every queued wait and every queued answer was used.
        EXPECT_TRUE(host.ScriptDone());
        // One "Try again?" box per scripted answer, so there is none after a Cancel or a first
        // attempt that is not in use.
        EXPECT_EQ(host.CallsOf(HostCall::MessageBox).size(), c.answers.size());
    }
}

TEST(HostileLock, EachCommandSaysTheLockIsNotWordlarksAndChangesNothing) {
    struct Hostile {
        const char* name;
        std::function<bool(const QString&)> make;
    };
    // Three things at the lock path that are not a regular file: a FIFO, a symbolic link to a
    // device, and a folder.
    const Hostile hostiles[] = {
        {"FIFO",
         [](const QString& p) { return mkfifo(QFile::encodeName(p).constData(), 0666) == 0; }},
        {"link to /dev/zero",
         [](const QString& p) { return QFile::link(QStringLiteral("/dev/zero"), p); }},
        {"folder", [](const QString& p) { return QDir().mkdir(p); }},
    };
    for (const Hostile& hostile : hostiles) {
        for (const Work& work : Works()) {
            SCOPED_TRACE(std::string(work.name) + ", " + hostile.name);
            WindowRun run(LockSettings(work.logReset), StartFiles());
            // Made at the work's file name plus .lock, before the command runs.
            ASSERT_TRUE(hostile.make(work.file + QStringLiteral(".lock")));
            Probe(*run.window).LockWait() = 60s;

            QStringList warnings;
            {
                // Opening a FIFO for reading blocks until a writer appears, and /dev/zero never
                // ends, so the command runs under a 20 s HangGuard.
                HangGuard guard(std::string(work.name) + " over a " + hostile.name, 20s);
                warnings = RunAnsweringYes(run, work);
            }
            // The same file name fills both %1 marks.
            QString expected = QStringLiteral("'%1.lock' is not a lock file of Wordlark's, so "
                                              "'%1' cannot be changed.\nRemove it and try again.")
                                   .arg(work.file);
            if (work.scoreAfterTest)
                expected += QStringLiteral("\nThis score was not kept.");
            EXPECT_EQ(warnings, QStringList{expected});
            // The lock is refused at once, with no wait box.
            EXPECT_TRUE(run.host.CallsOf(HostCall::Wait).empty());
            EXPECT_EQ(ReadFile(QStringLiteral("logs/Sam.log")), kSamLog);
            EXPECT_EQ(ReadFile(QStringLiteral("lists/pets.lst")), kPets);
            // isFile is false for the FIFO, for the link to /dev/zero and for the folder alike, so
            // this holds whether the thing is left or removed, as long as no regular file takes
            // its place.
            EXPECT_FALSE(QFileInfo(work.file + QStringLiteral(".lock")).isFile());
        }
    }
}

// A save cut short leaves its temporary file beside its target; the next start
// removes it once it is stale, and never one that may still be being written.
TEST(StaleTemporaries, TheStartRemovesThoseOfTheDataListAndLogFolders) {
    TempWorkDir dir;
    // Temporaries of the settings file, a list and a log, all backdated a minute below.
    const QStringList old = {QStringLiteral("wordlark.ini.wordlark-AbCdEf"),
                             QStringLiteral("lists/pets.lst.wordlark-qWeRtY"),
                             QStringLiteral("logs/Sam.log.wordlark-ZxCvBn")};
    // The fresh one keeps the time it was written, and the .bak and .backup names lack the
    // temporary suffix.
    const QStringList kept = {QStringLiteral("logs/Ann.log.wordlark-MnBvCx"), // fresh
                              QStringLiteral("lists/pets.lst.bak"),
                              QStringLiteral("lists/pets.lst.backup")};
    WriteWorkDir(QuietSettings(QStringLiteral("Sam"), QStringLiteral("pets")), StartFiles());
    for (const QString& path : old + kept) {
        WriteFile(path, "half");
        // kept.front() is the fresh temporary; every other file is backdated.
        if (path != kept.front()) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                         QFileDevice::FileModificationTime));
        }
    }
    ScriptedHost host;
    // Starting the window is what removes the stale temporaries.
    auto window = StartWindow(host);
    for (const QString& path : old)
        EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    for (const QString& path : kept)
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    // The log itself is left as it was written.
    EXPECT_EQ(ReadFile(QStringLiteral("logs/Sam.log")), kSamLog);
}

// An older editor writes the settings in Latin-1: the name is read, shown and kept.
TEST(Latin1Settings, AValueInLatin1SurvivesARunByteForByte) {
    TempWorkDir dir;
    // LastUser holds one non-ASCII byte, as Latin-1 stores it; all the other values are plain
    // ASCII.
    const QByteArray ini = "LastUser=J\xF6rg\r\nLastList=week1\r\nWavePath=sounds/\r\n"
                           "ListPath=lists/\r\nLogPath=logs/\r\nLogReset=5\r\nStartupWave=0\r\n"
                           "ExitWave=0\r\nBitmapOption=0\r\n";
    WriteFile(QStringLiteral("wordlark.ini"), ini);
    // A log for the user, with its file name written in Unicode.
    WriteFile(QStringLiteral("logs/J\u00f6rg.log"), "");
    // Two runs, so the second reads the ini that the first wrote back.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        ScriptedHost host;
        auto window = StartWindow(host);
        EXPECT_EQ(window->CurrentSettings().LastUser, QStringLiteral("J\u00f6rg"));
        // The window writes the ini as it closes, so the bytes are checked only after the reset.
        window.reset();
        EXPECT_EQ(ReadFile(QStringLiteral("wordlark.ini")), ini);
    }
    // A name chosen in the run is written as UTF-8, as every new text is.
    ScriptedHost host;
    auto window = StartWindow(host);
    // A name with a character outside ASCII, set during the run.
    Probe(*window).MutableSettings().LastUser = QStringLiteral("J\u00fcrgen");
    window.reset();
    EXPECT_TRUE(ReadFile(QStringLiteral("wordlark.ini")).startsWith("LastUser=J\xC3\xBCrgen\r\n"));
}
