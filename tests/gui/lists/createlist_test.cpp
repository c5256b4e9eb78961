/*
 * Drives the Create Spelling List command in two ways: ListsRun, whose scripted host runs each
 * queued action on the dialog as it opens, and KeyRun, which sends real keys through the real
 * modal loops. The tests check what OK writes to lists/<name>.lst (each displayed line with CRLF),
 * how the name is checked and cut, when lines are too long, and how imported or pasted text is
 * split and refused. Each run starts from a working directory holding a single list, animals.lst,
 * and the results are read back from the files, from the settings' LastList and from the window's
 * list boxes through Probe. Warnings are read through run.Warnings() and host calls through
 * CallsOf.
 */
#include "gui/lists/listsfixture.h"
#include "gui/lists/twordsedit.h"
#include "support/keyrun.h"
#include "support/spellwindowprobe.h"

#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

using namespace wl;
using namespace wl::test;

namespace {

// Every ListsRun here starts with this one list, so "animals" is a name already taken and its file
// must come out of each test unchanged.
const std::vector<std::pair<QString, QByteArray>> kAnimals{
    {QStringLiteral("lists/animals.lst"), "cat\r\ndog\r\n"}};

// The dialog's controls are found by object name, so the tests hold no pointers that outlive a
// dialog.
QLineEdit& NameBox(QDialog& d) {
    return Control<QLineEdit>(d, "nameEdit");
}
QPlainTextEdit& WordsBox(QDialog& d) {
    return Control<QPlainTextEdit>(d, "wordsEdit");
}

// Names the list, types the words and presses OK.
ScriptedHost::DialogAction CreateList(const QString& name, const QString& typed) {
    // name and typed are captured by value because the action runs later, when CmCreateList opens
    // the dialog.
    return [name, typed](QDialog& d) {
        NameBox(d).setText(name);
        Type(WordsBox(d), typed);
        PressOk(d);
    };
}

} // namespace

// Each displayed line is written once, ending in CRLF: blank lines are dropped, letter case is
// kept, non-ASCII letters are written as UTF-8, and an empty box still writes an empty file.
TEST(CreateList, WritesEachDisplayedLineOnce) {
    struct Case {
        const char* name;
        QString typed;
        QByteArray file;
    };
    const Case cases[] = {
        {"three words", "cat\ndog\nbird", "cat\r\ndog\r\nbird\r\n"},
        // The test compares letter case: names and German nouns are written as typed.
        {"capitals", "Monday\nLondon\nBlume\nDOG\ncat",
         "Monday\r\nLondon\r\nBlume\r\nDOG\r\ncat\r\n"},
        {"umlauts", QStringLiteral("\u00c4pfel\nM\u00fcller"), "\xc3\x84pfel\r\nM\xc3\xbcller\r\n"},
        {"blank lines", "\ncat\n\n\ndog\n\n", "cat\r\ndog\r\n"},
        {"one letter", "a\ncat", "a\r\ncat\r\n"},
        {"ice cream", "ice cream\nice cream cone", "ice cream\r\nice cream cone\r\n"},
        // Narrow letters, so that the row is as long as an entry can be.
        {"19 letters", "iiiiiiiiiiiiiiiiiii\nit", "iiiiiiiiiiiiiiiiiii\r\nit\r\n"},
        {"no words", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh ListsRun per case, so no case sees the list the previous one made.
        ListsRun run(kAnimals);
        run.host.OnDialog(CreateList(QStringLiteral("pets"), c.typed));
        run.window->CmCreateList();
        EXPECT_TRUE(run.host.ScriptDone());
        // Even the "no words" case creates the file, with nothing in it.
        EXPECT_TRUE(QFileInfo::exists(QStringLiteral("lists/pets.lst")));
        EXPECT_EQ(ReadFile(QStringLiteral("lists/pets.lst")), c.file);
        // A list that is made becomes the last list in the settings and is added to both list
        // boxes.
        EXPECT_EQ(run.window->CurrentSettings().LastList, "pets");
        EXPECT_TRUE(Probe(*run.window).ListData().Strings().contains(QStringLiteral("pets")));
        EXPECT_TRUE(Probe(*run.window).DeleteListData().Strings().contains(QStringLiteral("pets")));
        EXPECT_EQ(Probe(*run.window).ListData().GetSelString(INT_MAX), "pets");
        EXPECT_TRUE(run.Warnings().isEmpty());
        // Making a new list never touches the existing one.
        EXPECT_EQ(ReadFile(QStringLiteral("lists/animals.lst")), "cat\r\ndog\r\n");
    }
}

// A paste passes through the same splitting as an import, and that splitting must not change
// letter case; "Bird Seed" stays one entry because only the line end divides it from "DOG".
TEST(CreateList, PastedCapitalsKeepTheirCase) {
    ListsRun run(kAnimals);
    run.host.OnDialog([](QDialog& d) {
        NameBox(d).setText(QStringLiteral("pets"));
        Type(WordsBox(d), QStringLiteral("Cat\n"));
        QGuiApplication::clipboard()->setText(QStringLiteral("DOG\nBird Seed"));
        WordsBox(d).paste();
        EXPECT_EQ(WordsBox(d).toPlainText(), "Cat\nDOG\nBird Seed");
        PressOk(d);
    });
    run.window->CmCreateList();
    EXPECT_EQ(ReadFile(QStringLiteral("lists/pets.lst")), "Cat\r\nDOG\r\nBird Seed\r\n");
}

// Focus starts in the name box; Tab moves it to the words box, where Return starts a new line
// instead of pressing OK, and a second Tab reaches OK.
TEST(CreateList, CapitalsTypedAtTheKeyboardAreWrittenAsTyped) {
    KeyRun run;
    QString shown;
    run.keys.In(QStringLiteral("Create Spelling List"), [&] {
        KeyDriver::Type(QStringLiteral("days"));
        KeyDriver::Key(Qt::Key_Tab);
        KeyDriver::Type(QStringLiteral("Monday"));
        KeyDriver::Key(Qt::Key_Return);
        KeyDriver::Type(QStringLiteral("London"));
        KeyDriver::Key(Qt::Key_Return);
        KeyDriver::Type(QStringLiteral("Blume"));
        KeyDriver::Key(Qt::Key_Return);
        KeyDriver::Type(QStringLiteral("ABC"));
        // The box is read before leaving it; if the focus is not in the words box, shown stays
        // empty and the check below fails with the difference.
        if (const auto* box = qobject_cast<QPlainTextEdit*>(KeyDriver::Focus()))
            shown = box->toPlainText();
        KeyDriver::Key(Qt::Key_Tab); // to OK
        KeyDriver::Key(Qt::Key_Return);
    });
    run.Run(&TSpellWindow::CmCreateList);
    EXPECT_TRUE(run.keys.Done());
    EXPECT_TRUE(run.keys.Failures().isEmpty()) << run.keys.Failures().join(u'\n').toStdString();
    EXPECT_EQ(shown, "Monday\nLondon\nBlume\nABC");
    // "Blume" and "ABC" keep their capitals in the file exactly as they were typed.
    EXPECT_EQ(ReadFile(QStringLiteral("lists/days.lst")), "Monday\r\nLondon\r\nBlume\r\nABC\r\n");
    EXPECT_EQ(run.window->CurrentSettings().LastList, "days");
}

// The box writes its displayed rows, not its typed lines, so one wrapped line becomes two entries.
TEST(CreateList, LineWiderThanTheBoxIsWrittenAsItsDisplayedRows) {
    ListsRun run(kAnimals);
    run.host.OnDialog([](QDialog& d) {
        NameBox(d).setText(QStringLiteral("pets"));
        Type(WordsBox(d), QStringLiteral("aaaa bbbb cccc dddd eeee ffff gggg hhhh"));
        // The box breaks the line after "dddd", and the blank there belongs to the first
        // row: 20 characters, but 19 letters, so no row is too long.
        ASSERT_EQ(Control<TWordsEdit>(d, "wordsEdit").DisplayedLines(),
                  (QStringList{"aaaa bbbb cccc dddd ", "eeee ffff gggg hhhh"}));
        PressOk(d);
    });
    run.window->CmCreateList();
    EXPECT_TRUE(run.host.ScriptDone());
    EXPECT_EQ(run.Warnings(), QStringList());
    // The blank that ends the first displayed row is dropped when written, leaving "aaaa bbbb cccc
    // dddd", 19 characters.
    EXPECT_EQ(ReadFile(QStringLiteral("lists/pets.lst")),
              "aaaa bbbb cccc dddd\r\neeee ffff gggg hhhh\r\n");
}

// OK with a line over 19 letters shows one warning naming each such line, keeps the dialog open
// with the focus in the words box and the text untouched, and writes nothing; once the lines are
// shortened, a second OK writes the list.
TEST(CreateList, LinesLongerThanAnEntryAreNamedAndTheDialogWaitsForThemShortened) {
    struct Case {
        const char* name;
        QString typed;
        QString tooLong; // the lines the message names
    };
    // "ice cream sandwiches" counts its two blanks to reach 20, one over the limit; the two-lines
    // case names both long lines in box order, one to a line.
    const Case cases[] = {
        {"20 letters", "ice cream sandwiches\ncat", "ice cream sandwiches"},
        // Narrow letters, so that 25 of them fit on one displayed row.
        {"25 letters", "iiiiiiiiiiiiiiiiiiiiiiiii\nit", "iiiiiiiiiiiiiiiiiiiiiiiii"},
        {"two lines", "iiiiiiiiiiiiiiiiiiii\ncat\nice cream sandwiches",
         "iiiiiiiiiiiiiiiiiiii\nice cream sandwiches"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListsRun run(kAnimals);
        run.host.OnDialog([&c](QDialog& d) {
            // The dialog is activated first so the focus checks after OK can mean something.
            Activate(d);
            NameBox(d).setText(QStringLiteral("pets"));
            WordsBox(d).setPlainText(c.typed);
            PressOk(d);
            EXPECT_TRUE(d.isVisible());
            EXPECT_TRUE(WordsBox(d).hasFocus()); // to mend the lines
            EXPECT_EQ(WordsBox(d).toPlainText(), c.typed);
            // The refused OK has not created pets.lst.
            EXPECT_EQ(FilesIn(QStringLiteral("lists")), QStringList{"animals.lst"});
            WordsBox(d).setPlainText(QStringLiteral("ice cream\nsandwiches"));
            PressOk(d);
        });
        run.window->CmCreateList();
        EXPECT_TRUE(run.host.ScriptDone());
        EXPECT_EQ(run.Warnings(),
                  QStringList{"These lines are longer than 19 letters:\n" + c.tooLong +
                              "\nShorten them or split them into two lines."});
        const auto boxes = run.host.CallsOf(HostCall::MessageBox);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, "Create Spelling List");
        EXPECT_EQ(ReadFile(QStringLiteral("lists/pets.lst")), "ice cream\r\nsandwiches\r\n");
        EXPECT_EQ(run.window->CurrentSettings().LastList, "pets");
    }
}

// Leaving the name box with a name already taken, matched without regard to letter case, warns,
// empties the box and keeps the focus there; a new name stays and the focus moves on.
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
            // Moving the focus with TabFocusReason acts as leaving the name box by Tab, which is
            // when the name is checked.
            WordsBox(d).setFocus(Qt::TabFocusReason);
            EXPECT_EQ(NameBox(d).text(), c.exists ? QString() : c.typed);
            EXPECT_EQ(NameBox(d).hasFocus(), c.exists);
            PressCancel(d);
        });
        run.window->CmCreateList();
        EXPECT_TRUE(run.host.ScriptDone());
        const auto boxes = run.host.CallsOf(HostCall::MessageBox);
        if (c.exists) {
            EXPECT_EQ(run.Warnings(), QStringList{"That spelling list already exists."});
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].caption, "FILE CREATION ERROR");
        } else {
            EXPECT_TRUE(boxes.empty());
        }
        // The check leaves no file behind, and the existing list is untouched.
        EXPECT_EQ(FilesIn(QStringLiteral("lists")), QStringList{"animals.lst"});
        EXPECT_EQ(ReadFile(QStringLiteral("lists/animals.lst")), "cat\r\ndog\r\n");
        EXPECT_EQ(run.window->CurrentSettings().LastList, "animals");
    }
}

// Return and Enter are sent straight to the name box; neither closes the dialog nor changes the
// name.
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
    EXPECT_EQ(run.window->CurrentSettings().LastList, "animals");
}

// Each refused name leaves a warning that holds the reason from the case, puts the focus back in
// the name box with the text as typed, and writes no file anywhere.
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
        {"leading dot", ".pets", "begin with '.'"},
        {"dot alone", ".", "begin with '.'"},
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
            // The box takes each name as typed, so the refusal comes from the check at OK, not
            // from the box filtering its input.
            ASSERT_EQ(NameBox(d).text(), c.typed);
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
        // "../pets" would put pets.lst in the working directory itself, so that directory is
        // checked as well as lists.
        EXPECT_EQ(FilesIn(QStringLiteral(".")), QStringList{"wordlark.ini"});
        EXPECT_EQ(run.window->CurrentSettings().LastList, "animals");
    }
}

// When the file can't be made at OK, one warning appears, the dialog stays open, and nothing
// changes: no LastList, no list box entry and no file left behind.
TEST(CreateList, FileThatCannotBeMadeAtOkWarnsAndKeepsTheDialogOpen) {
    struct Case {
        const char* name;
        QByteArray listPath;
        // Set when another program makes the list while the dialog is open.
        bool listAppears; // another program makes the list while the dialog is open
        bool diskFull;
        const char* warning;
    };
    // The third field is the list folder the run uses: "missing/" does not exist and
    // "wordlark.ini/" names a file, so neither can hold the new list.
    const Case cases[] = {
        {"list made meanwhile", "lists/", true, false, "That spelling list already exists."},
        {"directory missing", "missing/", false, false, "Unable to create"},
        {"directory is a file", "wordlark.ini/", false, false, "Unable to create"},
        {"disk full", "lists/", false, true, "Unable to write"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListsRun run(kAnimals, "animals", c.listPath);
        run.host.OnDialog([&c](QDialog& d) {
            NameBox(d).setText(QStringLiteral("pets"));
            Type(WordsBox(d), QStringLiteral("cat\ndog\nbird"));
            if (c.listAppears)
                WriteFile(QStringLiteral("lists/pets.lst"), "old\r\n");
            {
                // The limit exists only inside this block, so only OK's write runs under it, and
                // the checks and Cancel that follow do not.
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
        EXPECT_EQ(run.window->CurrentSettings().LastList, "animals");
        EXPECT_FALSE(Probe(*run.window).ListData().Strings().contains(QStringLiteral("pets")));
        // The list another program made keeps its own content and is never overwritten.
        if (c.listAppears)
            EXPECT_EQ(ReadFile(QStringLiteral("lists/pets.lst")), "old\r\n");
        else
            EXPECT_EQ(FilesIn(QStringLiteral("lists")), QStringList{"animals.lst"});
    }
}

// The name is cut at eight UTF-16 units without splitting a character: "abcdefg" plus the two-unit
// emoji is nine units, so the whole emoji goes and seven remain, while "abcdef" plus the emoji
// fills exactly eight and only the 'x' goes.
TEST(CreateList, ANameCutToEightCharactersKeepsWholeCharacters) {
    const QString grin = QString::fromUtf8("\xf0\x9f\x98\x80"); // two UTF-16 units
    struct Case {
        const char* name;
        QString pasted;
        QString list;
    };
    const Case cases[] = {
        {"an emoji across the cut", QStringLiteral("abcdefg") + grin, QStringLiteral("abcdefg")},
        {"an emoji that fits", QStringLiteral("abcdef") + grin + u'x',
         QStringLiteral("abcdef") + grin},
        {"an emoji after the cut", QStringLiteral("abcdefgh") + grin, QStringLiteral("abcdefgh")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListsRun run(kAnimals);
        run.host.OnDialog([&c](QDialog& d) {
            // Inserting the text at once acts as a paste, so the cut applies to the whole text at
            // once rather than to one key at a time.
            NameBox(d).insert(c.pasted); // as a paste
            EXPECT_EQ(NameBox(d).text(), c.list);
            Type(WordsBox(d), QStringLiteral("cat"));
            PressOk(d);
        });
        run.window->CmCreateList();
        EXPECT_TRUE(run.host.ScriptDone());
        EXPECT_EQ(run.window->CurrentSettings().LastList, c.list);
        EXPECT_EQ(FilesIn(QStringLiteral("lists")),
                  (QStringList{c.list + QStringLiteral(".lst"), "animals.lst"}));
        EXPECT_EQ(ReadFile(QStringLiteral("lists/") + c.list + QStringLiteral(".lst")), "cat\r\n");
        EXPECT_TRUE(run.Warnings().isEmpty());
    }
}

namespace {

// A failed check throws, so the rest of that key script never runs; gtest's ASSERT macros only
// return from the lambda they are written in.
void Expect(bool ok, const char* what) {
    if (!ok)
        throw std::runtime_error(what);
}

} // namespace

// An import splits the file at line ends, commas, semicolons and tabs, drops blank entries, and
// adds what is left after any typed words, starting a new line only when the box does not already
// end in one.
TEST(CreateList, ImportFillsTheWordsBoxAndNamesWhatItRefused) {
    struct Case {
        const char* name;
        QString typed; // in the box before the import
        QByteArray file;
        QString box;
        const char* warning; // none: no message
    };
    // Twelve entries of "word" plus a number and 16 x's: the shortest, word1xxxxxxxxxxxxxxxx,
    // already has 21 letters, so every one of them is refused.
    QByteArray tooMany;
    for (int i = 1; i <= 12; ++i)
        tooMany += "word" + QByteArray::number(i) + "xxxxxxxxxxxxxxxx\r\n";
    // In the refused-entry cases a NUL byte is shown as its control picture, a 100-letter entry is
    // shown as 40 letters and an ellipsis, and past ten named entries the rest are only counted.
    const Case cases[] = {
        {"one a line", "", "cat\r\ndog\r\n", "cat\ndog", nullptr},
        {"separators and blanks", "", "cat, dog;bird\tfish\r\n\r\n", "cat\ndog\nbird\nfish",
         nullptr},
        {"after the words typed", "Monday\nTuesday", "cat\ndog", "Monday\nTuesday\ncat\ndog",
         nullptr},
        {"after a new line typed", "Monday\n", "cat", "Monday\ncat", nullptr},
        {"Latin-1", "", "caf\xe9\r\nM\xfcller", QStringLiteral("caf\u00e9\nM\u00fcller"), nullptr},
        {"UTF-16 with a mark", "",
         QByteArray("\xff\xfe"
                    "c\0a\0t\0\n\0\xe9\0",
                    12),
         QStringLiteral("cat\n\u00e9"), nullptr},
        {"an overlong line named", "", "cat\r\nabcdefghijklmnopqrstuvwxyz\r\ndog", "cat\ndog",
         "These entries were not taken as words:\n"
         "abcdefghijklmnopqrstuvwxyz (longer than 19 letters)"},
        {"a control character named as its picture", "", QByteArray("cat\nd\0g\n", 8), "cat",
         "These entries were not taken as words:\nd\u2400g (holds a control character)"},
        {"ten named, the rest counted", "", tooMany, "",
         "These entries were not taken as words:\n"
         "word1xxxxxxxxxxxxxxxx (longer than 19 letters)\n"
         "word2xxxxxxxxxxxxxxxx (longer than 19 letters)\n"
         "word3xxxxxxxxxxxxxxxx (longer than 19 letters)\n"
         "word4xxxxxxxxxxxxxxxx (longer than 19 letters)\n"
         "word5xxxxxxxxxxxxxxxx (longer than 19 letters)\n"
         "word6xxxxxxxxxxxxxxxx (longer than 19 letters)\n"
         "word7xxxxxxxxxxxxxxxx (longer than 19 letters)\n"
         "word8xxxxxxxxxxxxxxxx (longer than 19 letters)\n"
         "word9xxxxxxxxxxxxxxxx (longer than 19 letters)\n"
         "word10xxxxxxxxxxxxxxxx (longer than 19 letters)\n"
         "and 2 more"},
        {"a long line shown cut", "", QByteArray(100, 'z'), "",
         "These entries were not taken as words:\n"
         "zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz\u2026 (longer than 19 letters)"},
        {"no words at all", "cat", "\r\n , ;\r\n", "cat",
         "The file 'import/words.txt' holds no words."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListsRun run(kAnimals);
        QDir().mkpath(QStringLiteral("import"));
        WriteFile(QStringLiteral("import/words.txt"), c.file);
        // The open-file dialog is answered with this path, and the file is written freshly for
        // each case.
        run.host.AnswerOpenFile(QStringLiteral("import/words.txt"));
        QString box;
        bool focusInBox = false;
        run.host.OnDialog([&](QDialog& d) {
            Activate(d);
            NameBox(d).setText(QStringLiteral("pets"));
            WordsBox(d).setFocus();
            Type(WordsBox(d), c.typed);
            ClickButton(d, "importButton");
            box = WordsBox(d).toPlainText();
            // The import must leave the focus in the words box so typing can go on at once.
            focusInBox = QApplication::focusWidget() == &WordsBox(d);
            PressOk(d);
        });
        run.window->CmCreateList();
        EXPECT_TRUE(run.host.ScriptDone());
        EXPECT_EQ(box, c.box);
        EXPECT_TRUE(focusInBox);
        EXPECT_EQ(run.Warnings(),
                  c.warning ? QStringList{QString::fromUtf8(c.warning)} : QStringList{});
        const auto files = run.host.CallsOf(HostCall::OpenFile);
        ASSERT_EQ(files.size(), 1u);
        EXPECT_EQ(files[0].caption, "Import Words");
        // The open-file dialog starts in the home folder.
        EXPECT_EQ(files[0].text, QDir::homePath());
        // What the box held is what OK wrote.
        QByteArray written = c.box.toUtf8().replace("\n", "\r\n");
        if (!written.isEmpty())
            written += "\r\n";
        EXPECT_EQ(ReadFile(QStringLiteral("lists/pets.lst")), written);
    }
}

// A cancelled file dialog, a missing file, a folder or a file that is too large leaves the words
// box as it was; only the cancelled case shows no warning.
TEST(CreateList, ImportThatIsCancelledOrCannotReadTheFileLeavesTheBox) {
    struct Case {
        const char* name;
        // An empty answer acts as the file dialog being cancelled.
        QString answer; // the file chosen; empty: the file dialog is cancelled
        const char* warning;
    };
    const Case cases[] = {
        {"cancelled", "", nullptr},
        {"no such file", "import/gone.txt", "Error in Opening File: import/gone.txt"},
        {"a folder", "import", "Error in Opening File: import"},
        {"too large", "import/big.txt",
         "The file 'import/big.txt' is too large to import (1025 KB)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListsRun run(kAnimals);
        QDir().mkpath(QStringLiteral("import"));
        // big.txt holds 1024 * 1024 + 1 bytes: 1024 KB and one byte more, which the warning shows
        // as 1025 KB.
        WriteFile(QStringLiteral("import/big.txt"), QByteArray(1024 * 1024 + 1, 'a'));
        run.host.AnswerOpenFile(c.answer);
        run.host.OnDialog([](QDialog& d) {
            Type(WordsBox(d), QStringLiteral("cat"));
            ClickButton(d, "importButton");
            EXPECT_EQ(WordsBox(d).toPlainText(), "cat");
            PressCancel(d);
        });
        run.window->CmCreateList();
        EXPECT_TRUE(run.host.ScriptDone());
        EXPECT_EQ(run.Warnings(),
                  c.warning ? QStringList{QString::fromUtf8(c.warning)} : QStringList{});
        // Each case ends with Cancel, so no list is written.
        EXPECT_EQ(FilesIn(QStringLiteral("lists")), QStringList{"animals.lst"});
    }
}

// A paste is split and refused entry by entry just as an imported file is, after the "Cat" line
// already typed; when every pasted entry is refused, the box keeps "Cat\n" with its line end
// unchanged.
TEST(CreateList, PastedTextIsDividedAsAnImportedFileIs) {
    struct Case {
        const char* name;
        QString pasted;
        QString box;
        const char* warning;
    };
    const Case cases[] = {
        {"commas and semicolons", "DOG, Bird Seed;fish", "Cat\nDOG\nBird Seed\nfish", nullptr},
        {"a column from a spreadsheet", "dog\r\n\r\nfish\r\n", "Cat\ndog\nfish", nullptr},
        {"an overlong entry refused", "dog, a word much too long to spell", "Cat\ndog",
         "These entries were not taken as words:\n"
         "a word much too long to spell (longer than 19 letters)"},
        {"nothing but refused", "a word much too long to spell", "Cat\n",
         "These entries were not taken as words:\n"
         "a word much too long to spell (longer than 19 letters)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListsRun run(kAnimals);
        QString box;
        run.host.OnDialog([&](QDialog& d) {
            NameBox(d).setText(QStringLiteral("pets"));
            Type(WordsBox(d), QStringLiteral("Cat\n"));
            QGuiApplication::clipboard()->setText(c.pasted);
            WordsBox(d).paste();
            box = WordsBox(d).toPlainText();
            PressCancel(d);
        });
        run.window->CmCreateList();
        EXPECT_TRUE(run.host.ScriptDone());
        EXPECT_EQ(box, c.box);
        EXPECT_EQ(run.Warnings(),
                  c.warning ? QStringList{QString::fromUtf8(c.warning)} : QStringList{});
    }
}

TEST(CreateList, ImportAtTheKeyboardThroughTheFileDialog) {
    KeyRun run;
    // An absolute path, so the name typed resolves to this file whatever folder the file dialog
    // shows.
    const QString file = QDir::current().absoluteFilePath(QStringLiteral("school.txt"));
    WriteFile(QStringLiteral("school.txt"), "apple, pear\r\nsupercalifragilistic\r\nplum\r\n");
    QString offeredFolder;
    QString refused;
    QString box;
    run.keys.In(QStringLiteral("Create Spelling List"), [] {
        KeyDriver::Type(QStringLiteral("fruit"));
        KeyDriver::Key(Qt::Key_I, Qt::AltModifier);
    });
    run.keys.In(QStringLiteral("Import Words"), [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        Expect(dialog != nullptr, "no file dialog");
        offeredFolder = dialog->directory().absolutePath();
        auto* edit = qobject_cast<QLineEdit*>(KeyDriver::Focus());
        Expect(edit != nullptr, "the file name box has no focus");
        KeyDriver::Type(file);
        KeyDriver::Key(Qt::Key_Return);
    });
    // The message has the dialog's caption.
    run.keys.In(QStringLiteral("Create Spelling List"), [&refused] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        Expect(box != nullptr, "nothing was refused");
        refused = box->text();
        KeyDriver::Key(Qt::Key_Return);
    });
    run.keys.In(QStringLiteral("Create Spelling List"), [&box] {
        auto* words = qobject_cast<QPlainTextEdit*>(KeyDriver::Focus());
        // After the message is closed, the focus is back in the words box; Return then starts a
        // new line after "plum" for "fig".
        Expect(words != nullptr, "the words box has no focus after the import");
        KeyDriver::Key(Qt::Key_Return);
        KeyDriver::Type(QStringLiteral("fig"));
        box = words->toPlainText();
        KeyDriver::Key(Qt::Key_Tab); // to OK
        KeyDriver::Key(Qt::Key_Return);
    });
    run.Run(&TSpellWindow::CmCreateList);
    EXPECT_TRUE(run.keys.Done());
    EXPECT_TRUE(run.keys.Failures().isEmpty()) << run.keys.Failures().join(u'\n').toStdString();
    EXPECT_EQ(offeredFolder, QDir::homePath());
    EXPECT_EQ(refused, "These entries were not taken as words:\n"
                       "supercalifragilistic (longer than 19 letters)");
    EXPECT_EQ(box, "apple\npear\nplum\nfig");
    EXPECT_EQ(ReadFile(QStringLiteral("lists/fruit.lst")), "apple\r\npear\r\nplum\r\nfig\r\n");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Five Tabs visit all five controls and wrap back to the name box; Esc then closes the dialog.
TEST(CreateList, TabGoesNameWordsOkCancelImport) {
    KeyRun run;
    QStringList order;
    run.keys.In(QStringLiteral("Create Spelling List"), [&order] {
        order.append(KeyDriver::FocusName());
        for (int i = 0; i < 5; ++i) {
            KeyDriver::Key(Qt::Key_Tab);
            order.append(KeyDriver::FocusName());
        }
        KeyDriver::Key(Qt::Key_Escape);
    });
    run.Run(&TSpellWindow::CmCreateList);
    EXPECT_TRUE(run.keys.Done());
    EXPECT_TRUE(run.keys.Failures().isEmpty()) << run.keys.Failures().join(u'\n').toStdString();
    EXPECT_EQ(order, QStringList({"List Name", "Words", "OK", "Cancel", "Import…", "List Name"}));
}
