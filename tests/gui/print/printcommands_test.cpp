// Print Setup, Print Spelling List and Print Event Log through the scripted host.
#include "gui/print/tprintpreviewdlg.h"
#include "print/pagedocument.h"
#include "support/pdftext.h"
#include "support/scratchdisk.h"
#include "support/spellwindowprobe.h"
#include "support/windowrun.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPdfWriter>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace wl;
using namespace wl::test;

namespace {

const QString kSaveCaption = QStringLiteral("Save as PDF");

struct PrintRun : WindowRun {
    PrintRun()
        : WindowRun(QuietSettings(QStringLiteral("Sam"), QStringLiteral("week1")),
                    {{QStringLiteral("lists/week1.lst"), "cat\r\na\r\n\r\ndog\r\nsun\r\n"},
                     {QStringLiteral("lists/food.lst"), "pie\r\negg\r\n"},
                     {QStringLiteral("lists/empty.lst"), "a\r\n\r\n"},
                     {QStringLiteral("logs/Sam.log"), "Sam week1 80 3/7/1995  9:05a.m.\r\n"
                                                      "Sam food 91 3/8/1995 10:15p.m.\r\n"},
                     {QStringLiteral("logs/Alice.log"), "Alice food 50 3/6/1995 10:00a.m.\r\n"}},
                    {QStringLiteral("sounds")}) {}

    QStringList Files() const { return QDir::current().entryList(QDir::Files); }
};

// Chooses a list in the list-only setup dialog and presses OK.
ScriptedHost::DialogAction ChooseList(const QString& name) {
    // The closure holds its own copy of the name, so the action still works after the caller's
    // string is gone. If the name matches no item or more than one, ASSERT_EQ returns from this
    // lambda only, before OK is pressed.
    return [name](QDialog& dialog) {
        auto& lists = Control<QListWidget>(dialog, "listsList");
        const auto found = lists.findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        lists.setCurrentItem(found.first());
        PressOk(dialog);
    };
}

// Types the user into the editable combo rather than picking an entry, so a name with no entry in
// the list can be entered too.
ScriptedHost::DialogAction ChooseUser(const QString& name) {
    return [name](QDialog& dialog) {
        Control<QComboBox>(dialog, "userCombo").setEditText(name);
        PressOk(dialog);
    };
}

// The label under the pages that tells how many pages the document has.
QString PageCountText(QDialog& dialog) {
    return Control<QLabel>(dialog, "pageCountLabel").text();
}

} // namespace

// Queued actions run in order: the first dialog is the list chooser, the second is the preview.
// The two save answers are also taken in order, so the word list goes to words.pdf and the test
// sheet to sheet.pdf.
TEST(PrintCommands, SpellingListSavesTheWordsATestAsksInEitherForm) {
    PrintRun run;
    run.host.OnDialog(ChooseList(QStringLiteral("week1")));
    QString caption;
    QStringList savedShown;
    // Reads the saved label three times: before any save, after the word list is saved, and after
    // the test sheet is saved. A hidden label counts as an empty string, so the first entry shows
    // the label hidden until something is written.
    run.host.OnDialog([&](QDialog& dialog) {
        caption = dialog.windowTitle();
        EXPECT_EQ(PageCountText(dialog), "1 page");
        const auto& saved = Control<QLabel>(dialog, "savedLabel");
        savedShown.append(saved.isVisible() ? saved.text() : QString());
        ClickButton(dialog, "saveButton");
        savedShown.append(saved.isVisible() ? saved.text() : QString());
        Control<QRadioButton>(dialog, "formRadio1").click(); // the test sheet
        ClickButton(dialog, "saveButton");
        savedShown.append(saved.isVisible() ? saved.text() : QString());
        PressCancel(dialog);
    });
    run.host.AnswerSaveFile(run.dir.Path("words.pdf"));
    run.host.AnswerSaveFile(run.dir.Path("sheet.pdf"));
    run.window->CmPrintSpellingList();

    EXPECT_TRUE(run.host.ScriptDone());
    EXPECT_EQ(caption, "Print Spelling List: week1");
    // Two save clicks must give exactly two save-file requests, each with the same caption.
    const auto asked = run.host.CallsOf(HostCall::SaveFile);
    ASSERT_EQ(asked.size(), 2u);
    for (const HostCall& call : asked)
        EXPECT_EQ(call.caption, kSaveCaption);
    // Each form has a name of its own, so the one saved second never replaces the first.
    const QDir documents(TPrintPreviewDlg::DefaultFolder());
    EXPECT_EQ(asked[0].text, documents.filePath("week1 - word list.pdf"));
    EXPECT_EQ(asked[1].text, documents.filePath("week1 - test sheet.pdf"));
    // The line under the pages says where each went.
    EXPECT_EQ(savedShown, QStringList({"", "Saved as '" + run.dir.Path("words.pdf") + "'",
                                       "Saved as '" + run.dir.Path("sheet.pdf") + "'"}));
    // The one-letter and blank lines are no words to test, and none to print.
    EXPECT_EQ(TextLines(PdfText(run.dir.Path("words.pdf"))),
              QStringList({"Spelling list: week1", "1. cat", "2. dog", "3. sun", "Page 1 of 1"}));
    EXPECT_EQ(TextLines(PdfText(run.dir.Path("sheet.pdf"))),
              QStringList({"Spelling test: week1", "Name Date", "1.", "2.", "3.", "Page 1 of 1"}));
    // No message box appears, so both writes succeeded.
    EXPECT_TRUE(run.host.CallsOf(HostCall::MessageBox).empty());
    // Choosing week1 in the chooser leaves LastList at week1.
    EXPECT_EQ(run.window->CurrentSettings().LastList, "week1");
}

// Each case sets HOME to a scratch folder, with or without a Documents folder inside it, and
// checks where the save-file dialog first points.
TEST(PrintCommands, SaveAsPdfOffersTheDocumentsFolderOrElseHome) {
    struct Case {
        const char* name;
        bool documents;
    };
    const Case cases[] = {{"with a documents folder", true}, {"without one", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrintRun run;
        // The old values are kept so they can be put back after the command runs.
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        const QString home = run.dir.Path("home");
        QDir().mkpath(home + "/.config");
        if (c.documents)
            QDir().mkpath(home + "/Documents");
        qputenv("HOME", QFile::encodeName(home));
        // The config home is moved into the scratch home, so the folder lookup depends only on
        // what this case creates.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + "/.config"));
        run.host.OnDialog(ChooseList(QStringLiteral("food")));
        run.host.OnDialog([](QDialog& dialog) {
            ClickButton(dialog, "saveButton");
            PressCancel(dialog);
        });
        // The empty answer ends the save without writing; only the folder offered is checked.
        run.host.AnswerSaveFile(QString());
        run.window->CmPrintSpellingList();
        // The environment is restored before any ASSERT, so a fatal failure cannot leave later
        // cases or tests with HOME in the scratch folder.
        qputenv("HOME", oldHome);
        qputenv("XDG_CONFIG_HOME", oldConfig);

        const auto asked = run.host.CallsOf(HostCall::SaveFile);
        ASSERT_EQ(asked.size(), 1u);
        // For food, the name is the list name plus " - word list.pdf", placed in Documents when
        // that folder exists and in home otherwise.
        EXPECT_EQ(asked[0].text, c.documents ? home + "/Documents/food - word list.pdf"
                                             : home + "/food - word list.pdf");
    }
}

TEST(PrintCommands, CancellingTheFileDialogWritesNothing) {
    PrintRun run;
    // A listing of the working folder taken before the command; an unchanged listing afterwards
    // shows no file was added there.
    const QStringList before = run.Files();
    run.host.OnDialog(ChooseList(QStringLiteral("week1")));
    run.host.OnDialog([](QDialog& dialog) {
        ClickButton(dialog, "saveButton");
        EXPECT_TRUE(dialog.isVisible()); // back in the preview
        PressCancel(dialog);
    });
    run.host.AnswerSaveFile(QString());
    run.window->CmPrintSpellingList();

    EXPECT_TRUE(run.host.ScriptDone());
    EXPECT_EQ(run.Files(), before);
    // The lists folder is checked on its own, since a PDF named after the list could land next to
    // it.
    EXPECT_TRUE(QDir(QStringLiteral("lists")).entryList({"*.pdf"}).isEmpty());
    EXPECT_TRUE(run.host.CallsOf(HostCall::MessageBox).empty());
}

// The save answer points into a folder that does not exist, so the write has to fail.
TEST(PrintCommands, AFailedWriteSaysWhichFileAndWhy) {
    PrintRun run;
    run.host.OnDialog(ChooseList(QStringLiteral("week1")));
    bool stayed = false;
    // Starts at true so the check below proves the label was really read and found hidden.
    bool savedShown = true;
    run.host.OnDialog([&stayed, &savedShown](QDialog& dialog) {
        ClickButton(dialog, "saveButton");
        stayed = dialog.isVisible();
        savedShown = Control<QLabel>(dialog, "savedLabel").isVisible();
        PressCancel(dialog);
    });
    const QString path = run.dir.Path("no such folder/week1.pdf");
    run.host.AnswerSaveFile(path);
    run.window->CmPrintSpellingList();

    const auto boxes = run.host.CallsOf(HostCall::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, kSaveCaption);
    // The message must start by naming the file, and the size check below shows more text follows
    // the newline, the reason for the failure.
    EXPECT_TRUE(boxes[0].text.startsWith("The PDF file '" + path + "' could not be written.\n"))
        << boxes[0].text.toStdString();
    EXPECT_GT(boxes[0].text.size(), ("The PDF file '" + path + "' could not be written.\n").size());
    // The failure also sounds exactly one beep.
    EXPECT_EQ(run.host.CallsOf(HostCall::Beep).size(), 1u);
    EXPECT_TRUE(stayed);
    EXPECT_FALSE(savedShown) << "a file not written is said to be saved";
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(PrintCommands, AReadOnlyFolderSaysSoAndKeepsTheFileThere) {
    // The scratch disk is made read-only with an older week1.pdf already on it; the failed save
    // must leave that file's contents untouched.
    ScratchDisk disk(256);
    REQUIRE_SCRATCH_DISK(disk);
    WriteFile(disk.Dir() + "week1.pdf", "older");
    ASSERT_TRUE(disk.MakeReadOnly());
    PrintRun run;
    run.host.OnDialog(ChooseList(QStringLiteral("week1")));
    run.host.OnDialog([](QDialog& dialog) {
        ClickButton(dialog, "saveButton");
        PressCancel(dialog);
    });
    run.host.AnswerSaveFile(disk.Dir() + "week1.pdf");
    run.window->CmPrintSpellingList();

    const auto boxes = run.host.CallsOf(HostCall::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, kSaveCaption);
    EXPECT_TRUE(boxes[0].text.startsWith("The PDF file '" + disk.Dir() +
                                         "week1.pdf' could not be "
                                         "written.\n"))
        << boxes[0].text.toStdString();
    // "older" still being there shows the file was not truncated or replaced.
    EXPECT_EQ(ReadFile(disk.Dir() + "week1.pdf"), "older");
}

// No OnPrint handler is set, so printing meets the host's no-printer case.
TEST(PrintCommands, PrintWithNoPrinterSaysSoAndSavesAPdfInstead) {
    PrintRun run;
    run.host.OnDialog(ChooseList(QStringLiteral("food")));
    run.host.OnDialog([](QDialog& dialog) {
        ClickButton(dialog, "printButton");
        PressCancel(dialog);
    });
    run.host.AnswerSaveFile(run.dir.Path("food.pdf"));
    run.window->CmPrintSpellingList();

    EXPECT_TRUE(run.host.ScriptDone());
    // Only these three kinds of call are kept, in the order they happened, so the test checks that
    // the print attempt comes first, then the message, then the offer to save a PDF.
    std::vector<HostCall::Kind> order;
    for (const HostCall& call : run.host.calls) {
        if (call.kind == HostCall::Print || call.kind == HostCall::MessageBox ||
            call.kind == HostCall::SaveFile)
            order.push_back(call.kind);
    }
    EXPECT_EQ(order, (std::vector<HostCall::Kind>{HostCall::Print, HostCall::MessageBox,
                                                  HostCall::SaveFile}));
    const auto boxes = run.host.CallsOf(HostCall::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Print");
    EXPECT_TRUE(boxes[0].text.startsWith("No printer is installed."))
        << boxes[0].text.toStdString();
    // The second text line of the saved PDF is the first word, following the title line.
    EXPECT_EQ(TextLines(PdfText(run.dir.Path("food.pdf"))).value(1), "1. pie");
}

TEST(PrintCommands, APrinterGetsThePagesTheFileGets) {
    PrintRun run;
    run.host.OnDialog(ChooseList(QStringLiteral("week1")));
    run.host.OnDialog([](QDialog& dialog) {
        ClickButton(dialog, "printButton");
        ClickButton(dialog, "saveButton");
        PressCancel(dialog);
    });
    QString document;
    // Hands the layout and the page painter to a PDF writer, so the printed output can be compared
    // with the saved file.
    run.host.OnPrint([&](const QPageLayout& layout, const PaintPages& paint) {
        // A printer that prints to a file.
        QPdfWriter printer(run.dir.Path("printed.pdf"));
        printer.setPageLayout(layout);
        // A false return from paint is reported to the host as a failed print.
        return paint(printer) ? PrintResult::Printed : PrintResult::Failed;
    });
    run.host.AnswerSaveFile(run.dir.Path("saved.pdf"));
    run.window->CmPrintSpellingList();

    EXPECT_TRUE(run.host.ScriptDone());
    const auto prints = run.host.CallsOf(HostCall::Print);
    ASSERT_EQ(prints.size(), 1u);
    EXPECT_EQ(prints[0].text, "Spelling list: week1");
    EXPECT_TRUE(run.host.CallsOf(HostCall::MessageBox).empty());
    // The printed and saved text must match exactly, so both go through the same pages.
    EXPECT_EQ(PdfText(run.dir.Path("printed.pdf")), PdfText(run.dir.Path("saved.pdf")));
    EXPECT_TRUE(PdfText(run.dir.Path("printed.pdf")).simplified().contains("3. sun"));
}

// empty.lst holds only the one-letter "a" and a blank line, so once those are dropped no words are
// left.
TEST(PrintCommands, AListWithNoWordsWarnsAndShowsNoPreview) {
    PrintRun run;
    run.host.OnDialog(ChooseList(QStringLiteral("empty")));
    run.window->CmPrintSpellingList();
    EXPECT_TRUE(run.host.ScriptDone());
    const auto boxes = run.host.CallsOf(HostCall::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Print Spelling List");
    EXPECT_TRUE(boxes[0].text.startsWith("The spelling list 'empty' has no words to print."));
    // Only the list chooser was shown; the warning replaces the preview.
    EXPECT_EQ(run.host.CallsOf(HostCall::Dialog).size(), 1u);
}

TEST(PrintCommands, EventLogTakesTheUserAsViewEventLogDoes) {
    struct Case {
        const char* name;
        QString typed;
        bool ok;
        QString lastUser;
        QString average; // empty: no preview
    };
    // Sam's log scores are 80 and 91, whose mean of 85.5 appears as 85. Alice has a single score
    // of 50. When the chooser is cancelled, LastUser stays at Sam.
    const Case cases[] = {
        {"another user", "Alice", true, "Alice", "Average score for Alice: 50"},
        {"the last user", "Sam", true, "Sam", "Average score for Sam: 85"},
        {"cancelled", "Alice", false, "Sam", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrintRun run;
        if (c.ok) {
            run.host.OnDialog(ChooseUser(c.typed));
        } else {
            run.host.OnDialog([&c](QDialog& dialog) {
                Control<QComboBox>(dialog, "userCombo").setEditText(c.typed);
                PressCancel(dialog);
            });
        }
        QString caption;
        bool choice = true;
        // A preview action and a save answer are queued only for cases that expect a preview;
        // otherwise ScriptDone would fail on unused entries.
        if (!c.average.isEmpty()) {
            run.host.OnDialog([&](QDialog& dialog) {
                caption = dialog.windowTitle();
                // The event log preview must have no radio buttons, since only the spelling list
                // offers a choice of forms.
                choice = dialog.findChild<QRadioButton*>() != nullptr;
                ClickButton(dialog, "saveButton");
                PressCancel(dialog);
            });
            run.host.AnswerSaveFile(run.dir.Path("log.pdf"));
        }
        run.window->CmPrintEventLog();

        EXPECT_TRUE(run.host.ScriptDone());
        EXPECT_EQ(run.window->CurrentSettings().LastUser, c.lastUser);
        if (c.average.isEmpty()) {
            // When the chooser is cancelled, it is the only dialog shown.
            EXPECT_EQ(run.host.CallsOf(HostCall::Dialog).size(), 1u);
            continue;
        }
        EXPECT_EQ(caption, "Print Event Log: " + c.typed);
        EXPECT_FALSE(choice);
        // The suggested file name for an event log is the user name plus " - log.pdf", in the
        // default folder.
        EXPECT_EQ(run.host.CallsOf(HostCall::SaveFile).at(0).text,
                  QDir(TPrintPreviewDlg::DefaultFolder()).filePath(c.typed + " - log.pdf"));
        const QString text = PdfText(run.dir.Path("log.pdf"));
        EXPECT_TRUE(text.contains(c.average)) << text.toStdString();
        EXPECT_TRUE(text.contains("Scores over time"));
    }
}

TEST(PrintCommands, EventLogOfAUserWithNoLogWarnsAsViewEventLogDoes) {
    PrintRun run;
    run.host.OnDialog(ChooseUser(QStringLiteral("Zed")));
    run.window->CmPrintEventLog();
    const auto boxes = run.host.CallsOf(HostCall::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Error in opening log file: logs/Zed.log");
    // A user with no log file is not kept as LastUser.
    EXPECT_EQ(run.window->CurrentSettings().LastUser, "Sam"); // Zed has no log
    EXPECT_EQ(run.host.CallsOf(HostCall::Dialog).size(), 1u);
}

// Each case changes the paper, the orientation and the left margin, then checks that the change
// applies to later printing in the same run only after OK, and that the settings file is never
// changed.
TEST(PrintCommands, PrintSetupHoldsForTheRunOnlyAndOnlyOnOk) {
    struct Case {
        const char* name;
        bool ok;
        const char* paper;
    };
    const Case cases[] = {{"OK", true, "420 x 595 pts (A5)"},
                          {"Cancel", false, "595 x 842 pts (A4)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrintRun run;
        // A copy of the settings file taken before any change, compared after the window is
        // destroyed.
        const QByteArray settingsBefore = ReadFile(QStringLiteral("wordlark.ini"));
        run.host.OnDialog([&c](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Print Setup");
            auto& size = Control<QComboBox>(dialog, "sizeCombo");
            EXPECT_EQ(size.currentText(), "A4");
            size.setCurrentIndex(size.findText("A5"));
            // Landscape is checked and then portrait, so portrait is the choice that stays.
            Control<QRadioButton>(dialog, "landscapeRadio").setChecked(true);
            Control<QRadioButton>(dialog, "portraitRadio").setChecked(true);
            Control<QSpinBox>(dialog, "leftSpin").setValue(5);
            c.ok ? PressOk(dialog) : PressCancel(dialog);
        });
        run.window->CmPrintSetup();
        // The left margin is 5 mm after OK, and 20 mm, the value before the change, after Cancel.
        EXPECT_EQ(Probe(*run.window).PageLayout().margins(QPageLayout::Millimeter).left(),
                  c.ok ? 5 : 20);

        // The spelling list prints on that paper.
        run.host.OnDialog(ChooseList(QStringLiteral("week1")));
        run.host.OnDialog([](QDialog& dialog) {
            ClickButton(dialog, "saveButton");
            PressCancel(dialog);
        });
        run.host.AnswerSaveFile(run.dir.Path("week1.pdf"));
        run.window->CmPrintSpellingList();
        // A5 in portrait comes out as 420 x 595 points; the unchanged A4 comes out as 595 x 842.
        EXPECT_TRUE(PdfInfo(run.dir.Path("week1.pdf"), "Page size").startsWith(c.paper))
            << PdfInfo(run.dir.Path("week1.pdf"), "Page size").toStdString();

        // A second Print Setup opens on the choice in force.
        run.host.OnDialog([&c](QDialog& dialog) {
            EXPECT_EQ(Control<QComboBox>(dialog, "sizeCombo").currentText(), c.ok ? "A5" : "A4");
            EXPECT_EQ(Control<QSpinBox>(dialog, "leftSpin").value(), c.ok ? 5 : 20);
            PressCancel(dialog);
        });
        run.window->CmPrintSetup();
        EXPECT_TRUE(run.host.ScriptDone());
        // Destroying the window saves the settings; an unchanged file shows the page setup was
        // never stored.
        run.window.reset(); // writes the settings
        EXPECT_EQ(ReadFile(QStringLiteral("wordlark.ini")), settingsBefore);
    }
}

TEST(PrintCommands, ALongLogPreviewsItsFirstPagesAndSavesThemAll) {
    PrintRun run;
    QByteArray log;
    // Builds 4000 log lines with scores i % 101. That is 39 full runs of 0..100 plus 0..60, adding
    // up to 198780 over 4000 lines, an average of 49.695. The page shows this as 49.
    for (int i = 0; i < 4000; ++i)
        log += "Sam week" + QByteArray::number(i % 3) + " " + QByteArray::number(i % 101) +
               " 3/7/1995  9:05a.m.\r\n";
    WriteFile(QStringLiteral("logs/Sam.log"), log);
    run.host.OnDialog(ChooseUser(QStringLiteral("Sam")));
    int pages = 0;
    int shown = 0;
    QString said;
    run.host.OnDialog([&](QDialog& dialog) {
        // Pages is the full page count, while the labels named pageN are the pages actually placed
        // in the preview.
        pages = static_cast<TPrintPreviewDlg&>(dialog).Pages();
        shown = static_cast<int>(
            dialog.findChildren<QLabel*>(QRegularExpression(QStringLiteral("^page\\d+$"))).size());
        said = PageCountText(dialog);
        ClickButton(dialog, "saveButton");
        PressCancel(dialog);
    });
    run.host.AnswerSaveFile(run.dir.Path("Sam.pdf"));
    run.window->CmPrintEventLog();

    EXPECT_TRUE(run.host.ScriptDone());
    // The log must run past 40 pages, so the preview limit is reached.
    EXPECT_GT(pages, 40);
    EXPECT_EQ(shown, 40);
    EXPECT_EQ(said,
              QStringLiteral("%1 pages; the first 40 are shown, and all are printed and saved")
                  .arg(pages));
    // The saved PDF holds every page, not just the 40 shown.
    EXPECT_EQ(PdfPages(run.dir.Path("Sam.pdf")), pages);
    // The average appears exactly once in the whole document.
    EXPECT_EQ(PdfText(run.dir.Path("Sam.pdf")).count("Average score for Sam: 49"), 1);
}
