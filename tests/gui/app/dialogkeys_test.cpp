// Every dialog at the keyboard: the tab order, Enter on the focused button or the
// default one, and Esc, with real keys through the real modal loops.
#include "support/keyrun.h"
#include "support/spellwindowprobe.h"

#include <QApplication>
#include <QListWidget>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <vector>

using namespace wl;
using namespace wl::test;

namespace {

// Joins every recorded key failure with line breaks, so a failed expectation shows them all.
QString Failures(const KeyDriver& keys) {
    return keys.Failures().join(u'\n');
}

// The accessible names of the controls the focus visits, starting where it starts,
// for one more Tab than there are stops, so the order is seen to come round.
QStringList TabCycle(int stops) {
    // Records the focused control before each Tab, for stops plus one Tabs in all. For the about
    // box, stops is 1, giving OK then OK: the focus came back round.
    QStringList names;
    for (int i = 0; i <= stops; ++i) {
        names.append(KeyDriver::FocusName());
        KeyDriver::Key(Qt::Key_Tab);
    }
    return names;
}

// The selected rows of the list with the focus.
QStringList SelectedRows() {
    // qobject_cast yields null when the focus is not a list. The placeholder text then makes the
    // comparison fail visibly instead of crashing.
    auto* list = qobject_cast<QListWidget*>(KeyDriver::Focus());
    if (list == nullptr)
        return {QStringLiteral("(focus is not in a list)")};
    QStringList rows;
    for (const QListWidgetItem* item : list->selectedItems())
        rows.append(item->text());
    return rows;
}

// Also used to tell the setup dialog from the test window when Esc needs an extra answer.
const QString kSetup = QStringLiteral("Wordlark Setup");

} // namespace

TEST(DialogKeys, TabVisitsEveryStopInOrder) {
    struct Case {
        const char* name;
        void (TSpellWindow::*command)();
        // Each pair is a caption and the keys pressed in that window, in order, before the dialog
        // under test opens.
        std::vector<std::pair<QString, std::vector<int>>> before; // keys to reach it
        QString caption;
        QStringList order;
    };
    const Case cases[] = {
        {"setup, test mode",
         &TSpellWindow::CmTakeTest,
         {{KeyDriver::kDropDown, {Qt::Key_Escape}}},
         kSetup,
         {"User", "OK", "Cancel", "Spelling Lists", "User"}},
        {"setup, list only",
         &TSpellWindow::CmViewEditList,
         {},
         kSetup,
         {"OK", "Cancel", "Spelling Lists", "OK"}},
        {"view/edit",
         &TSpellWindow::CmViewEditList,
         {{kSetup, {Qt::Key_Return}}},
         QStringLiteral("View/Edit List: week1"),
         {"Words", "OK", "Cancel", "Add", "Remove", "Words"}},
        {"create",
         &TSpellWindow::CmCreateList,
         {},
         QStringLiteral("Create Spelling List"),
         {"List Name", "Words", "OK", "Cancel", "Import…", "List Name"}},
        {"delete",
         &TSpellWindow::CmDeleteList,
         {},
         QStringLiteral("Delete Spelling List"),
         {"OK", "Cancel", "Delete Sound Files", "List to Delete", "OK"}},
        {"options",
         &TSpellWindow::CmOptions,
         {},
         QStringLiteral("Wordlark Options"),
         {"Sound Files", "Browse for Sound Files", "Spelling Lists", "Browse for Spelling Lists",
          "Event Logs", "Browse for Event Logs", "OK", "Cancel", "Entries to Leave",
          "Play Startup Sound", "Play Exit Sound", "Background Bitmap", "Sound Files"}},
        {"user name",
         &TSpellWindow::CmViewEventLog,
         {},
         QStringLiteral("Input User Name"),
         {"User", "OK", "Cancel", "User"}},
        {"view event log",
         &TSpellWindow::CmViewEventLog,
         {{QStringLiteral("Input User Name"), {Qt::Key_Return}}},
         QStringLiteral("View Event Log"),
         {"OK", "Event Log", "Words…", "OK"}},
        {"test",
         &TSpellWindow::CmTakeTest,
         {{KeyDriver::kDropDown, {Qt::Key_Return}}},
         QStringLiteral("Wordlark - Taking Test"),
         {"Answer", "OK", "Cancel", "Repeat", "Answer"}},
        {"about", &TSpellWindow::CmAbout, {}, QStringLiteral("About Wordlark"), {"OK", "OK"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeyRun run;
        // Handlers are registered by caption before Run, and each runs when a window with that
        // caption opens.
        for (const auto& [caption, keys] : c.before) {
            run.keys.In(caption, [keys] {
                for (const int key : keys)
                    KeyDriver::Key(key);
            });
        }
        QStringList order;
        run.keys.In(c.caption, [&] {
            // Passing one less than the expected list's length makes the recorded list as long as
            // the expected one, ending on the stop where the cycle began.
            order = TabCycle(static_cast<int>(c.order.size()) - 1);
            KeyDriver::Key(Qt::Key_Escape);
        });
        // Esc at a test's first try asks before the test is thrown away: Yes.
        if (c.command == &TSpellWindow::CmTakeTest && c.caption != kSetup)
            run.keys.In(QStringLiteral("Stop the Test"),
                        [] { KeyDriver::Key(Qt::Key_Y, Qt::AltModifier); });
        run.Run(c.command);
        EXPECT_TRUE(run.keys.Done()) << Failures(run.keys).toStdString();
        EXPECT_TRUE(run.keys.Failures().isEmpty()) << Failures(run.keys).toStdString();
        EXPECT_EQ(order, c.order);
        // An empty caption means no dialog is still open.
        EXPECT_EQ(KeyDriver::KeyWindowCaption(), "") << "Esc left a dialog open";
    }
}

// tabsToCancel is how many Tabs move the focus from where the dialog starts to its Cancel button.
// Enter there must cancel and change nothing.
TEST(DialogKeys, EnterOnAFocusedCancelCancels) {
    struct Case {
        const char* name;
        void (TSpellWindow::*command)();
        QString caption;
        int tabsToCancel;
    };
    const Case cases[] = {
        {"create", &TSpellWindow::CmCreateList, QStringLiteral("Create Spelling List"), 3},
        {"options", &TSpellWindow::CmOptions, QStringLiteral("Wordlark Options"), 7},
        {"delete", &TSpellWindow::CmDeleteList, QStringLiteral("Delete Spelling List"), 1},
        {"user name", &TSpellWindow::CmViewEventLog, QStringLiteral("Input User Name"), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeyRun run;
        QString focused;
        run.keys.In(c.caption, [&] {
            // Something to lose: a name, a directory, a list to delete, a user.
            KeyDriver::Type(QStringLiteral("zz"));
            for (int i = 0; i < c.tabsToCancel; ++i)
                KeyDriver::Key(Qt::Key_Tab);
            focused = KeyDriver::FocusName();
            KeyDriver::Key(Qt::Key_Return);
        });
        run.Run(c.command);
        EXPECT_TRUE(run.keys.Done()) << Failures(run.keys).toStdString();
        EXPECT_TRUE(run.keys.Failures().isEmpty()) << Failures(run.keys).toStdString();
        EXPECT_EQ(focused, "Cancel");
        EXPECT_EQ(KeyDriver::KeyWindowCaption(), "");
        // Three matches the lists KeyRun starts with (food, week1 and week2, as the delete test
        // sees them), so no list was created or deleted.
        EXPECT_EQ(QDir(QStringLiteral("lists")).entryList(QDir::Files).size(), 3);
        EXPECT_EQ(run.window->CurrentSettings().WavePath, "sounds/");
        EXPECT_EQ(run.window->CurrentSettings().LastUser, "Sam");
    }
}

// Enter in the name field must be dropped without closing the dialog, while Enter in the words
// starts a new line. The list is saved with CRLF line ends.
TEST(DialogKeys, CreateTakesEnterAsANewLineInTheWordsAndDropsItInTheName) {
    KeyRun run;
    QString stillOpen;
    run.keys.In(QStringLiteral("Create Spelling List"), [&] {
        KeyDriver::Type(QStringLiteral("pets"));
        KeyDriver::Key(Qt::Key_Return); // dropped
        stillOpen = KeyDriver::KeyWindowCaption();
        KeyDriver::Key(Qt::Key_Tab);
        KeyDriver::Type(QStringLiteral("cat"));
        KeyDriver::Key(Qt::Key_Return);
        KeyDriver::Type(QStringLiteral("dog"));
        KeyDriver::Key(Qt::Key_Tab); // to OK
        KeyDriver::Key(Qt::Key_Return);
    });
    run.Run(&TSpellWindow::CmCreateList);
    EXPECT_TRUE(run.keys.Failures().isEmpty()) << Failures(run.keys).toStdString();
    EXPECT_EQ(stillOpen, "Create Spelling List");
    EXPECT_EQ(ReadFile(QStringLiteral("lists/pets.lst")), "cat\r\ndog\r\n");
}

TEST(DialogKeys, EnterFromATextBoxPressesOkAndSaves) {
    KeyRun run;
    run.keys.In(QStringLiteral("Wordlark Options"), [] {
        // Ctrl+A selects the sound-files text, where the focus starts, so typing replaces it.
        // Enter then presses OK, and the path is saved with a trailing slash.
        KeyDriver::Key(Qt::Key_A, Qt::ControlModifier);
        KeyDriver::Type(QStringLiteral("voices"));
        KeyDriver::Key(Qt::Key_Return);
    });
    run.Run(&TSpellWindow::CmOptions);
    EXPECT_TRUE(run.keys.Failures().isEmpty()) << Failures(run.keys).toStdString();
    EXPECT_EQ(run.window->CurrentSettings().WavePath, "voices/");
}

TEST(DialogKeys, ViewEventLogOpensWithNoRowSelectedAndArrowsMoveInIt) {
    KeyRun run;
    QStringList atOpen;
    QStringList afterDown;
    run.keys.In(QStringLiteral("Input User Name"), [] {
        KeyDriver::Key(Qt::Key_A, Qt::ControlModifier);
        KeyDriver::Type(QStringLiteral("Alice"));
        KeyDriver::Key(Qt::Key_Return);
    });
    run.keys.In(QStringLiteral("View Event Log"), [&] {
        // One Tab moves from OK to the event-log list, per the tab order above. No row may be
        // selected yet, and one Down must select exactly one row, one of Alice's.
        KeyDriver::Key(Qt::Key_Tab);
        atOpen = SelectedRows();
        KeyDriver::Key(Qt::Key_Down);
        afterDown = SelectedRows();
        KeyDriver::Key(Qt::Key_Return);
    });
    run.Run(&TSpellWindow::CmViewEventLog);
    EXPECT_TRUE(run.keys.Done()) << Failures(run.keys).toStdString();
    EXPECT_TRUE(run.keys.Failures().isEmpty()) << Failures(run.keys).toStdString();
    EXPECT_EQ(run.window->CurrentSettings().LastUser, "Alice");
    EXPECT_TRUE(atOpen.isEmpty()) << atOpen.join(u',').toStdString();
    ASSERT_EQ(afterDown.size(), 1);
    EXPECT_TRUE(afterDown.first().startsWith(QStringLiteral("Alice")))
        << afterDown.first().toStdString();
}

TEST(DialogKeys, DeleteChoosesItsListByArrowsInCaseBlindOrder) {
    KeyRun run({{QStringLiteral("lists/Zoo.lst"), "lion\r\n"},
                {QStringLiteral("lists/apple.lst"), "pip\r\n"}});
    QStringList seen;
    run.keys.In(QStringLiteral("Delete Spelling List"), [&] {
        // Three Tabs go from OK past Cancel and Delete Sound Files to the list.
        for (int i = 0; i < 3; ++i)
            KeyDriver::Key(Qt::Key_Tab);
        for (int i = 0; i < 5; ++i) {
            KeyDriver::Key(Qt::Key_Down); // the first selects the entry under the focus
            seen.append(SelectedRows());
        }
        KeyDriver::Key(Qt::Key_Up); // from Zoo to week2
        KeyDriver::Key(Qt::Key_Return);
    });
    // The confirmation shares the dialog's caption. Return there answers Yes, and week2 is
    // deleted.
    run.keys.Press(QStringLiteral("Delete Spelling List"), {Qt::Key_Return}); // the question: Yes
    run.Run(&TSpellWindow::CmDeleteList);
    EXPECT_TRUE(run.keys.Done()) << Failures(run.keys).toStdString();
    EXPECT_TRUE(run.keys.Failures().isEmpty()) << Failures(run.keys).toStdString();
    // The rows come in case-blind order, so Zoo follows week2 and does not lead as it would in
    // plain code order.
    EXPECT_EQ(seen, QStringList({"apple", "food", "week1", "week2", "Zoo"}));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("lists/week2.lst")));
    EXPECT_TRUE(QFileInfo::exists(QStringLiteral("lists/week1.lst")));
}

// Enter on the default No and Esc both keep the log. Tab or Left moves to Yes first. With LogReset
// 5 over three scores, only a notice is shown.
TEST(DialogKeys, ResetAsksFirstAndEnterAnswersNo) {
    struct Case {
        const char* name;
        int logReset;
        std::vector<int> keys; // in the box after the user dialog
        const char* text;
        bool trimmed;
    };
    const char* keepOne = "Keep the newest 1 of Sam's 3 scores and remove the rest?";
    const Case cases[] = {
        {"Enter on the default No", 1, {Qt::Key_Return}, keepOne, false},
        {"Esc", 1, {Qt::Key_Escape}, keepOne, false},
        {"Tab to Yes, Enter", 1, {Qt::Key_Tab, Qt::Key_Return}, keepOne, true},
        {"Left to Yes, Enter", 1, {Qt::Key_Left, Qt::Key_Return}, keepOne, true},
        {"nothing to remove, Enter",
         5,
         {Qt::Key_Return},
         "Sam's log has only 3 scores: there is nothing to remove.",
         false},
    };
    const QByteArray log = "Sam week1 80 3/7/1995 9:05a.m.\r\nSam week1 90 3/7/1995 9:15a.m.\r\n"
                           "Sam week1 70 3/7/1995 9:25a.m.\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeyRun run({{QStringLiteral("logs/Sam.log"), log}});
        Probe(*run.window).MutableSettings().LogReset = c.logReset;
        // Return accepts the user name the dialog offers.
        run.keys.Press(QStringLiteral("Input User Name"), {Qt::Key_Return});
        QString text;
        QString focus;
        run.keys.In(QStringLiteral("Reset Event Log"), [&] {
            // The placeholder makes the text check fail visibly if the modal window is no message
            // box.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            text = box != nullptr ? box->text() : QStringLiteral("(no message box)");
            focus = KeyDriver::FocusName();
            for (const int key : c.keys)
                KeyDriver::Key(key);
        });
        run.Run(&TSpellWindow::CmResetEventLog);
        EXPECT_TRUE(run.keys.Done()) << Failures(run.keys).toStdString();
        EXPECT_TRUE(run.keys.Failures().isEmpty()) << Failures(run.keys).toStdString();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(text, c.text);
        // The focus is checked only where the keep-one question is asked.
        if (c.logReset == 1) {
            EXPECT_EQ(focus, "No");
        }
        EXPECT_EQ(ReadFile(QStringLiteral("logs/Sam.log")),
                  c.trimmed ? QByteArray("Sam week1 70 3/7/1995 9:25a.m.\r\n") : log);
    }
}
