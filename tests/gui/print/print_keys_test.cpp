// The print dialogs at the keyboard: real keys through the real modal loops.
#include "gui/app/realhost.h"
#include "gui/print/tprintpreviewdlg.h"
#include "print/spellinglistdocument.h"
#include "support/keyrun.h"
#include "support/numberedpages.h"
#include "support/pdftext.h"
#include "support/spellwindowprobe.h"
#include "support/temphome.h"
#include "support/waitfor.h"

#include <QApplication>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QProgressDialog>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

using namespace wl;
using namespace wl::test;

namespace {

// The window titles that the key steps below are tied to.
const QString kSetup = QStringLiteral("Print Setup");
const QString kListSetup = QStringLiteral("Wordlark Setup");
const QString kUser = QStringLiteral("Input User Name");
const QString kListPreview = QStringLiteral("Print Spelling List: week1");
const QString kLogPreview = QStringLiteral("Print Event Log: Sam");
const QString kSave = QStringLiteral("Save as PDF");
const QString kSaving = QStringLiteral("Saving PDF");

// Throws rather than using a gtest check, so a failed check inside a key step stops that step at
// once instead of pressing further keys in the wrong window.
void Expect(bool ok, const QString& what) {
    if (!ok)
        throw std::runtime_error(what.toStdString());
}

} // namespace

TEST(PrintKeys, PrintSetupTakesItsChoiceByKeysAndEnterKeepsIt) {
    KeyRun run;
    QStringList order;
    run.keys.In(kSetup, [&order] {
        // TabRound(8) gives nine names: the start and each of eight Tabs. The ninth equals the
        // first, which shows a full round and leaves focus on Paper size for the keys that follow.
        order = TabRound(8);
        KeyDriver::Key(Qt::Key_Down);  // A4 to Letter
        KeyDriver::Key(Qt::Key_Tab);   // Portrait
        KeyDriver::Key(Qt::Key_Right); // Landscape
        KeyDriver::Key(Qt::Key_Tab);   // the top margin
        // Ctrl+A selects the margin's text, so typing 12 replaces it instead of adding to it.
        KeyDriver::Key(Qt::Key_A, Qt::ControlModifier);
        KeyDriver::Type(QStringLiteral("12"));
        KeyDriver::Key(Qt::Key_Tab); // the bottom margin
        // Up raises the bottom margin by one step. The expected margins (left 20, top 12, right
        // 20, bottom 21) show it goes from 20 to 21.
        KeyDriver::Key(Qt::Key_Up);
        KeyDriver::Key(Qt::Key_Return);
    });
    run.Run(&TSpellWindow::CmPrintSetup);

    ExpectDriven(run);
    EXPECT_EQ(order, QStringList({"Paper size", "Portrait", "Top margin", "Bottom margin",
                                  "Left margin", "Right margin", "OK", "Cancel", "Paper size"}));
    const QPageLayout& layout = Probe(*run.window).PageLayout();
    EXPECT_EQ(layout.pageSize().id(), QPageSize::Letter);
    EXPECT_EQ(layout.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(layout.margins(QPageLayout::Millimeter), QMarginsF(20, 12, 20, 21));
}

TEST(PrintKeys, PrintSetupEscKeepsTheLayout) {
    KeyRun run;
    // The size and orientation are changed before Esc, so the checks show that Esc drops them and
    // the layout stays A4 portrait.
    run.keys.Press(kSetup, {Qt::Key_Down, Qt::Key_Tab, Qt::Key_Right, Qt::Key_Escape});
    run.Run(&TSpellWindow::CmPrintSetup);
    ExpectDriven(run);
    EXPECT_EQ(Probe(*run.window).PageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(Probe(*run.window).PageLayout().orientation(), QPageLayout::Portrait);
}

TEST(PrintKeys, SpellingListPreviewTabsAroundAndAltDSavesThroughTheFileDialog) {
    KeyRun run;
    // The home folder is a fresh one under the run's folder, and the saved sheet is expected to
    // land in it.
    const TempHome home(run.dir.Path(QStringLiteral("home")));
    run.keys.Press(kListSetup, {Qt::Key_Return}); // week1, the last list
    QStringList order;
    run.keys.In(kListPreview, [&order] {
        // TabRound(5) gives six names, ending where it began, on the Word list.
        order = TabRound(5);
        KeyDriver::Key(Qt::Key_T, Qt::AltModifier); // the test sheet
        KeyDriver::Key(Qt::Key_D, Qt::AltModifier);
    });
    QString offered;
    // The file name box must have focus when the dialog opens. Its offered text is recorded before
    // Ctrl+A and typing replace it with "sheet".
    run.keys.In(kSave, [&offered] {
        auto* edit = qobject_cast<QLineEdit*>(KeyDriver::Focus());
        Expect(edit != nullptr, "the file name box has no focus: " + KeyDriver::FocusName());
        offered = edit->text();
        KeyDriver::Key(Qt::Key_A, Qt::ControlModifier);
        KeyDriver::Type(QStringLiteral("sheet"));
        KeyDriver::Key(Qt::Key_Return);
    });
    bool sheetChosen = false;
    QString saved;
    // This second step for the same title runs when the preview is active again after the save. It
    // checks that the sheet choice survived and that the preview reports the saved path.
    run.keys.In(kListPreview, [&sheetChosen, &saved] {
        auto* sheet = QApplication::activeModalWidget()->findChild<QRadioButton*>(
            QStringLiteral("formRadio1"));
        sheetChosen = sheet != nullptr && sheet->isChecked();
        auto* line =
            QApplication::activeModalWidget()->findChild<QLabel*>(QStringLiteral("savedLabel"));
        // "(none)" stands for a label that is missing or hidden, so either case fails the compare
        // with a readable value.
        saved = line != nullptr && line->isVisible() ? line->text() : QStringLiteral("(none)");
        KeyDriver::Key(Qt::Key_Escape);
    });
    run.Run(&TSpellWindow::CmPrintSpellingList);

    ExpectDriven(run);
    EXPECT_EQ(order,
              QStringList({"Word list", "Pages", "Print…", "Save as PDF…", "Close", "Word list"}));
    EXPECT_EQ(offered, "week1 - test sheet.pdf");
    EXPECT_TRUE(sheetChosen);
    EXPECT_EQ(saved, "Saved as '" + home.path + "/sheet.pdf'");
    // The file dialog adds the suffix offered.
    const QStringList lines = TextLines(PdfText(home.path + QStringLiteral("/sheet.pdf")));
    // The test sheet is a single page with two numbered lines, and its footer reads "Page 1 of 1".
    EXPECT_EQ(lines, QStringList({"Spelling test: week1", "Name Date", "1.", "2.", "Page 1 of 1"}));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(PrintKeys, EventLogPreviewClosesWithEscOrEnter) {
    // Esc and Return must each close the preview without saving anything into the home folder.
    for (const int key : {Qt::Key_Escape, Qt::Key_Return}) {
        SCOPED_TRACE(key);
        KeyRun run;
        const TempHome home(run.dir.Path(QStringLiteral("home")));
        // Return in the user name box takes Sam.
        run.keys.Press(kUser, {Qt::Key_Return}); // Sam, the last user
        QString focus;
        run.keys.In(kLogPreview, [&focus, key] {
            focus = KeyDriver::FocusName();
            KeyDriver::Key(key);
        });
        run.Run(&TSpellWindow::CmPrintEventLog);
        ExpectDriven(run);
        EXPECT_EQ(focus, "Pages"); // no choice of forms for a log
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(QDir(home.path).entryList(QDir::Files).isEmpty());
    }
}

TEST(PrintKeys, AltPWithNoPrinterSaysSoThenOffersThePdf) {
    // The test needs a machine with no printer, so that Alt+P gives the no-printer message.
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    KeyRun run;
    const TempHome home(run.dir.Path(QStringLiteral("home")));
    run.keys.Press(kUser, {Qt::Key_Return});
    run.keys.In(kLogPreview, [] { KeyDriver::Key(Qt::Key_P, Qt::AltModifier); });
    // Return dismisses the "Print" message; the Save dialog then opens with the log's default
    // name.
    run.keys.Press(QStringLiteral("Print"), {Qt::Key_Return});
    QString offered;
    run.keys.In(kSave, [&offered] {
        auto* edit = qobject_cast<QLineEdit*>(KeyDriver::Focus());
        offered = edit != nullptr ? edit->text() : QStringLiteral("(no file name box)");
        // Esc in the file dialog saves nothing; the next step then closes the preview with Esc.
        KeyDriver::Key(Qt::Key_Escape);
    });
    run.keys.Press(kLogPreview, {Qt::Key_Escape});
    run.Run(&TSpellWindow::CmPrintEventLog);

    ExpectDriven(run);
    EXPECT_EQ(offered, "Sam - log.pdf");
    EXPECT_TRUE(QDir(home.path).entryList(QDir::Files).isEmpty());
}

TEST(PrintKeys, ArrowsAndPageKeysScrollThePagesOfALongList) {
    QByteArray sixty;
    for (int i = 1; i <= 60; ++i)
        sixty += "word" + QByteArray::number(i) + "\r\n";
    // Sixty words, so the word list runs over more than one page and the page view can scroll.
    KeyRun run({{QStringLiteral("lists/week1.lst"), sixty}});
    run.keys.Press(kListSetup, {Qt::Key_Return});
    std::vector<int> at;
    QString pages;
    run.keys.In(kListPreview, [&] {
        auto* view =
            QApplication::activeModalWidget()->findChild<QScrollArea*>(QStringLiteral("pageView"));
        Expect(view != nullptr, "no page view");
        pages = QApplication::activeModalWidget()
                    ->findChild<QLabel*>(QStringLiteral("pageCountLabel"))
                    ->text();
        const QScrollBar* bar = view->verticalScrollBar();
        // The preview opens with focus on the form, so one Tab brings it to the page view, which
        // then takes the scroll keys.
        KeyDriver::Key(Qt::Key_Tab); // from the form to the pages
        Expect(KeyDriver::FocusName() == "Pages", "focus on " + KeyDriver::FocusName());
        at.push_back(bar->value());
        // The keys are Down, then Page Down twice, then Up, then Page Up twice. The second half
        // undoes the first step for step, so the last value must be back at the top, 0.
        for (const int key : {Qt::Key_Down, Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_Up,
                              Qt::Key_PageUp, Qt::Key_PageUp}) {
            KeyDriver::Key(key);
            at.push_back(bar->value());
        }
        KeyDriver::Key(Qt::Key_Escape);
    });
    run.Run(&TSpellWindow::CmPrintSpellingList);

    ExpectDriven(run);
    QStringList words;
    for (int i = 1; i <= 60; ++i)
        words.append(QStringLiteral("word%1").arg(i));
    const SpellingListDocument list(QStringLiteral("week1"), words,
                                    SpellingListDocument::Sheet::WordList);
    // The label must match the page count of a list document built from the same 60 words with the
    // default layout.
    EXPECT_EQ(pages, QStringLiteral("%1 pages").arg(PageCount(list, DefaultPageLayout())));
    ASSERT_EQ(at.size(), 7u);
    EXPECT_EQ(at[0], 0);
    EXPECT_GT(at[1], at[0]); // Down
    EXPECT_GT(at[2], at[1]); // Page Down
    EXPECT_GT(at[3], at[2]);
    EXPECT_LT(at[4], at[3]); // Up
    EXPECT_LT(at[5], at[4]); // Page Up
    EXPECT_EQ(at[6], 0);
}

// The progress of a long PDF in its real window, through the real modal loops: Esc, or
// Enter on Cancel, stops the writing and leaves the old file as it was. The drawing of a
// page late in the document waits until the keys have been pressed, so the window is
// always there to take them, however fast the pages are drawn.
TEST(PrintKeys, ALongPdfShowsProgressAndEscOrEnterOnCancelLeavesTheOldFile) {
    struct Case {
        const char* name;
        int key; // 0: no key, the writing runs to its end
    };
    const Case cases[] = {
        {"Esc", Qt::Key_Escape}, {"Enter on Cancel", Qt::Key_Return}, {"no key", 0}};
    // 80 pages is above the progress threshold. The gate at page 60 holds the writing until the
    // key step has run, so the progress window is still there when the key comes.
    constexpr int kPages = 80;
    constexpr int kGatePage = 60;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        const TempHome home(dir.Path(QStringLiteral("home")));
        const QString path = home.path + QStringLiteral("/Sam.pdf");
        const QByteArray older = "%PDF-1.4 an older file of Sam's scores\n";
        WriteFile(path, older);
        RealHost host;
        bool keysPressed = false;
        std::vector<TPrintPreviewDlg::Form> forms;
        forms.push_back({QStringLiteral("&Pages"),
                         std::make_unique<NumberedPages>(kPages, [&keysPressed](int page) {
                             if (page == kGatePage)
                                 WaitFor([&keysPressed] { return keysPressed; }, 15000);
                         })});
        TPrintPreviewDlg preview(nullptr, host, kLogPreview, QStringLiteral("Sam"),
                                 DefaultPageLayout(), std::move(forms));
        KeyDriver keys;
        // Alt+D opens the Save as PDF dialog from the preview.
        keys.In(kLogPreview, [] { KeyDriver::Key(Qt::Key_D, Qt::AltModifier); });
        // Saved by the button, as the name is there: Enter in the name box would ask about
        // replacing it from inside the key press, where no step can answer.
        keys.In(kSave, [] {
            KeyDriver::Key(Qt::Key_A, Qt::ControlModifier);
            KeyDriver::Type(QStringLiteral("Sam"));
            KeyDriver::Key(Qt::Key_S, Qt::AltModifier);
        });
        // The file dialog asks before it lets an old file be replaced.
        QString replace;
        // The replace question has the same title as the file dialog, so it is matched by a second
        // step for that title.
        keys.In(kSave, [&replace] {
            replace = QApplication::activeModalWidget()
                          ->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))
                          ->text();
            // Y answers yes, so the old Sam.pdf may be replaced and the writing starts.
            KeyDriver::Key(Qt::Key_Y);
        });
        QString label;
        QString focus;
        int value = -1;
        int maximum = -1;
        // Samples the progress window before any key is pressed. The value cannot be past page 60,
        // because the gate holds the writing there until keysPressed is set.
        keys.In(kSaving, [&] {
            auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            Expect(progress != nullptr, "the progress window is no progress dialog");
            label = progress->labelText();
            value = progress->value();
            maximum = progress->maximum();
            focus = KeyDriver::FocusName();
            Expect(progress->isVisible() && preview.isVisible(), "a window is hidden");
            if (c.key != 0)
                KeyDriver::Key(c.key);
            // Set in every case, the no-key case included, so the gated page goes on drawing.
            keysPressed = true;
        });
        // Once the save is done or cancelled, Esc closes the preview and ends the modal loop.
        keys.Press(kLogPreview, {Qt::Key_Escape});
        keys.Start();
        host.Execute(preview);

        EXPECT_TRUE(keys.Done()) << keys.Failures().join(u'\n').toStdString();
        EXPECT_TRUE(keys.Failures().isEmpty()) << keys.Failures().join(u'\n').toStdString();
        EXPECT_EQ(replace, "Sam.pdf already exists.\nDo you want to replace it?");
        EXPECT_EQ(label, "Saving 80 pages as 'Sam.pdf'…");
        EXPECT_EQ(maximum, kPages);
        EXPECT_GE(value, 0);
        EXPECT_LE(value, kGatePage);
        // Cancel has focus in the progress window, which is why Enter cancels the same way Esc
        // does.
        EXPECT_EQ(focus, "Cancel");
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        // Only Sam.pdf is in the home folder, hidden files included: no temporary file is left
        // whether the save was cancelled or finished.
        EXPECT_EQ(QDir(home.path).entryList(QDir::Files | QDir::Hidden), QStringList{"Sam.pdf"});
        if (c.key != 0) {
            EXPECT_TRUE(ReadFile(path) == older);
        } else {
            EXPECT_EQ(PdfPages(path), kPages);
        }
    }
}

// Printing lives in a module of its own, loaded when asked for: the real host finds it and
// asks it, and on a machine with no printer it says so.
TEST(PrinterModule, TheRealHostPrintsThroughIt) {
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "a printer is installed here; nothing would be left to check";
    // The module is named by a build-time definition. It must load and export WordlarkPrint for
    // the host to find it.
    QLibrary module(QStringLiteral(WORDLARK_QTPRINTSUPPORT_MODULE));
    ASSERT_TRUE(module.load()) << module.errorString().toStdString();
    ASSERT_NE(module.resolve("WordlarkPrint"), nullptr);
    RealHost host;
    bool painted = false;
    // With no printer, Print must report NoPrinter without ever calling the paint callback, so
    // painted stays false.
    const PrintResult result =
        host.Print(nullptr, QStringLiteral("week1"), QPageLayout(),
                   [&painted](QPagedPaintDevice&) { return painted = true; });
    EXPECT_EQ(result, PrintResult::NoPrinter);
    EXPECT_FALSE(painted);
}
