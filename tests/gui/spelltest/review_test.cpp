// The word record a test, a practice and a review leave, and the Review command.
#include "core/app/filelock.h"
#include "gui/spelltest/tspelldlg.h"
#include "support/spellwindowprobe.h"
#include "support/windowrun.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace wl;
using namespace wl::test;
using namespace std::chrono_literals;

namespace {

// The same header row; tests count "When\t" to show it is written only once.
const QByteArray kHeader =
    "When\tName\tRound\tList\tWord\tFirst try right\tTry 1\tTry 2\tTry 3\r\n";
// The scripted clock's time, as the record writes it.
const QByteArray kNow = "1995-03-07T09:05:00";

// Sarah's empty log and list week1; the clock says 7 March 1995, 9:05.
struct RecordRun : WindowRun {
    // Sarah is the last user and week1 the last list. week1 holds the given words, Sarah's log is
    // empty, and the run makes a logs folder and writes any extra files.
    explicit RecordRun(const QStringList& words, Files more = {})
        : WindowRun(QuietSettings(QStringLiteral("Sarah"), QStringLiteral("week1")),
                    WithList(words, std::move(more)), {QStringLiteral("logs")}) {}

    // The words are joined by CRLF, with none after the last word.
    static Files WithList(const QStringList& words, Files files) {
        files.emplace_back(QStringLiteral("lists/week1.lst"),
                           words.join(QStringLiteral("\r\n")).toUtf8());
        files.emplace_back(QStringLiteral("logs/Sarah.log"), "");
        return files;
    }
};

// One try in the test dialog: the answer is set into the field and OK is pressed.
ScriptedHost::DialogAction Answer(const QString& text) {
    return [text](QDialog& dialog) {
        Control<QLineEdit>(dialog, "answerEdit").setText(text);
        PressOk(dialog);
    };
}

// A named function, so it can be queued with OnDialog like the lambdas.
void Ok(QDialog& dialog) {
    PressOk(dialog);
}

// The Input User Name dialog answered with `name`.
ScriptedHost::DialogAction ChooseUser(const QString& name) {
    // setEditText on the combo lets any name be chosen, including one not in its list.
    return [name](QDialog& dialog) {
        Control<QComboBox>(dialog, "userCombo").setEditText(name);
        PressOk(dialog);
    };
}

// Test: "cat" missed at the first try, then right; "dog" right. Practice of "cat".
void TestThenPractice(ScriptedHost& host, bool practise) {
    // The queued actions must follow the order the window opens dialogs: setup, one dialog per
    // try, then the score. "cat" takes two dialogs, "kat" then "cat".
    host.OnDialog(Ok); // setup
    host.OnDialog(Answer(QStringLiteral("kat")));
    host.OnDialog(Answer(QStringLiteral("cat")));
    host.OnDialog(Answer(QStringLiteral("dog")));
    host.OnDialog([practise](QDialog& score) {
        if (practise)
            ClickButton(score, "practiceButton");
        else
            PressOk(score);
    });
    // Without a practice, the script ends at the score.
    if (!practise)
        return;
    host.OnDialog(Answer(QStringLiteral("cat")));
    host.OnDialog(Ok); // the practice's score
}

// The tries string carries its own tabs, so each line has nine fields. For example, ("test",
// "week1", "dog", true, "dog\t\t") gives kNow + "\tSarah\ttest\tweek1\tdog\tyes\tdog\t\t\r\n".
QByteArray RecordLine(const char* kind, const char* list, const char* word, bool right,
                      const char* tries) {
    return kNow + "\tSarah\t" + kind + "\t" + list + "\t" + word + "\t" + (right ? "yes" : "no") +
           "\t" + tries + "\r\n";
}

} // namespace

TEST(WordRecord, ATestAndItsPracticeAppendEveryWordWithWhatWasTyped) {
    RecordRun run({QStringLiteral("cat"), QStringLiteral("dog")});
    TestThenPractice(run.host, true);
    run.window->CmTakeTest();

    EXPECT_TRUE(run.host.ScriptDone());
    EXPECT_TRUE(run.host.CallsOf(HostCall::MessageBox).empty());
    // The log keeps its one line a test, in its own format.
    EXPECT_EQ(ReadFile(QStringLiteral("logs/Sarah.log")), "Sarah week1 50 3/7/1995  9:05a.m.\r\n");
    // The score is 50, because one of the two words was right at its first try.
    EXPECT_EQ(ReadFile(QStringLiteral("logs/Sarah.words")),
              kHeader + RecordLine("test", "week1", "cat", false, "kat\tcat\t") +
                  RecordLine("test", "week1", "dog", true, "dog\t\t") +
                  RecordLine("practice", "week1", "cat", true, "cat\t\t"));

    // A second test adds to it, under the one header.
    TestThenPractice(run.host, false);
    run.window->CmTakeTest();
    EXPECT_EQ(ReadFile(QStringLiteral("logs/Sarah.words")).count("When\t"), 1);
    // Two more test lines bring the count to 4, still under one header.
    EXPECT_EQ(ReadFile(QStringLiteral("logs/Sarah.words")).count("\ttest\t"), 4);
}

// The stop comes after cat was answered and dog's dialog was cancelled. IDYES answers the stop
// question, and neither the log nor the record is written; the record file is not even created.
TEST(WordRecord, ATestStoppedAtAFirstTryWritesNothing) {
    RecordRun run({QStringLiteral("cat"), QStringLiteral("dog")});
    run.host.OnDialog(Ok);
    run.host.OnDialog(Answer(QStringLiteral("cat")));
    run.host.OnDialog(PressCancel);
    run.host.AnswerMessageBox(IDYES); // stop the test
    run.window->CmTakeTest();
    EXPECT_TRUE(run.host.ScriptDone());
    EXPECT_EQ(ReadFile(QStringLiteral("logs/Sarah.log")), "");
    EXPECT_FALSE(QFile::exists(QStringLiteral("logs/Sarah.words")));
}

// The score is what a parent has always had: a record that cannot be written never
// takes it away, and is said once however many rounds follow.
TEST(WordRecord, ARecordThatCannotBeWrittenWarnsOnceAndTheLogLineStays) {
    RecordRun run({QStringLiteral("cat"), QStringLiteral("dog")});
    // A folder at the record's path makes opening it as a file fail.
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("logs/Sarah.words"))); // a folder in its place
    TestThenPractice(run.host, true);
    run.window->CmTakeTest();

    EXPECT_TRUE(run.host.ScriptDone());
    const auto boxes = run.host.CallsOf(HostCall::MessageBox);
    // One box for the command, though both the test and the practice failed to write.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Error in opening the word record: logs/Sarah.words\n"
                             "The words of this round were not kept.");
    EXPECT_EQ(boxes[0].caption, "File Error");
    EXPECT_EQ(ReadFile(QStringLiteral("logs/Sarah.log")), "Sarah week1 50 3/7/1995  9:05a.m.\r\n");

    // The next command says it again: once a command, not once a run.
    TestThenPractice(run.host, false);
    run.window->CmTakeTest();
    // The second command adds its own box, making two in all.
    EXPECT_EQ(run.host.CallsOf(HostCall::MessageBox).size(), 2u);
}

// Another FileLock holds the record. The scripted wait handler gets the window's attempt to take
// the lock. The first attempt must fail while the lock is held. Then the handler either cancels or
// releases the lock and tries again.
TEST(WordRecord, AHeldRecordIsWaitedForAsTheLogIs) {
    struct Case {
        const char* name;
        bool letGo; // the other Wordlark lets go during the wait; otherwise Cancel
    };
    for (const Case c : {Case{"let go", true}, Case{"cancelled", false}}) {
        SCOPED_TRACE(c.name);
        RecordRun run({QStringLiteral("cat")});
        auto other = std::make_unique<FileLock>(QStringLiteral("logs/Sarah.words"));
        // 0ms takes the lock at once or fails, without waiting.
        ASSERT_TRUE(other->Acquire(0ms));
        Probe(*run.window).LockWait() = 60s;
        run.host.OnWait([&](const HostCall&, const std::function<bool()>& attempt) {
            EXPECT_FALSE(attempt());
            if (!c.letGo)
                return WaitResult::Cancelled;
            other.reset();
            return attempt() ? WaitResult::Done : WaitResult::TimedOut;
        });
        run.host.OnDialog(Ok);
        run.host.OnDialog(Answer(QStringLiteral("cat")));
        run.host.OnDialog(Ok);
        // The script is setup, one right answer, then the score, so the log line reads 100.
        run.window->CmTakeTest();

        const auto waits = run.host.CallsOf(HostCall::Wait);
        ASSERT_EQ(waits.size(), 1u);
        EXPECT_EQ(waits[0].text, "Waiting for logs/Sarah.words\u2026");
        // The log line is written in both cases; the held record does not hold it back.
        EXPECT_EQ(ReadFile(QStringLiteral("logs/Sarah.log")),
                  "Sarah week1 100 3/7/1995  9:05a.m.\r\n");
        const auto boxes = run.host.CallsOf(HostCall::MessageBox);
        if (c.letGo) {
            EXPECT_TRUE(boxes.empty());
            EXPECT_EQ(ReadFile(QStringLiteral("logs/Sarah.words")),
                      kHeader + RecordLine("test", "week1", "cat", true, "cat\t\t"));
        } else {
            ASSERT_EQ(boxes.size(), 1u);
            // On Cancel, the box has only the "not kept" sentence, without the opening error.
            EXPECT_EQ(boxes[0].text, "The words of this round were not kept.");
            EXPECT_FALSE(QFile::exists(QStringLiteral("logs/Sarah.words")));
        }
    }
}

namespace {

// Sarah's record before today (7 March): "said" missed yesterday is due; "were" missed
// this morning comes back tomorrow; "because" was never missed. Sarah's cousin shares
// the file and has a word due too.
const QByteArray kRecord =
    kHeader + "1995-03-06T10:00:00\tSarah\ttest\tWEEK1\tsaid\tno\tsed\tsaid\t\r\n" +
    "1995-03-06T10:00:00\tSarah\ttest\tWEEK1\tbecause\tyes\tbecause\t\t\r\n" +
    "1995-03-06T10:00:00\tSarahJane\ttest\tWEEK1\tfriend\tno\tfrend\t\t\r\n" +
    "1995-03-07T08:00:00\tSarah\ttest\tWEEK2\twere\tno\twer\twere\t\r\n";

} // namespace

// The last user is set to Sam first, so the change to Sarah after the review shows the review made
// it. Only "said" is due. "were" comes back tomorrow, "because" was never missed, and SarahJane's
// "friend" belongs to another name.
TEST(Review, AsksTheDueWordsOnlyAndRecordsThemButNotTheLog) {
    RecordRun run({QStringLiteral("cat")}, {{QStringLiteral("logs/Sarah.words"), kRecord}});
    Probe(*run.window).MutableSettings().LastUser = QStringLiteral("Sam");
    run.host.OnDialog(ChooseUser(QStringLiteral("Sarah")));
    QStringList asked;
    run.host.OnDialog([&asked](QDialog& dialog) {
        // Word on the test dialog is the word being asked.
        asked.append(static_cast<TSpellDlg&>(dialog).Word + QStringLiteral(" / ") +
                     Control<QLabel>(dialog, "wordCaptionLabel").text());
        Answer(QStringLiteral("said"))(dialog);
    });
    QString score;
    run.host.OnDialog([&score](QDialog& dialog) {
        score = Control<QLabel>(dialog, "scoreLabel").text();
        PressOk(dialog);
    });
    run.window->CmReview();

    EXPECT_TRUE(run.host.ScriptDone());
    EXPECT_EQ(asked, QStringList{"said / Word #1 of 1"});
    EXPECT_EQ(score, "100%");
    EXPECT_EQ(ReadFile(QStringLiteral("logs/Sarah.log")), ""); // one line a list test only
    // The word's list is the one it was last asked from.
    EXPECT_EQ(ReadFile(QStringLiteral("logs/Sarah.words")),
              kRecord + RecordLine("review", "WEEK1", "said", true, "said\t\t"));
    EXPECT_EQ(run.window->CurrentSettings().LastUser, "Sarah");
    // The current list stays week1, though the word came from WEEK1 in the record.
    EXPECT_EQ(run.window->CurrentSettings().LastList, "week1");
    // The prompt, then the word, by its sound name whatever list it came from.
    EXPECT_TRUE(run.host.TextsSpoken().contains(QStringLiteral("said")));
}

TEST(Review, WithNothingDueSaysWhenTheNextWordComesBack) {
    struct Case {
        const char* name;
        Files files;
        QString text;
    };
    // The date is written in the default locale's long format: 8 March 1995, the day after "were"
    // was missed.
    const QString longDate = QLocale().toString(QDate(1995, 3, 8), QLocale::LongFormat);
    const Case cases[] = {
        {"no record",
         {},
         "Sarah has no tricky words yet.\nA word missed at its first try in a "
         "test comes back here a day later."},
        {"only words never missed",
         {{QStringLiteral("logs/Sarah.words"),
           kHeader + "1995-03-06T10:00:00\tSarah\ttest\tWEEK1\tcat\tyes\tcat\t\t\r\n"}},
         "Sarah has no tricky words yet.\nA word missed at its first try in a test comes back "
         "here a day later."},
        {"a word back tomorrow",
         {{QStringLiteral("logs/Sarah.words"),
           kHeader + "1995-03-07T08:00:00\tSarah\ttest\tWEEK2\twere\tno\twer\twere\t\r\n"}},
         "Sarah has no words to review today.\nThe next word comes back on " + longDate + "."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordRun run({QStringLiteral("cat")}, c.files);
        // The record is read before the command and compared after it, showing the command writes
        // nothing.
        const QByteArray before = ReadFile(QStringLiteral("logs/Sarah.words"));
        run.host.OnDialog(ChooseUser(QStringLiteral("Sarah")));
        run.window->CmReview();
        EXPECT_TRUE(run.host.ScriptDone());
        const auto boxes = run.host.CallsOf(HostCall::MessageBox);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, c.text);
        EXPECT_EQ(boxes[0].caption, "Review");
        // Information icon, OK button only, and no beep.
        EXPECT_EQ(boxes[0].flags, MB_OK | MB_ICONINFORMATION);
        EXPECT_TRUE(run.host.CallsOf(HostCall::Beep).empty()); // news, not a fault
        EXPECT_EQ(ReadFile(QStringLiteral("logs/Sarah.words")), before);
    }
}

// Cancel stops the command at the user dialog. It opens no other dialog and shows no box.
TEST(Review, CancelInTheUserDialogDoesNothing) {
    RecordRun run({QStringLiteral("cat")}, {{QStringLiteral("logs/Sarah.words"), kRecord}});
    run.host.OnDialog(PressCancel);
    run.window->CmReview();
    EXPECT_TRUE(run.host.ScriptDone());
    EXPECT_EQ(run.host.CallsOf(HostCall::Dialog).size(), 1u);
    EXPECT_TRUE(run.host.CallsOf(HostCall::MessageBox).empty());
    EXPECT_EQ(ReadFile(QStringLiteral("logs/Sarah.words")), kRecord);
}

TEST(Review, IsOnTheMenuBarRightAfterTakeTestAndAsksForTheChild) {
    RecordRun run({QStringLiteral("cat")});
    const QList<QAction*> actions = run.window->menuBar()->actions();
    QStringList texts;
    for (const QAction* action : actions)
        texts.append(action->text());
    const qsizetype review = texts.indexOf(QStringLiteral("&Review"));
    ASSERT_NE(review, -1) << texts.join(u' ').toStdString();
    // QList::value gives an empty string if Review were first, so this check never reads out of
    // range.
    EXPECT_EQ(texts.value(review - 1), "&Take Test");
    EXPECT_TRUE(actions[review]->isEnabled());

    run.host.OnDialog(PressCancel);
    // Triggering the menu action runs the command, which opens the user dialog first.
    actions[review]->trigger();
    EXPECT_TRUE(run.host.ScriptDone());
    const auto dialogs = run.host.CallsOf(HostCall::Dialog);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].text, "Input User Name");
}

// An unreadable record shows one error box captioned Review and opens no dialog after the user
// dialog.
TEST(Review, ARecordThatCannotBeReadWarnsAndAsksNothing) {
    RecordRun run({QStringLiteral("cat")});
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("logs/Sarah.words"))); // a folder in its place
    run.host.OnDialog(ChooseUser(QStringLiteral("Sarah")));
    run.window->CmReview();
    EXPECT_TRUE(run.host.ScriptDone());
    EXPECT_EQ(run.host.CallsOf(HostCall::Dialog).size(), 1u); // the user dialog only
    const auto boxes = run.host.CallsOf(HostCall::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Error in opening the word record: logs/Sarah.words");
    EXPECT_EQ(boxes[0].caption, "Review");
}
