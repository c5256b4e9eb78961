/*
 * Drives the main window's event-log commands (View, Reset and Print) and its score write over
 * per-user log files in a temporary working directory. A ScriptedHost answers dialogs and message
 * boxes in the order a test queues them and records every call. EventLogRun writes the settings
 * and logs, starts the window and wraps the commands, while Entry and Entries build log lines in
 * their on-disk form. Tests then check the rows shown, the bytes left on disk, each box's text,
 * caption and flags, the beeps, and the last user kept.
 */
#include "core/app/filelock.h"
#include "core/eventlog/logview.h"
#include "gui/app/spellwindow.h"
#include "gui/eventlog/tviewlogdlg.h"
#include "support/scriptedhost.h"
#include "support/spellwindowprobe.h"
#include "support/windowrun.h"

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace wl;
using namespace wl::test;

namespace {

// The settings of a run, with the number of entries a reset keeps.
Settings LogSettings(const QString& lastUser, int logReset) {
    // LogReset is the number of newest entries a reset keeps. The table below expects 0 and any
    // negative count to keep none.
    Settings settings = QuietSettings(lastUser, QStringLiteral("week1"));
    settings.LogReset = logReset;
    return settings;
}

// One log line in the form the program appends. The hour is right-aligned in two places, so
// Entry("Sam", 80, 9) gives "Sam week1 80 3/7/1995  9:05a.m." with two spaces before the 9,
// followed by CR LF.
QByteArray Entry(const char* user, int score, int hour) {
    return QByteArray(user) + " week1 " + QByteArray::number(score) + " 3/7/1995 " +
           QString::asprintf("%2d", hour).toLatin1() + ":05a.m.\r\n";
}

// Score n×10 at hour n for each n. So Entries(1, 8) holds scores 10 to 80, and Entries(4, 8)
// averages (40+50+60+70+80)/5 = 60.
QByteArray Entries(int from, int to) {
    QByteArray log;
    for (int n = from; n <= to; ++n)
        log += Entry("Sam", n * 10, n);
    return log;
}

// Types a name into the user dialog and presses OK.
ScriptedHost::DialogAction ChooseUser(const QString& name) {
    // The name is captured by value because the action runs later, when the host shows the user
    // dialog.
    return [name](QDialog& dialog) {
        Control<QComboBox>(dialog, "userCombo").setEditText(name);
        PressOk(dialog);
    };
}

QStringList ListTexts(const QListWidget& list) {
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts.append(list.item(i)->text());
    return texts;
}

// A working directory with logs/ and the main window over it.
struct EventLogRun {
    // Members are destroyed in reverse order, so the window goes first and the directory last.
    TempWorkDir dir;
    ScriptedHost host;
    std::unique_ptr<TSpellWindow> window;

    // Starts the window over the files that the test has written.
    void Start(const QString& lastUser, int logReset) {
        // Tests write their logs before calling this, because the users the window offers come
        // from the logs it finds at start.
        WriteWorkDir(LogSettings(lastUser, logReset), {}, {QStringLiteral("logs")});
        window = StartWindow(host);
    }

    // Runs View Event Log for `name` and gives the rows its dialog showed.
    QStringList View(const QString& name) {
        // Two dialog answers are queued and used in order: first the user dialog, then the log
        // dialog, whose rows are copied out and which must open with nothing selected.
        QStringList shown;
        host.OnDialog(ChooseUser(name));
        host.OnDialog([&shown](QDialog& dialog) {
            const auto& list = Control<QListWidget>(dialog, "logList");
            shown = ListTexts(list);
            EXPECT_TRUE(list.selectedItems().isEmpty());
            PressOk(dialog);
        });
        EXPECT_TRUE(window->Command(Command::ViewEventLog));
        EXPECT_TRUE(host.ScriptDone());
        return shown;
    }

    // Runs Reset Event Log for `name`; the test scripts the answer to any question.
    void Reset(const QString& name) {
        host.OnDialog(ChooseUser(name));
        EXPECT_TRUE(window->Command(Command::ResetEventLog));
        EXPECT_TRUE(host.ScriptDone());
    }

    // The same, answering Yes to the one question it must ask, which is `question`.
    void ResetSayingYes(const QString& name, const QString& question) {
        // The flags ask for Yes and No with a question icon and make the second button, No, the
        // default.
        host.OnMessageBox([question](const HostCall& box) {
            EXPECT_EQ(box.text, question);
            EXPECT_EQ(box.caption, "Reset Event Log");
            EXPECT_EQ(box.flags, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
            return IDYES;
        });
        Reset(name);
    }
};

// Fixture form of EventLogRun, so TEST_F bodies call Start, View and Reset directly. The table
// tests below make one EventLogRun per case instead, each with its own directory.
struct EventLogTest : testing::Test, EventLogRun {};

} // namespace

TEST_F(EventLogTest, ViewShowsTheEntriesAnEmptyRowAndTheAverage) {
    WriteFile(QStringLiteral("logs/Sam.log"),
              Entry("Sam", 80, 9) + Entry("Sam", 90, 10) + Entry("Sam", 100, 11));
    Start("Tom", 5);
    // The window starts on Tom, yet viewing Sam makes Sam the last user. Rows are tab-separated,
    // with the hour unpadded and a space before a.m., followed by a row of four tabs and the
    // average, (80+90+100)/3 = 90.
    const QStringList expected{
        "Sam\tweek1\t80\t3/7/1995\t9:05 a.m.", "Sam\tweek1\t90\t3/7/1995\t10:05 a.m.",
        "Sam\tweek1\t100\t3/7/1995\t11:05 a.m.", "\t\t\t\t", "Average score for Sam: 90"};
    EXPECT_EQ(View(QStringLiteral("Sam")), expected);
    EXPECT_EQ(Probe(*window).LogData().Strings(), expected);
    EXPECT_TRUE(Probe(*window).LogData().SelIndices().isEmpty());
    EXPECT_EQ(window->CurrentSettings().LastUser, "Sam");
    const auto dialogs = host.CallsOf(HostCall::Dialog);
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[0].text, "Input User Name");
    EXPECT_EQ(dialogs[1].text, "View Event Log");
    EXPECT_TRUE(host.CallsOf(HostCall::MessageBox).empty());
}

TEST_F(EventLogTest, ViewOfALogWithoutScoresSaysSo) {
    // A line of blanks is not a score, so only the empty row and the no-scores line are shown.
    WriteFile(QStringLiteral("logs/Sam.log"), "    \r\n");
    Start("Sam", 5);
    EXPECT_EQ(View(QStringLiteral("Sam")), (QStringList{"\t\t\t\t", "No scores yet for Sam"}));
}

TEST_F(EventLogTest, LongNameReadsTheEightCharacterLogAndShowsTheWholeName) {
    // The log is named after the user's first eight characters, so Christopher and Christophe
    // share Christop.log. Both rows are shown, and the average, (80+90)/2 = 85, carries the name
    // as typed.
    WriteFile(QStringLiteral("logs/Christop.log"),
              Entry("Christopher", 80, 9) + Entry("Christophe", 90, 9));
    Start("Sam", 5);
    const QStringList shown = View(QStringLiteral("Christopher"));
    ASSERT_EQ(shown.size(), 4);
    EXPECT_EQ(shown[0], "Christopher\tweek1\t80\t3/7/1995\t9:05 a.m.");
    EXPECT_EQ(shown[1], "Christophe\tweek1\t90\t3/7/1995\t9:05 a.m.");
    EXPECT_EQ(shown[3], "Average score for Christopher: 85");
    EXPECT_EQ(window->CurrentSettings().LastUser, "Christopher");
}

TEST_F(EventLogTest, MissingLogWarnsWithItsPathAndShowsNoLog) {
    Start("Sam", 5);
    // A row from an earlier view, so the test can see that a failed view clears what the log
    // dialog would show.
    Probe(*window).LogData().AddString(QStringLiteral("an earlier view"));
    host.OnDialog(ChooseUser(QStringLiteral("Bob")));
    ASSERT_TRUE(window->Command(Command::ViewEventLog));
    EXPECT_TRUE(host.ScriptDone());
    EXPECT_EQ(host.CallsOf(HostCall::Dialog).size(), 1u);
    // The three calls are the user dialog, a beep and the error box, in that order.
    ASSERT_EQ(host.calls.size(), 3u);
    EXPECT_EQ(host.calls[1].kind, HostCall::Beep);
    EXPECT_EQ(host.calls[1].flags, MB_ICONEXCLAMATION);
    EXPECT_EQ(host.calls[2].kind, HostCall::MessageBox);
    EXPECT_EQ(host.calls[2].text, "Error in opening log file: logs/Bob.log");
    EXPECT_EQ(host.calls[2].caption, "File Error");
    EXPECT_EQ(host.calls[2].flags, MB_OK | MB_ICONEXCLAMATION);
    // Bob has no log: the next test must not take its score to a new one.
    EXPECT_EQ(window->CurrentSettings().LastUser, "Sam");
    EXPECT_TRUE(Probe(*window).LogData().Strings().isEmpty());
}

TEST_F(EventLogTest, CancelInTheUserDialogChangesNothing) {
    WriteFile(QStringLiteral("logs/Sam.log"), Entries(1, 8));
    Start("Sam", 5);
    Probe(*window).LogData().AddString(QStringLiteral("an earlier view"));
    // Cancel is tried on both commands, each after typing another name. Neither may touch the
    // rows, the log or the last user.
    for (const Command command : {Command::ViewEventLog, Command::ResetEventLog}) {
        host.OnDialog([](QDialog& dialog) {
            Control<QComboBox>(dialog, "userCombo").setEditText(QStringLiteral("Bob"));
            PressCancel(dialog);
        });
        ASSERT_TRUE(window->Command(command));
    }
    EXPECT_TRUE(host.ScriptDone());
    EXPECT_EQ(window->CurrentSettings().LastUser, "Sam");
    EXPECT_EQ(Probe(*window).LogData().Strings(), QStringList{"an earlier view"});
    EXPECT_EQ(ReadFile(QStringLiteral("logs/Sam.log")), Entries(1, 8));
    EXPECT_TRUE(host.CallsOf(HostCall::MessageBox).empty());
}

TEST_F(EventLogTest, UserDialogOffersTheSortedCatalogueWithTheLastUser) {
    // Three names in differing case. The box is expected to list them as Bob, sarah, Tom, and to
    // keep only 19 of the 26 letters typed.
    for (const char* file : {"logs/TOM.LOG", "logs/sarah.log", "logs/Bob.log"})
        WriteFile(QString::fromLatin1(file), "");
    Start("Tom", 5);
    QStringList items;
    QString shown;
    QString typed;
    host.OnDialog([&](QDialog& dialog) {
        auto& box = Control<QComboBox>(dialog, "userCombo");
        for (int i = 0; i < box.count(); ++i)
            items.append(box.itemText(i));
        shown = box.currentText();
        box.lineEdit()->clear();
        box.lineEdit()->insert(QStringLiteral("Abcdefghijklmnopqrstuvwxyz"));
        typed = box.currentText();
        PressCancel(dialog);
    });
    ASSERT_TRUE(window->Command(Command::ViewEventLog));
    EXPECT_EQ(items, (QStringList{"Bob", "sarah", "Tom"}));
    EXPECT_EQ(shown, "Tom");
    EXPECT_EQ(typed, "Abcdefghijklmnopqrs");
}

TEST_F(EventLogTest, LogRowsAreDrawnInColumnsAtTheTabStops) {
    // A name too long for its column must not push the rest of its row along.
    TListBoxData rows;
    rows.AddString(QStringLiteral("W\tW\tW\tW\tW"));
    // The second row's name is 19 W's, as many characters as the user box accepts.
    rows.AddString(QStringLiteral("WWWWWWWWWWWWWWWWWWW\tW\tW\tW\tW"));
    TViewLogDlg dialog(nullptr, rows);
    QListWidget& list = dialog.LogList();
    dialog.show();
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        // Each row is grabbed on its own and scanned column by column. A column counts as inked
        // when any pixel in it is darker than mid-grey, and each start of ink after a blank column
        // is recorded.
        const QImage shot = list.viewport()->grab(list.visualItemRect(list.item(row))).toImage();
        // Where ink begins after a blank column.
        std::vector<int> starts;
        bool inked = false;
        for (int x = 0; x < shot.width(); ++x) {
            bool now = false;
            for (int y = 0; y < shot.height(); ++y)
                now = now || qGray(shot.pixel(x, y)) < 128;
            if (now && !inked)
                starts.push_back(x);
            inked = now;
        }
        ASSERT_FALSE(starts.empty());
        // 42, 82, 112 and 170 dialog units at six pixels to four units.
        for (const int stop : {63, 123, 168, 255}) {
            // Each stop is measured from the row's first ink and may be off by one pixel: 42×1.5 =
            // 63, 82×1.5 = 123, 112×1.5 = 168 and 170×1.5 = 255.
            const bool found = std::any_of(starts.begin(), starts.end(), [&](int x) {
                return std::abs(x - starts.front() - stop) <= 1;
            });
            EXPECT_TRUE(found) << "no column at " << stop;
        }
        // The item keeps its tabs; only the drawing lays them out as columns.
        EXPECT_EQ(list.item(row)->text(), rows.Strings().at(row));
    }
}

TEST_F(EventLogTest, ResetKeepsTheNewestEntriesAndLeavesTheUserAsItWas) {
    WriteFile(QStringLiteral("logs/Sam.log"), Entries(1, 8));
    Start("Tom", 5);
    // Eight scores with five kept: the rewritten file holds entries 4 to 8 and writes the hour
    // without Entry's padding, hence the replace of double spaces.
    ResetSayingYes(QStringLiteral("Sam"),
                   QStringLiteral("Keep the newest 5 of Sam's 8 scores and remove the rest?"));
    EXPECT_EQ(ReadFile(QStringLiteral("logs/Sam.log")), Entries(4, 8).replace("  ", " "));
    // A reset chooses a user but, unlike View, leaves the last user at Tom.
    EXPECT_EQ(window->CurrentSettings().LastUser, "Tom");
    EXPECT_EQ(host.CallsOf(HostCall::MessageBox).size(), 1u); // the question alone
    EXPECT_TRUE(host.CallsOf(HostCall::Beep).empty());

    // View then shows just the kept entries and their average.
    const QStringList shown = View(QStringLiteral("Sam"));
    // Five kept rows, the empty row, and the average of 60.
    ASSERT_EQ(shown.size(), 7);
    EXPECT_EQ(shown[0], "Sam\tweek1\t40\t3/7/1995\t4:05 a.m.");
    EXPECT_EQ(shown[5], "\t\t\t\t");
    EXPECT_EQ(shown[6], "Average score for Sam: 60");
}

TEST_F(EventLogTest, ResetWithZeroDeletesTheLogAndTheUserLeavesTheCatalogue) {
    WriteFile(QStringLiteral("logs/Sam.log"), Entries(1, 3));
    WriteFile(QStringLiteral("logs/Tom.log"), Entries(1, 3));
    // A keep count of 0 asks to remove everything. Deleting the file also takes Sam out of the
    // users the window offers.
    Start("Tom", 0);
    ASSERT_TRUE(Probe(*window).UserData().Strings().contains("Sam"));
    ResetSayingYes(QStringLiteral("Sam"), QStringLiteral("Remove all of Sam's scores?"));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("logs/Sam.log")));
    EXPECT_EQ(Probe(*window).UserData().Strings(), QStringList{"Tom"});
    // A log that is not there is no error, and there is nothing to ask.
    Reset(QStringLiteral("Nobody"));
    EXPECT_EQ(host.CallsOf(HostCall::MessageBox).size(), 1u);
    EXPECT_EQ(ReadFile(QStringLiteral("logs/Tom.log")), Entries(1, 3));
}

TEST(EventLogReset, AsksBeforeRemovingAnythingAndNoChangesNothing) {
    struct Case {
        const char* name;
        int logReset;
        QByteArray log;
        const char* box;  // the question, or the message that there is nothing to remove
        int answer;       // to the question; 0 for the message
        QByteArray after; // empty with `deleted`
        bool deleted = false;
    };
    const QByteArray eight = Entries(1, 8);
    const QByteArray trimmed = Entries(4, 8).replace("  ", " ");
    // A case with answer 0 expects the plain nothing-to-remove message with one beep and no
    // question. A negative count is expected to empty the file but keep it, unlike 0, which
    // deletes it. A closing line of blanks is not counted as a score.
    const Case cases[] = {
        {"trim, No", 5, eight, "Keep the newest 5 of Sam's 8 scores and remove the rest?", IDNO,
         eight},
        {"trim, Yes", 5, eight, "Keep the newest 5 of Sam's 8 scores and remove the rest?", IDYES,
         trimmed},
        {"keep one", 1, eight, "Keep the newest 1 of Sam's 8 scores and remove the rest?", IDYES,
         Entries(8, 8).replace("  ", " ")},
        {"delete, No", 0, eight, "Remove all of Sam's scores?", IDNO, eight},
        {"delete, Yes", 0, eight, "Remove all of Sam's scores?", IDYES, {}, true},
        {"keep none of a negative count", -1, eight, "Remove all of Sam's scores?", IDYES, ""},
        {"as many as kept", 5, Entries(1, 5),
         "Sam's log has only 5 scores: there is nothing to remove.", 0, Entries(1, 5)},
        {"trimmed before, the closing blanks count for nothing", 5, trimmed + "    \r\n",
         "Sam's log has only 5 scores: there is nothing to remove.", 0, trimmed + "    \r\n"},
        {"fewer than kept", 5, Entries(1, 3),
         "Sam's log has only 3 scores: there is nothing to remove.", 0, Entries(1, 3)},
        {"one score", 5, Entries(1, 1), "Sam's log has only 1 score: there is nothing to remove.",
         0, Entries(1, 1)},
        {"no scores, keep some", 5, "", "Sam's log has no scores: there is nothing to remove.", 0,
         ""},
        {"no scores, keep none", 0, "    \r\n",
         "Sam's log has no scores: there is nothing to remove.", 0, "    \r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventLogRun run;
        WriteFile(QStringLiteral("logs/Sam.log"), c.log);
        run.Start("Tom", c.logReset);
        // Only a question takes a scripted answer; the message needs none.
        if (c.answer != 0)
            run.host.AnswerMessageBox(c.answer);
        run.Reset(QStringLiteral("Sam"));
        const auto boxes = run.host.CallsOf(HostCall::MessageBox);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, c.box);
        EXPECT_EQ(boxes[0].caption, "Reset Event Log");
        if (c.answer != 0) {
            EXPECT_EQ(boxes[0].flags, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
            EXPECT_TRUE(run.host.CallsOf(HostCall::Beep).empty());
        } else {
            EXPECT_EQ(boxes[0].flags, MB_OK | MB_ICONEXCLAMATION);
            EXPECT_EQ(run.host.CallsOf(HostCall::Beep).size(), 1u);
        }
        EXPECT_EQ(QFileInfo::exists(QStringLiteral("logs/Sam.log")), !c.deleted);
        if (!c.deleted) {
            EXPECT_EQ(ReadFile(QStringLiteral("logs/Sam.log")), c.after);
        }
        EXPECT_EQ(Probe(*run.window).UserData().Strings().contains("Sam"), !c.deleted);
        // Hidden files count too, so a leftover temporary file in logs/ fails the case.
        EXPECT_EQ(QDir(QStringLiteral("logs")).entryList(QDir::Files | QDir::Hidden).size(),
                  c.deleted ? 0 : 1); // no temporary file left
    }
}

TEST(EventLogReset, ALogThatCannotBeReadIsStillRemovedAfterTheQuestion) {
    EventLogRun run;
    QDir().mkpath(QStringLiteral("logs"));
    // Sam.log is made a FIFO rather than a plain file. With a keep count of 0 the question names
    // no count of scores, and the test expects it to be asked and the FIFO removed.
    ASSERT_EQ(mkfifo("logs/Sam.log", 0666), 0);
    run.Start("Tom", 0);
    run.host.AnswerMessageBox(IDYES);
    run.Reset(QStringLiteral("Sam"));
    const auto boxes = run.host.CallsOf(HostCall::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Remove all of Sam's scores?");
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("logs/Sam.log")));
}

TEST(EventLogMistypedName, ViewOrPrintOfANameWithNoLogLeavesTheNextTestWithTheLastUser) {
    // Both commands are given the mistyped Mai while only Mia has a log. The failure must leave
    // Mia as the last user, so the test that follows offers her, writes her score to Mia.log, and
    // no Mai.log appears.
    for (const Command command : {Command::ViewEventLog, Command::PrintEventLog}) {
        SCOPED_TRACE(command == Command::ViewEventLog ? "View" : "Print");
        const QByteArray miasLog = Entry("Mia", 80, 9);
        EventLogRun run;
        WriteWorkDir(LogSettings(QStringLiteral("Mia"), 5),
                     {{QStringLiteral("logs/Mia.log"), miasLog},
                      {QStringLiteral("lists/week1.lst"), "cat\r\n"}},
                     {QStringLiteral("sounds")});
        run.window = StartWindow(run.host);
        run.host.OnDialog(ChooseUser(QStringLiteral("Mai")));
        ASSERT_TRUE(run.window->Command(command));
        ASSERT_EQ(run.host.CallsOf(HostCall::MessageBox).size(), 1u);
        EXPECT_EQ(run.host.CallsOf(HostCall::MessageBox)[0].text,
                  "Error in opening log file: logs/Mai.log");
        EXPECT_EQ(run.window->CurrentSettings().LastUser, "Mia");

        // The next test opens on Mia and takes her score to her log.
        QString offered;
        run.host.OnDialog([&offered](QDialog& dialog) {
            offered = Control<QComboBox>(dialog, "userCombo").currentText();
            PressOk(dialog);
        });
        run.host.OnDialog([](QDialog& dialog) {
            Control<QLineEdit>(dialog, "answerEdit").setText(QStringLiteral("cat"));
            PressOk(dialog);
        });
        run.host.OnDialog([](QDialog& dialog) { PressOk(dialog); });
        ASSERT_TRUE(run.window->Command(Command::TakeTest));
        EXPECT_TRUE(run.host.ScriptDone());
        EXPECT_EQ(offered, "Mia");
        // An appended score keeps the padded hour, unlike the rewrite a reset makes.
        EXPECT_EQ(ReadFile(QStringLiteral("logs/Mia.log")),
                  miasLog + "Mia week1 100 3/7/1995  9:05a.m.\r\n");
        EXPECT_EQ(QDir(QStringLiteral("logs")).entryList(QDir::Files),
                  (QStringList{"Mia.log", "Mia.words"}));
    }
}

// With a keep count of 5, a missing log gives an error box and a beep, whereas with 0 above it
// passes silently. Nothing is created: no log, and no temp.fil in the working directory.
TEST_F(EventLogTest, ResetOfAMissingLogWarnsAndCreatesNothing) {
    Start("Tom", 5);
    Reset(QStringLiteral("Bob"));
    const auto boxes = host.CallsOf(HostCall::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Error in opening log file:  'logs/Bob.log'\n"
                             "Check the path under menu item 'Options'");
    EXPECT_EQ(boxes[0].caption, "File Error");
    EXPECT_EQ(boxes[0].flags, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(host.CallsOf(HostCall::Beep).size(), 1u);
    EXPECT_TRUE(QDir(QStringLiteral("logs")).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("temp.fil")));
}

TEST_F(EventLogTest, ResetThatCannotWriteWarnsAndKeepsTheOldLog) {
    WriteFile(QStringLiteral("logs/Sam.log"), Entries(1, 8));
    Start("Tom", 5);
    host.OnDialog(ChooseUser(QStringLiteral("Sam")));
    host.AnswerMessageBox(IDYES);
    {
        // Writes fail past 40 bytes, as on a full disk, for root as for anyone.
        rlimit old{};
        // RLIMIT_FSIZE makes any write past byte 40 fail, and SIGXFSZ is ignored meanwhile because
        // its default action ends the process. A kept entry is 32 bytes, so five of them, 160
        // bytes, cannot be written. Limit and handler are restored before any check.
        getrlimit(RLIMIT_FSIZE, &old);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit full = old;
        full.rlim_cur = 40;
        setrlimit(RLIMIT_FSIZE, &full);
        window->Command(Command::ResetEventLog);
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
    }
    // The old eight entries must be whole, and no second file, hidden or not, may be left in
    // logs/.
    EXPECT_EQ(ReadFile(QStringLiteral("logs/Sam.log")), Entries(1, 8));
    EXPECT_EQ(QDir(QStringLiteral("logs")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"Sam.log"});
    const auto boxes = host.CallsOf(HostCall::MessageBox);
    ASSERT_EQ(boxes.size(), 2u); // the question, then the warning
    EXPECT_EQ(boxes[1].text, "Error in writing log file:  'logs/Sam.log'\nThe log has been left "
                             "as it was.\nCheck that its directory can be written and has room.");
    EXPECT_EQ(boxes[1].caption, "File Error");
    EXPECT_EQ(host.CallsOf(HostCall::Beep).size(), 1u);
}

TEST_F(EventLogTest, NamesThatWouldLeaveTheLogDirectoryAreRefused) {
    WriteFile(QStringLiteral("outside.log"), Entries(1, 3));
    Start("Sam", 0);
    // The refusal is checked inside the dialog action, while the dialog is still up, before Cancel
    // ends the command.
    host.OnDialog([this](QDialog& dialog) {
        Control<QComboBox>(dialog, "userCombo").setEditText(QStringLiteral("../outside"));
        PressOk(dialog);
        EXPECT_TRUE(dialog.isVisible()); // refused, still open
        const auto boxes = host.CallsOf(HostCall::MessageBox);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "A user name cannot contain '/' or '\\'.");
        PressCancel(dialog);
    });
    EXPECT_TRUE(window->Command(Command::ResetEventLog));
    // Even with a keep count of 0, the file outside logs/ keeps its bytes.
    EXPECT_EQ(ReadFile(QStringLiteral("outside.log")), Entries(1, 3));
}

TEST(EventLogLock, WorkOnALogAnotherWordlarkKeepsAsksAndNeverLosesAScoreUnsaid) {
    // Another FileLock takes Sam.log first. Once the window's shortened lock wait runs out, it
    // asks whether to try again; answering Yes first drops the other lock, so the retry gets it.
    enum Work { Score, Trim, Delete };
    struct Case {
        const char* name;
        Work work;
        bool tryAgain;  // Yes, once the other program has let go; or No
        QByteArray log; // afterwards; empty: no log
        QStringList warnings;
    };
    const QByteArray old = Entries(1, 3);
    const QByteArray score = "Sam week1 70 3/7/1995  9:05a.m.\r\n";
    const Case cases[] = {
        {"score, given up", Score, false, old, {"This score was not kept."}},
        {"score, tried again", Score, true, old + score, {}},
        {"trim, given up", Trim, false, old, {}},
        {"trim, tried again", Trim, true, Entries(2, 3).replace("  ", " "), {}},
        {"delete, given up", Delete, false, old, {}},
        {"delete, tried again", Delete, true, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventLogRun run;
        ScriptedHost& host = run.host;
        WriteFile(QStringLiteral("logs/Sam.log"), old);
        // Trims keep 2 of the 3 entries; deletes keep 0.
        run.Start("Sam", c.work == Delete ? 0 : 2);
        TSpellWindow* window = run.window.get();
        Probe(*window).LockWait() = std::chrono::milliseconds(20);
        auto other = std::make_unique<FileLock>(QStringLiteral("logs/Sam.log"));
        ASSERT_TRUE(other->Acquire(std::chrono::milliseconds(0)));
        if (c.work != Score)
            host.AnswerMessageBox(IDYES); // what the reset removes
        host.OnMessageBox([&c, &other](const HostCall& box) {
            EXPECT_EQ(box.text, "'logs/Sam.log' is in use by another Wordlark.\nTry again?");
            EXPECT_EQ(box.caption, "File in Use");
            EXPECT_EQ(box.flags, MB_YESNO | MB_ICONEXCLAMATION);
            if (!c.tryAgain)
                return IDNO;
            other.reset();
            return IDYES;
        });
        if (c.work == Score) {
            Probe(*window).MutableSettings().LastList = QStringLiteral("week1");
            // The finished session is expected to append the line held in score, with a score of
            // 70.
            FinishTest(Probe(*window).Session(), 10, 7);
            window->AppendLogEntry();
        } else {
            run.Reset(QStringLiteral("Sam"));
        }
        EXPECT_TRUE(host.ScriptDone());
        EXPECT_EQ(ReadFile(QStringLiteral("logs/Sam.log")), c.log);
        EXPECT_EQ(QFileInfo::exists(QStringLiteral("logs/Sam.log")), !c.log.isEmpty());
        // A reset's own question first; then every box after its beep: the question
        // of the lock, then any warning.
        const size_t asked = c.work == Score ? 0 : 1;
        const auto boxes = host.CallsOf(HostCall::MessageBox);
        ASSERT_EQ(boxes.size(), asked + 1 + c.warnings.size());
        // Every box except the reset's own question follows a beep, so the beep count equals the
        // box count minus asked.
        EXPECT_EQ(host.CallsOf(HostCall::Beep).size(), boxes.size() - asked);
        for (qsizetype i = 0; i < c.warnings.size(); ++i) {
            EXPECT_EQ(boxes[asked + i + 1].text, c.warnings[i]);
            EXPECT_EQ(boxes[asked + i + 1].caption, "File Error");
            EXPECT_EQ(boxes[asked + i + 1].flags, MB_OK | MB_ICONEXCLAMATION);
        }
        if (c.work == Score) {
            // Whether the score was kept or given up, the session's right answers are cleared
            // afterwards.
            EXPECT_EQ(Probe(*window).Session().RightCount(), 0);
        }
    }
}

TEST_F(EventLogTest, ViewRefusesALogTooLargeToShow) {
    Start("Sam", 5);
    QFile big(QStringLiteral("logs/Big.log"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // The resize makes a sparse file one byte past the viewing limit without writing its data.
    ASSERT_TRUE(big.resize(kMaxViewedLogBytes + 1)); // sparse: nothing is written
    big.close();
    host.OnDialog(ChooseUser(QStringLiteral("Big")));
    EXPECT_TRUE(window->Command(Command::ViewEventLog));
    EXPECT_TRUE(host.ScriptDone());
    const auto boxes = host.CallsOf(HostCall::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "The event log 'logs/Big.log' is too large to show here (102401 KB).");
    EXPECT_EQ(boxes[0].caption, "View Event Log");
    EXPECT_EQ(boxes[0].flags, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(host.CallsOf(HostCall::Beep).size(), 1u);
    // The user dialog opened but the log dialog never did, and no rows were filled.
    EXPECT_EQ(host.CallsOf(HostCall::Dialog).size(), 1u); // the user dialog alone
    EXPECT_TRUE(Probe(*window).LogData().Strings().isEmpty());
}
