/*
 * Runs the View/Edit List command through the main window, with scripted answers for its dialogs
 * and message boxes, and checks what the word box shows and the bytes left in the list file. Each
 * test builds a ListsRun over fresh lists/ and sounds/ directories and queues the setup dialog's
 * choice with ChooseList. It then queues a handler for the View/Edit dialog, which may itself
 * queue a handler for a nested Edit Spelling List dialog just before the double-click, key or
 * button that opens it. Once the command returns, ScriptDone confirms every queued handler ran.
 * The file bytes, directory listings, sounds started and warnings are then compared.
 */
#include "core/app/filelock.h"
#include "core/lists/listfile.h"
#include "gui/lists/listsfixture.h"
#include "support/spellwindowprobe.h"
#include "support/wavefixture.h"

#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace wl;
using namespace wl::test;

namespace {

// The View/Edit dialog's list of words, found by its object name.
QListWidget& WordBox(QDialog& d) {
    return Control<QListWidget>(d, "wordList");
}

// Every row's text in order, blank rows included, so a blank line in the file shows as "".
QStringList Items(const QListWidget& list) {
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items.append(list.item(i)->text());
    return items;
}

// Picks the list in the setup dialog.
void ChooseList(ScriptedHost& host, const QString& name) {
    // The name is captured by value because the handler runs later, after ChooseList has returned.
    host.OnDialog([name](QDialog& d) {
        SelectItem(Control<QListWidget>(d, "listsList"), name);
        PressOk(d);
    });
}

} // namespace

TEST(ViewEditList, ShowsEveryEntryAndOkWithoutADoubleClickWritesNothing) {
    // A blank line, a one-letter line, 25 letters and no final line end.
    const QByteArray file = "cat\r\n\r\na\r\nabcdefghijklmnopqrstuvwxy\r\nbird";
    ListsRun run({{QStringLiteral("lists/animals.lst"), file},
                  {QStringLiteral("lists/week1.lst"), "dog\r\n"}},
                 "week1");
    ChooseList(run.host, QStringLiteral("animals"));
    run.host.OnDialog([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "View/Edit List: animals");
        // Blank and one-letter lines stay as rows here. The 25-letter line is split after 19
        // letters into "abcdefghijklmnopqrs" and "tuvwxy", and the last line is shown though it
        // has no line end.
        EXPECT_EQ(Items(WordBox(d)),
                  (QStringList{"cat", "", "a", "abcdefghijklmnopqrs", "tuvwxy", "bird"}));
        PressOk(d);
    });
    run.window->Command(Command::ViewEditList);
    EXPECT_TRUE(run.host.ScriptDone());
    // No double-click means no write: even the missing final line end is kept.
    EXPECT_EQ(ReadFile(QStringLiteral("lists/animals.lst")), file);
    // The choice in the setup dialog becomes the last list, replacing week1 from the start.
    EXPECT_EQ(run.window->CurrentSettings().LastList, "animals");
    EXPECT_TRUE(run.host.SoundsPlayed().isEmpty());
    EXPECT_TRUE(run.Warnings().isEmpty());
}

TEST(ViewEditList, OkAfterADoubleClickWritesTheBoxBack) {
    struct Case {
        const char* name;
        bool editOk;
        QString typed;
        QStringList shown; // after the edit
        QByteArray file;
    };
    // "edit cancelled" still writes: the file had no final line end and gains one after bird. A
    // double-click followed by OK therefore writes the box back even when the edit itself was
    // cancelled.
    const Case cases[] = {
        {"retyped", true, "dogs", {"cat", "dogs", "bird"}, "cat\r\ndogs\r\nbird\r\n"},
        {"case kept", true, "Dogs", {"cat", "Dogs", "bird"}, "cat\r\nDogs\r\nbird\r\n"},
        // An emptied word is removed, not kept as a blank line.
        {"cleared", true, "", {"cat", "bird"}, "cat\r\nbird\r\n"},
        // The same words, now with a line end after the last one.
        {"edit cancelled", false, "dogs", {"cat", "dog", "bird"}, "cat\r\ndog\r\nbird\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // dog.wav is there to show that retyping dog as dogs leaves the recording's name alone.
        ListsRun run({{QStringLiteral("lists/animals.lst"), "cat\r\ndog\r\nbird"},
                      {QStringLiteral("sounds/dog.wav"), "RIFF"}});
        ChooseList(run.host, QStringLiteral("animals"));
        run.host.OnDialog([&c, &run](QDialog& d) {
            // Queued before the double-click on row 1 that opens the edit dialog; that dialog
            // starts with "dog" filled in.
            run.host.OnDialog([&c](QDialog& edit) {
                EXPECT_EQ(edit.windowTitle(), "Edit Spelling List");
                QLineEdit& word = Control<QLineEdit>(edit, "editWordEdit");
                EXPECT_EQ(word.text(), "dog");
                word.setText(c.typed);
                c.editOk ? PressOk(edit) : PressCancel(edit);
            });
            DoubleClickRow(WordBox(d), 1);
            EXPECT_EQ(Items(WordBox(d)), c.shown);
            PressOk(d);
        });
        run.window->Command(Command::ViewEditList);
        EXPECT_TRUE(run.host.ScriptDone());
        EXPECT_EQ(ReadFile(QStringLiteral("lists/animals.lst")), c.file);
        // Only the list itself is left in lists/: no extra file stays beside it after the write.
        EXPECT_EQ(FilesIn(QStringLiteral("lists")), QStringList{"animals.lst"});
        // The recording keeps its name.
        EXPECT_EQ(FilesIn(QStringLiteral("sounds")), QStringList{"dog.wav"});
        EXPECT_TRUE(run.Warnings().isEmpty());
    }
}

TEST(ViewEditList, CancelAfterEditsLeavesTheFileByteForByte) {
    // Mixed LF and CRLF line ends and no final line end, so any rewrite would show in the bytes.
    const QByteArray file = "cat\ndog\r\nbird";
    ListsRun run({{QStringLiteral("lists/animals.lst"), file}});
    ChooseList(run.host, QStringLiteral("animals"));
    run.host.OnDialog([&run](QDialog& d) {
        // Rows 0 and 2 both become "cow". Each edit handler is queued right before the
        // double-click it answers.
        for (int row : {0, 2}) {
            run.host.OnDialog([](QDialog& edit) {
                Control<QLineEdit>(edit, "editWordEdit").setText(QStringLiteral("cow"));
                PressOk(edit);
            });
            DoubleClickRow(WordBox(d), row);
        }
        EXPECT_EQ(Items(WordBox(d)), (QStringList{"cow", "dog", "cow"}));
        PressCancel(d);
    });
    run.window->Command(Command::ViewEditList);
    EXPECT_TRUE(run.host.ScriptDone());
    EXPECT_EQ(ReadFile(QStringLiteral("lists/animals.lst")), file);
}

TEST(ViewEditList, DoubleClickPlaysTheWordsOwnSoundOrSaysItAsTheEditOpens) {
    // Only cat and "alot of" have recordings, so ice cream and grandmother are spoken.
    ListsRun run(
        {{QStringLiteral("lists/animals.lst"), "cat\r\nice cream\r\ngrandmother\r\na lot of\r\n"},
         {QStringLiteral("sounds/cat.wav"), ToneWave(100)},
         {QStringLiteral("sounds/alot of.wav"), ToneWave(100)}});
    // What each double-click starts: a recording, or the voice for a word with none.
    const QStringList heard{"play sounds/cat.wav", "say ice cream", "say grandmother",
                            "play sounds/alot of.wav"};
    // Collects the sound and speech calls in order as "play ..." or "say ...". Any other call is
    // skipped by continue, before the flag check.
    const auto started = [&run] {
        QStringList started;
        for (const HostCall& call : run.host.calls) {
            if (call.kind == HostCall::Sound)
                started.append("play " + call.text);
            else if (call.kind == HostCall::Speech)
                started.append("say " + call.text);
            else
                continue;
            // A recording is expected with SND_ASYNC | SND_NODEFAULT and speech with SND_ASYNC
            // alone. Any other flags are added to the entry, so the mismatch shows in the
            // comparison.
            if (call.flags !=
                (call.kind == HostCall::Sound ? SND_ASYNC | SND_NODEFAULT : SND_ASYNC))
                started.last() += QStringLiteral(" (flags %1)").arg(call.flags);
        }
        return started;
    };
    ChooseList(run.host, QStringLiteral("animals"));
    run.host.OnDialog([&run, &heard, &started](QDialog& d) {
        for (int row = 0; row < heard.size(); ++row) {
            run.host.OnDialog([&heard, &started, row](QDialog& edit) {
                // Already playing while the word is retyped.
                EXPECT_EQ(started(), heard.mid(0, row + 1));
                PressCancel(edit);
            });
            DoubleClickRow(WordBox(d), row);
        }
        PressCancel(d);
    });
    run.window->Command(Command::ViewEditList);
    EXPECT_TRUE(run.host.ScriptDone());
    // Closing the edit dialogs and View/Edit started no further sound.
    EXPECT_EQ(started(), heard);
}

TEST(ViewEditList, ListThatCannotBeOpenedWarnsAndShowsNoDialog) {
    struct Case {
        const char* name;
        bool listThere;
        const char* path;
    };
    const Case cases[] = {
        {"no list in the directory", false, "lists/.lst"},
        {"list removed while choosing", true, "lists/animals.lst"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<QString, QByteArray>> files;
        if (c.listThere)
            files.emplace_back(QStringLiteral("lists/animals.lst"), "cat\r\n");
        ListsRun run(files, c.listThere ? "animals" : "");
        // This handler answers the setup dialog and removes animals.lst before OK, so a list that
        // was there when chosen is gone when read. In the first case there is nothing to remove.
        run.host.OnDialog([](QDialog& d) {
            QFile::remove(QStringLiteral("lists/animals.lst"));
            PressOk(d);
        });
        run.window->Command(Command::ViewEditList);
        EXPECT_TRUE(run.host.ScriptDone());
        EXPECT_EQ(run.Warnings(),
                  QStringList{QStringLiteral("Error in Opening File: ") + QLatin1String(c.path)});
        EXPECT_EQ(run.host.CallsOf(HostCall::MessageBox)[0].caption, "File Error");
        // Only the setup dialog was shown; View/Edit never opened.
        EXPECT_EQ(run.host.CallsOf(HostCall::Dialog).size(), 1u); // the setup dialog alone
        // The failed open created no file in lists/.
        EXPECT_TRUE(FilesIn(QStringLiteral("lists")).isEmpty());
    }
}

TEST(ViewEditList, FailedWriteAtOkWarnsAndLeavesTheOldFileWhole) {
    const QByteArray file = "cat\r\ndog\r\nbird\r\n";
    ListsRun run({{QStringLiteral("lists/animals.lst"), file}});
    ChooseList(run.host, QStringLiteral("animals"));
    run.host.OnDialog([&run](QDialog& d) {
        run.host.OnDialog([](QDialog& edit) {
            Control<QLineEdit>(edit, "editWordEdit").setText(QStringLiteral("dogs"));
            PressOk(edit);
        });
        DoubleClickRow(WordBox(d), 1);
        {
            // The limit holds only inside this block, around OK, so the Cancel and the checks
            // after it run without it.
            FileSizeLimit diskFull(8);
            PressOk(d);
        }
        // The dialog stays open after the failed write, still holding the edit.
        EXPECT_TRUE(d.isVisible()); // the edits are still there to keep or drop
        EXPECT_EQ(WordBox(d).item(1)->text(), "dogs");
        PressCancel(d);
    });
    run.window->Command(Command::ViewEditList);
    EXPECT_TRUE(run.host.ScriptDone());
    EXPECT_EQ(run.Warnings(), QStringList{"Error in Writing File: lists/animals.lst"});
    EXPECT_EQ(run.host.CallsOf(HostCall::MessageBox)[0].caption, "File Error");
    EXPECT_EQ(ReadFile(QStringLiteral("lists/animals.lst")), file);
    // No partly written or spare file is left beside the list.
    EXPECT_EQ(FilesIn(QStringLiteral("lists")), QStringList{"animals.lst"});
}

TEST(ViewEditList, WordsLeftAsTheyWereKeepTheirBytesWhateverTheirEncoding) {
    // One Latin-1 line among UTF-8 ones, a lone CR, and a line split at 19 letters.
    const QByteArray file = "caf\xe9\r\n\xc3\xa9t\xc3\xa9\rdog\nabcdefghijklmnopqrstu\r\n";
    ListsRun run({{QStringLiteral("lists/animals.lst"), file}});
    ChooseList(run.host, QStringLiteral("animals"));
    run.host.OnDialog([&run](QDialog& d) {
        // Each line is decoded on its own: the Latin-1 line as Latin-1 and the UTF-8 line as
        // UTF-8. The lone CR ends a line, and the 21-letter line is split 19 + 2.
        EXPECT_EQ(Items(WordBox(d)), (QStringList{QString::fromLatin1("caf\xe9"),
                                                  QString::fromUtf8("\xc3\xa9t\xc3\xa9"), "dog",
                                                  "abcdefghijklmnopqrs", "tu"}));
        run.host.OnDialog([](QDialog& edit) {
            Control<QLineEdit>(edit, "editWordEdit").setText(QStringLiteral("dogs"));
            PressOk(edit);
        });
        DoubleClickRow(WordBox(d), 2);
        PressOk(d);
    });
    run.window->Command(Command::ViewEditList);
    EXPECT_TRUE(run.host.ScriptDone());
    // Only dog changed. The Latin-1 line keeps its one byte, the UTF-8 line keeps its bytes, every
    // line now ends in CRLF, and the split line is written as two lines.
    EXPECT_EQ(ReadFile(QStringLiteral("lists/animals.lst")),
              "caf\xe9\r\n\xc3\xa9t\xc3\xa9\r\ndogs\r\nabcdefghijklmnopqrs\r\ntu\r\n");
    EXPECT_TRUE(run.Warnings().isEmpty());
}

TEST(ViewEditList, AUnicodeListIsShownAsTextAndWrittenBackWholeAsUtf8) {
    struct Case {
        const char* name;
        QByteArray file;
    };
    // "Blüte", "dog", "Éva", as a common editor saves them as "Unicode".
    const Case cases[] = {
        {"UTF-16 little-endian",
         QByteArrayLiteral("\xff\xfe"
                           "B\0l\0\xfc\0t\0e\0\r\0\n\0d\0o\0g\0\r\0\n\0\xc9\0v\0a\0")},
        {"UTF-16 big-endian",
         QByteArrayLiteral("\xfe\xff"
                           "\0B\0l\0\xfc\0t\0e\0\r\0\n\0d\0o\0g\0\r\0\n\0\xc9\0v\0a")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListsRun run({{QStringLiteral("lists/animals.lst"), c.file}});
        ChooseList(run.host, QStringLiteral("animals"));
        run.host.OnDialog([&run](QDialog& d) {
            // The byte-order mark is read and the text decoded in either byte order.
            EXPECT_EQ(Items(WordBox(d)), (QStringList{QStringLiteral("Bl\u00fcte"), "dog",
                                                      QStringLiteral("\u00c9va")}));
            run.host.OnDialog([](QDialog& edit) {
                Control<QLineEdit>(edit, "editWordEdit").setText(QStringLiteral("dogs"));
                PressOk(edit);
            });
            DoubleClickRow(WordBox(d), 1);
            PressOk(d);
        });
        run.window->Command(Command::ViewEditList);
        EXPECT_TRUE(run.host.ScriptDone());
        // Written as UTF-8 with no byte-order mark, and with CRLF after every line, the last
        // included, though it had none.
        EXPECT_EQ(ReadFile(QStringLiteral("lists/animals.lst")),
                  "Bl\xc3\xbcte\r\ndogs\r\n\xc3\x89va\r\n");
        EXPECT_TRUE(run.Warnings().isEmpty());
    }
}

TEST(ViewEditList, AListChangedOnDiskMeanwhileIsReplacedOnlyWhenTheUserSaysSo) {
    struct Case {
        const char* name;
        QByteArray other; // what another program leaves in the file; empty: it deletes it
        int answer;
        QByteArray file; // afterwards; empty: no file
        bool dialogOpen; // after OK
    };
    const QByteArray ours = "cat\r\ndogs\r\nbird\r\n";
    // "same size, replaced" keeps the file's size unchanged, yet the question is still asked, as
    // the one-box count below checks for every case.
    const Case cases[] = {
        {"changed, replaced", "cat\r\ndog\r\nbird\r\nfish\r\n", IDYES, ours, false},
        {"changed, kept", "cat\r\ndog\r\nbird\r\nfish\r\n", IDNO, "cat\r\ndog\r\nbird\r\nfish\r\n",
         true},
        {"same size, replaced", "cat\r\ndig\r\nbird\r\n", IDYES, ours, false},
        {"deleted, written again", {}, IDYES, ours, false},
        {"deleted, left so", {}, IDNO, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListsRun run({{QStringLiteral("lists/animals.lst"), "cat\r\ndog\r\nbird\r\n"}});
        ChooseList(run.host, QStringLiteral("animals"));
        run.host.OnDialog([&c, &run](QDialog& d) {
            run.host.OnDialog([](QDialog& edit) {
                Control<QLineEdit>(edit, "editWordEdit").setText(QStringLiteral("dogs"));
                PressOk(edit);
            });
            DoubleClickRow(WordBox(d), 1);
            // The other program's change falls between the opening of the list and OK.
            if (c.other.isEmpty())
                QFile::remove(QStringLiteral("lists/animals.lst"));
            else
                WriteFile(QStringLiteral("lists/animals.lst"), c.other);
            run.host.OnMessageBox([&c](const HostCall& box) {
                EXPECT_EQ(box.text, "The spelling list 'lists/animals.lst' has been changed or "
                                    "deleted by another program since it was opened here.\n\n"
                                    "Yes: replace it with the words shown here.\n"
                                    "No: leave the file as it is and go back to the words.");
                EXPECT_EQ(box.caption, "View/Edit List: animals");
                // MB_DEFBUTTON2 makes No the default answer.
                EXPECT_EQ(box.flags, MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2);
                return c.answer;
            });
            PressOk(d);
            // Yes writes and closes the dialog; No leaves the file as the other program left it
            // and keeps the dialog open.
            EXPECT_EQ(d.isVisible(), c.dialogOpen);
            if (d.isVisible()) {
                EXPECT_EQ(WordBox(d).item(1)->text(), "dogs"); // nothing lost
                PressCancel(d);
            }
        });
        run.window->Command(Command::ViewEditList);
        EXPECT_TRUE(run.host.ScriptDone());
        EXPECT_EQ(ReadFile(QStringLiteral("lists/animals.lst")), c.file);
        // For "deleted, left so" the file stays absent; every other case leaves a file.
        EXPECT_EQ(QFile::exists(QStringLiteral("lists/animals.lst")), !c.file.isEmpty());
        // One beep and one box per case: the question, asked once.
        EXPECT_EQ(run.host.CallsOf(HostCall::Beep).size(), 1u);
        EXPECT_EQ(run.host.CallsOf(HostCall::MessageBox).size(), 1u);
    }
}

TEST(ViewEditList, AListAnotherWordlarkKeepsIsAskedForAgainOrLeft) {
    for (const bool tryAgain : {true, false}) {
        SCOPED_TRACE(tryAgain ? "tried again" : "given up");
        const QByteArray file = "cat\r\ndog\r\nbird\r\n";
        ListsRun run({{QStringLiteral("lists/animals.lst"), file}});
        // The wait for the lock is cut to 20 ms so each attempt gives up quickly.
        Probe(*run.window).LockWait() = std::chrono::milliseconds(20);
        // The test itself holds the list's lock, taken without waiting, as another running copy
        // would.
        auto other = std::make_unique<FileLock>(QStringLiteral("lists/animals.lst"));
        ASSERT_TRUE(other->Acquire(std::chrono::milliseconds(0)));
        ChooseList(run.host, QStringLiteral("animals"));
        run.host.OnDialog([&run, &other, tryAgain](QDialog& d) {
            run.host.OnDialog([](QDialog& edit) {
                Control<QLineEdit>(edit, "editWordEdit").setText(QStringLiteral("dogs"));
                PressOk(edit);
            });
            DoubleClickRow(WordBox(d), 1);
            run.host.OnMessageBox([&other, tryAgain](const HostCall& box) {
                EXPECT_EQ(box.text,
                          "'lists/animals.lst' is in use by another Wordlark.\nTry again?");
                EXPECT_EQ(box.caption, "File in Use");
                if (!tryAgain)
                    return IDNO;
                // Releasing the lock before answering Yes lets the second attempt take it and
                // write.
                other.reset();
                return IDYES;
            });
            PressOk(d);
            // Giving up leaves the dialog open with its edit; trying again writes and closes it.
            EXPECT_EQ(d.isVisible(), !tryAgain);
            if (d.isVisible())
                PressCancel(d);
        });
        run.window->Command(Command::ViewEditList);
        EXPECT_TRUE(run.host.ScriptDone());
        EXPECT_EQ(ReadFile(QStringLiteral("lists/animals.lst")),
                  tryAgain ? QByteArray("cat\r\ndogs\r\nbird\r\n") : file);
        EXPECT_EQ(run.host.CallsOf(HostCall::Beep).size(), 1u);
        EXPECT_EQ(run.host.CallsOf(HostCall::MessageBox).size(), 1u);
    }
}

TEST(ViewEditList, AListTooLargeToEditIsRefusedWithItsSize) {
    struct Case {
        const char* name;
        qint64 size;
        const char* warning; // none: the dialog opens
    };
    const Case cases[] = {
        {"1 MB", kMaxEditedListBytes, nullptr},
        {"a byte more", kMaxEditedListBytes + 1,
         "The spelling list 'lists/big.lst' is too large to edit here (1025 KB)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fills the file with 19-byte lines of 17 letters and CRLF, then pads with 'z' to the
        // exact size. For 1 MB that is 55,188 whole lines and 4 'z'.
        QByteArray text = QByteArray("abcdefghijklmnopq\r\n").repeated(c.size / 19);
        text += QByteArray(c.size - text.size(), 'z');
        ASSERT_EQ(text.size(), c.size);
        ListsRun run({{QStringLiteral("lists/big.lst"), text}});
        ChooseList(run.host, QStringLiteral("big"));
        if (c.warning == nullptr) {
            run.host.OnDialog([](QDialog& d) {
                // Well over 55,000 rows, so the whole file was read.
                EXPECT_GT(WordBox(d).count(), 55'000);
                PressCancel(d);
            });
        }
        run.window->Command(Command::ViewEditList);
        EXPECT_TRUE(run.host.ScriptDone());
        EXPECT_EQ(run.Warnings(),
                  c.warning ? QStringList{QString::fromLatin1(c.warning)} : QStringList{});
        if (c.warning) {
            // The refusal has a caption of its own, not "File Error".
            EXPECT_EQ(run.host.CallsOf(HostCall::MessageBox)[0].caption, "View/Edit Spelling List");
        }
        // Refused or cancelled, the file is never rewritten.
        EXPECT_EQ(ReadFile(QStringLiteral("lists/big.lst")), text);
    }
}

TEST(ViewEditList, SpacePlaysTheSelectedWordAndEnterOrF2EditsItWithoutPlaying) {
    ListsRun run({{QStringLiteral("lists/animals.lst"), "cat\r\nice cream\r\nbird\r\n"},
                  {QStringLiteral("sounds/cat.wav"), ToneWave(100)}});
    ChooseList(run.host, QStringLiteral("animals"));
    QStringList heard;
    const auto started = [&run] {
        QStringList started;
        for (const HostCall& call : run.host.calls) {
            if (call.kind == HostCall::Sound)
                started.append("play " + call.text);
            else if (call.kind == HostCall::Speech)
                started.append("say " + call.text);
        }
        return started;
    };
    run.host.OnDialog([&](QDialog& d) {
        // Made active so that keys and focus behave as on a desktop.
        Activate(d);
        EXPECT_EQ(QApplication::focusWidget(), &WordBox(d));
        EXPECT_EQ(WordBox(d).currentRow(), 0);
        // Space on cat plays its recording; Space on ice cream, which has none, speaks it.
        PressKey(d, Qt::Key_Space, QStringLiteral(" "));
        PressKey(d, Qt::Key_Down);
        PressKey(d, Qt::Key_Space, QStringLiteral(" "));
        heard = started();
        // Return, keypad Enter and F2 each open the edit dialog on the current word without
        // starting a sound.
        for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_F2)}) {
            run.host.OnDialog([key](QDialog& edit) {
                SCOPED_TRACE(key);
                EXPECT_EQ(Control<QLineEdit>(edit, "editWordEdit").text(), "ice cream");
                PressCancel(edit);
            });
            PressKey(d, key);
        }
        EXPECT_TRUE(d.isVisible()); // Enter in the words pressed no OK
        PressCancel(d);
    });
    run.window->Command(Command::ViewEditList);
    EXPECT_TRUE(run.host.ScriptDone());
    EXPECT_EQ(heard, QStringList({"play sounds/cat.wav", "say ice cream"}));
    EXPECT_EQ(started(), heard); // the edits played nothing
    // Setup, View/Edit, and the three edit dialogs opened by the keys.
    EXPECT_EQ(run.host.CallsOf(HostCall::Dialog).size(), 5u);
}

TEST(ViewEditList, AddedRemovedAndMovedWordsAreWrittenAndTheRestKeepTheirBytes) {
    // A Latin-1 word, which keeps its byte wherever it goes.
    const QByteArray file = "caf\xe9\r\ndog\r\nbird";
    ListsRun run({{QStringLiteral("lists/animals.lst"), file}});
    ChooseList(run.host, QStringLiteral("animals"));
    run.host.OnDialog([&run](QDialog& d) {
        Activate(d);
        PressKey(d, Qt::Key_Down); // dog
        PressKey(d, Qt::Key_Delete);
        // After Delete, the word below the removed one is selected.
        EXPECT_EQ(WordBox(d).currentItem()->text(), "bird");
        run.host.OnDialog([](QDialog& edit) {
            EXPECT_EQ(edit.windowTitle(), "Edit Spelling List");
            // Insert opens an empty edit, and its word goes after the selected bird.
            EXPECT_EQ(Control<QLineEdit>(edit, "editWordEdit").text(), "");
            Control<QLineEdit>(edit, "editWordEdit").setText(QStringLiteral("Owl"));
            PressOk(edit);
        });
        PressKey(d, Qt::Key_Insert); // after bird
        QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::AltModifier);
        // Owl moves from row 2 to row 0 in two presses; the third, already at the top, changes
        // nothing.
        for (int i = 0; i < 3; ++i) // once more than there is room
            QApplication::sendEvent(&WordBox(d), &up);
        EXPECT_EQ(Items(WordBox(d)), (QStringList{"Owl", QString::fromLatin1("caf\xe9"), "bird"}));
        PressOk(d);
    });
    run.window->Command(Command::ViewEditList);
    EXPECT_TRUE(run.host.ScriptDone());
    // The Latin-1 byte moves with its word, and the last line gains CRLF.
    EXPECT_EQ(ReadFile(QStringLiteral("lists/animals.lst")), "Owl\r\ncaf\xe9\r\nbird\r\n");
    EXPECT_TRUE(run.Warnings().isEmpty());
}

TEST(ViewEditList, AnAddThatIsCancelledOrLeftEmptyAddsNothingAndWritesNothing) {
    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "cancelled" : "left empty");
        const QByteArray file = "cat\ndog";
        ListsRun run({{QStringLiteral("lists/animals.lst"), file}});
        ChooseList(run.host, QStringLiteral("animals"));
        run.host.OnDialog([&run, cancel](QDialog& d) {
            run.host.OnDialog([&d, cancel](QDialog& edit) {
                // The new word's place shows while it is typed.
                EXPECT_EQ(Items(WordBox(d)), (QStringList{"cat", "", "dog"}));
                EXPECT_EQ(WordBox(d).currentRow(), 1);
                cancel ? PressCancel(edit) : PressOk(edit);
            });
            // Clicked with cat, row 0, current, so the new row goes after it.
            ClickButton(d, "addButton");
            // The blank row is taken out again and the selection goes back to cat.
            EXPECT_EQ(Items(WordBox(d)), (QStringList{"cat", "dog"}));
            EXPECT_EQ(WordBox(d).currentRow(), 0);
            PressOk(d);
        });
        run.window->Command(Command::ViewEditList);
        EXPECT_TRUE(run.host.ScriptDone());
        // An add that adds nothing counts as no edit: the LF line ends and the missing final line
        // end stay.
        EXPECT_EQ(ReadFile(QStringLiteral("lists/animals.lst")), file);
    }
}
