/*
 * Tests the create-list dialog that CmCreateList opens. Each test queues scripted dialog actions
 * on the fixture's host before the command runs, and the command returns once the script closes
 * the dialog. Every case builds a fresh ListsRun over a working directory that holds only
 * lists/animals.lst. The tests check what reaches lists/pets.lst and how the name is checked on
 * leaving its box and at OK. They also check that a refusal shows a warning, keeps the dialog open
 * and leaves the existing list and LastList as they were.
 */
#include "listsfixture.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

using namespace wl;
using namespace wl::test;

namespace {

// The one list every run starts with; its CR LF bytes are read again after a case to show the case
// left it unchanged.
const std::vector<std::pair<QString, QByteArray>> kAnimals{
    {QStringLiteral("lists/animals.lst"), "cat\r\ndog\r\n"}};

// The list name box and the word box, looked up by the control names the dialog gives them.
QLineEdit& NameBox(QDialog& d) {
    return Control<QLineEdit>(d, "id103");
}
QPlainTextEdit& WordsBox(QDialog& d) {
    return Control<QPlainTextEdit>(d, "id102");
}

// Names the list, types the words and presses OK.
ScriptedHost::DialogAction CreateList(const QString& name, const QString& typed) {
    // The lambda captures both strings by value, since it runs later, inside the modal loop
    // CmCreateList starts.
    return [name, typed](QDialog& d) {
        NameBox(d).setText(name);
        // Typed as key events, so the box handles each character as it would from the keyboard.
        Type(WordsBox(d), typed);
        PressOk(d);
    };
}

} // namespace

// Every displayed line becomes one CR LF ended entry in lower case. Blank lines are dropped,
// blanks inside a line are kept, and no words at all gives an empty file. The new list also
// becomes LastList and joins both ListData and DeleteListData.
TEST(CreateList, WritesEachDisplayedLineOnce) {
    struct Case {
        const char* name;
        QString typed;
        QByteArray file;
    };
    // In the 25 letters case the whole line is written as one entry, but only its first 19
    // characters are kept.
    const Case cases[] = {
        {"three words", "cat\ndog\nbird", "cat\r\ndog\r\nbird\r\n"},
        {"capitals", "Cat\nDOG", "cat\r\ndog\r\n"},
        {"blank lines", "\ncat\n\n\ndog\n\n", "cat\r\ndog\r\n"},
        {"one letter", "a\ncat", "a\r\ncat\r\n"},
        {"ice cream", "ice cream\nice cream cone", "ice cream\r\nice cream cone\r\n"},
        // Narrow letters, so that 25 of them still fit on one displayed line.
        {"25 letters", "iiiiiiiiiiiiiiiiiiiiiiiii\nit", "iiiiiiiiiiiiiiiiiii\r\nit\r\n"},
        {"no words", "", ""},
    };
    for (const Case& c : cases) {
        // Labels any failure below with the case name.
        SCOPED_TRACE(c.name);
        // A new run per case, with its own working directory, so one case's pets.lst cannot reach
        // the next.
        ListsRun run(kAnimals);
        run.host.OnDialog(CreateList(QStringLiteral("pets"), c.typed));
        // The queued action fires when the dialog opens and presses OK, which closes the dialog
        // and lets this call return.
        run.window->CmCreateList();
        // Shows that every queued dialog action was used.
        EXPECT_TRUE(run.host.ScriptDone());
        EXPECT_TRUE(QFileInfo::exists(QStringLiteral("lists/pets.lst")));
        EXPECT_EQ(ReadFile(QStringLiteral("lists/pets.lst")), c.file);
        EXPECT_EQ(run.window->LastList, "pets");
        EXPECT_TRUE(run.window->ListData.Strings().contains(QStringLiteral("pets")));
        EXPECT_TRUE(run.window->DeleteListData.Strings().contains(QStringLiteral("pets")));
        EXPECT_EQ(run.window->ListData.GetSelString(INT_MAX), "pets");
        // An accepted list shows no warning at all, beeped or not.
        EXPECT_TRUE(run.Warnings().isEmpty());
        EXPECT_EQ(ReadFile(QStringLiteral("lists/animals.lst")), "cat\r\ndog\r\n");
    }
}

// Both the typed capital and the pasted ones are lowered as they enter the box, not only when the
// file is written, and the blank inside a pasted line stays.
TEST(CreateList, PastedCapitalsArriveInLowerCase) {
    ListsRun run(kAnimals);
    run.host.OnDialog([](QDialog& d) {
        NameBox(d).setText(QStringLiteral("pets"));
        Type(WordsBox(d), QStringLiteral("Cat\n"));
        QGuiApplication::clipboard()->setText(QStringLiteral("DOG\nBird Seed"));
        WordsBox(d).paste();
        EXPECT_EQ(WordsBox(d).toPlainText(), "cat\ndog\nbird seed");
        PressOk(d);
    });
    run.window->CmCreateList();
    EXPECT_EQ(ReadFile(QStringLiteral("lists/pets.lst")), "cat\r\ndog\r\nbird seed\r\n");
}

// The 39-character line of eight four-letter words is wider than the word box, so it shows as
// several rows; each row is written as its own entry.
TEST(CreateList, LineWiderThanTheBoxIsWrittenAsItsDisplayedRows) {
    ListsRun run(kAnimals);
    const QString typed = QStringLiteral("aaaa bbbb cccc dddd eeee ffff gggg hhhh");
    run.host.OnDialog(CreateList(QStringLiteral("pets"), typed));
    run.window->CmCreateList();
    const QStringList lines =
        QString::fromUtf8(ReadFile(QStringLiteral("lists/pets.lst"))).split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 3); // at least two rows and the final line end
    EXPECT_EQ(lines.last(), "");
    // Every piece, including the empty one after the last CR LF, fits in 19 characters.
    for (const QString& line : lines)
        EXPECT_LE(line.size(), 19) << line.toStdString();
    // Rows break between words, so the words come back whole and in order.
    EXPECT_EQ(lines.join(u' ').split(u' ', Qt::SkipEmptyParts), typed.split(u' '));
}

// Moving the focus to the word box checks the name against the lists on disk regardless of letter
// case. A taken name empties the box, keeps the focus there and gives one warning under the
// caption FILE CREATION ERROR; a new name passes silently and stays as typed.
TEST(CreateList, LeavingTheNameBoxWithAnExistingNameWarnsAndEmptiesIt) {
    struct Case {
        const char* name;
        QString typed;
        bool exists;
    };
    const Case cases[] = {
        {"same name", "animals", true},
        {"other letter case", "ANIMALS", true},
        {"new name", "pets", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListsRun run(kAnimals);
        run.host.OnDialog([&c](QDialog& d) {
            Activate(d);
            ASSERT_TRUE(NameBox(d).hasFocus()); // the first control has it on opening
            NameBox(d).setText(c.typed);
            WordsBox(d).setFocus(Qt::TabFocusReason);
            EXPECT_EQ(NameBox(d).text(), c.exists ? QString() : c.typed);
            EXPECT_EQ(NameBox(d).hasFocus(), c.exists);
            // Cancel ends the dialog without creating anything, so the checks below see only what
            // the leave check did.
            PressCancel(d);
        });
        run.window->CmCreateList();
        EXPECT_TRUE(run.host.ScriptDone());
        const auto boxes = run.host.CallsOf(HostCall::MessageBox);
        if (c.exists) {
            // Warnings() also shows the message box came after an exclamation beep, since an
            // unbeeped one would carry a "(no beep) " prefix.
            EXPECT_EQ(run.Warnings(), QStringList{"That spelling list already exists."});
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].caption, "FILE CREATION ERROR");
        } else {
            EXPECT_TRUE(boxes.empty());
        }
        // The check leaves no file behind, and the existing list is untouched.
        EXPECT_EQ(FilesIn(QStringLiteral("lists")), QStringList{"animals.lst"});
        EXPECT_EQ(ReadFile(QStringLiteral("lists/animals.lst")), "cat\r\ndog\r\n");
        EXPECT_EQ(run.window->LastList, "animals");
    }
}

// Return and Enter, sent straight to the name box with a carriage return as their text, neither
// close the dialog nor change the name. Cancel then leaves no new file and LastList unchanged.
TEST(CreateList, EnterInTheNameBoxIsDropped) {
    ListsRun run(kAnimals);
    run.host.OnDialog([](QDialog& d) {
        NameBox(d).setText(QStringLiteral("pets"));
        for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QStringLiteral("\r"));
            QApplication::sendEvent(&NameBox(d), &press);
            EXPECT_TRUE(d.isVisible()) << key;
            EXPECT_EQ(NameBox(d).text(), "pets") << key;
        }
        PressCancel(d);
    });
    run.window->CmCreateList();
    EXPECT_TRUE(run.host.ScriptDone());
    EXPECT_EQ(FilesIn(QStringLiteral("lists")), QStringList{"animals.lst"});
    EXPECT_EQ(run.window->LastList, "animals");
}

// Names that could not be a plain file name in lists/ are refused at OK. The dialog shows one
// warning naming the reason, stays open with the focus back on the unchanged name, and writes
// nothing. The no-break space case shows such a space counts as a blank.
TEST(CreateList, RefusesNamesThatAreNoPlainFileName) {
    struct Case {
        const char* name;
        QString typed;
        const char* why;
    };
    const Case cases[] = {
        {"empty", "", "type a name"},
        {"slash", "../pets", "'/'"},
        {"backslash", "a\\pets", "'\\'"},
        {"dot dot", "..pets", "'..'"},
        {"blank", "my pets", "blank"},
        {"tab", "my\tpets", "control character"},
        {"escape", "pets\x1b", "control character"},
        {"no-break space", QStringLiteral("my\u00a0pets"), "blank"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListsRun run(kAnimals);
        run.host.OnDialog([&c](QDialog& d) {
            Activate(d);
            NameBox(d).setText(c.typed);
            // Confirms setText kept the name as given, control characters included, so the checks
            // below test exactly what was typed.
            ASSERT_EQ(NameBox(d).text(), c.typed);
            // Leaving the name box also runs the leave check; across it and OK only one warning
            // may appear.
            WordsBox(d).setFocus(Qt::TabFocusReason);
            Type(WordsBox(d), QStringLiteral("cat"));
            PressOk(d);
            EXPECT_TRUE(d.isVisible());
            EXPECT_TRUE(NameBox(d).hasFocus()); // to mend the name
            EXPECT_EQ(NameBox(d).text(), c.typed);
            PressCancel(d);
        });
        run.window->CmCreateList();
        EXPECT_TRUE(run.host.ScriptDone());
        const QStringList warnings = run.Warnings();
        ASSERT_EQ(warnings.size(), 1);
        EXPECT_TRUE(warnings[0].contains(QLatin1String(c.why))) << warnings[0].toStdString();
        EXPECT_EQ(run.host.CallsOf(HostCall::MessageBox)[0].caption, "FILE CREATION ERROR");
        EXPECT_EQ(FilesIn(QStringLiteral("lists")), QStringList{"animals.lst"});
        // The working directory still holds only wordlark.ini, so a name such as "../pets" wrote
        // nothing outside lists/.
        EXPECT_EQ(FilesIn(QStringLiteral(".")), QStringList{"wordlark.ini"});
        EXPECT_EQ(run.window->LastList, "animals");
    }
}

// Failures that appear only when OK writes the file: a list another program makes while the dialog
// is open, a ListPath that does not exist or names a file, and a write cut short. Each gives one
// beeped warning that starts with the expected text. Each also keeps the dialog open and adds
// nothing to LastList or ListData.
TEST(CreateList, FileThatCannotBeMadeAtOkWarnsAndKeepsTheDialogOpen) {
    struct Case {
        const char* name;
        QByteArray listPath;
        bool listAppears; // another program makes the list while the dialog is open
        bool diskFull;
        const char* warning;
    };
    const Case cases[] = {
        {"list made meanwhile", "lists/", true, false, "That spelling list already exists."},
        {"directory missing", "missing/", false, false, "Unable to create"},
        {"directory is a file", "wordlark.ini/", false, false, "Unable to create"},
        {"disk full", "lists/", false, true, "Unable to write"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The third argument becomes ListPath in wordlark.ini, so the "missing/" and
        // "wordlark.ini/" cases point the list directory where no file can be made.
        ListsRun run(kAnimals, "animals", c.listPath);
        run.host.OnDialog([&c](QDialog& d) {
            NameBox(d).setText(QStringLiteral("pets"));
            Type(WordsBox(d), QStringLiteral("cat\ndog\nbird"));
            // Written while the dialog is open and with no focus change since the name was set, so
            // only the check at OK can see it.
            if (c.listAppears)
                WriteFile(QStringLiteral("lists/pets.lst"), "old\r\n");
            {
                // The FileSizeLimit, built with 4, lives only inside this block, so it covers just
                // the write PressOk causes and is gone before the test touches files again.
                std::optional<FileSizeLimit> full;
                if (c.diskFull)
                    full.emplace(4);
                PressOk(d);
            }
            EXPECT_TRUE(d.isVisible());
            PressCancel(d);
        });
        run.window->CmCreateList();
        EXPECT_TRUE(run.host.ScriptDone());
        const QStringList warnings = run.Warnings();
        ASSERT_EQ(warnings.size(), 1);
        EXPECT_TRUE(warnings[0].startsWith(QLatin1String(c.warning))) << warnings[0].toStdString();
        EXPECT_EQ(run.window->LastList, "animals");
        EXPECT_FALSE(run.window->ListData.Strings().contains(QStringLiteral("pets")));
        // In the made-meanwhile case the other program's content is kept, not overwritten; in the
        // other cases no partial pets.lst is left behind.
        if (c.listAppears)
            EXPECT_EQ(ReadFile(QStringLiteral("lists/pets.lst")), "old\r\n");
        else
            EXPECT_EQ(FilesIn(QStringLiteral("lists")), QStringList{"animals.lst"});
    }
}
