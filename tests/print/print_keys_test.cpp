// The print dialogs at the keyboard: real keys through the real modal loops.
#include "keyrun.h"
#include "pdftext.h"
#include "realhost.h"
#include "spellinglistdocument.h"

#include <QApplication>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

using namespace wl;
using namespace wl::test;

namespace {

// Titles of the windows the key scripts below are given for.
const QString kSetup = QStringLiteral("Print Setup");
const QString kListSetup = QStringLiteral("Wordlark Setup");
const QString kUser = QStringLiteral("Input User Name");
const QString kListPreview = QStringLiteral("Print Spelling List: week1");
const QString kLogPreview = QStringLiteral("Print Event Log: Sam");
const QString kSave = QStringLiteral("Save as PDF");

// Throws rather than using a gtest assertion, so a failed step ends the key script at once.
void Expect(bool ok, const QString& what) {
    if (!ok)
        throw std::runtime_error(what.toStdString());
}

// The names the focus takes over `tabs` presses of Tab, the first where it starts.
QStringList TabRound(int tabs) {
    // The list ends with tabs + 1 names, so a round that wraps repeats the first name at the end.
    QStringList names{KeyDriver::FocusName()};
    for (int i = 0; i < tabs; ++i) {
        KeyDriver::Key(Qt::Key_Tab);
        names.append(KeyDriver::FocusName());
    }
    return names;
}

// Done tells that every queued script ran; the failures are joined into the message of both
// checks.
void ExpectDriven(const KeyRun& run) {
    EXPECT_TRUE(run.keys.Done()) << run.keys.Failures().join(u'\n').toStdString();
    EXPECT_TRUE(run.keys.Failures().isEmpty()) << run.keys.Failures().join(u'\n').toStdString();
}

// A home of its own for the file dialog: the one a test may write to.
struct TempHome {
    // Read before the constructor body changes them, so the destructor can put them back.
    QByteArray oldHome = qgetenv("HOME");
    QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    QString path;
    // Points HOME and XDG_CONFIG_HOME into the test directory, so the file dialog starts there and
    // whatever it saves lands there.
    explicit TempHome(const QString& where) : path(where) {
        QDir().mkpath(path + QStringLiteral("/.config"));
        qputenv("HOME", QFile::encodeName(path));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(path + QStringLiteral("/.config")));
    }
    ~TempHome() {
        qputenv("HOME", oldHome);
        qputenv("XDG_CONFIG_HOME", oldConfig);
    }
    // Not copyable, so only one object restores the old values.
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;
};

} // namespace

// Return accepts, so the window's PageLayout takes every change. QMarginsF is left, top, right,
// bottom, so only the top (typed 12) and the bottom (one step up, to 21) differ from 20.
TEST(PrintKeys, PrintSetupTakesItsChoiceByKeysAndEnterKeepsIt) {
    KeyRun run;
    QStringList order;
    run.keys.In(kSetup, [&order] {
        order = TabRound(8);
        KeyDriver::Key(Qt::Key_Down);  // A4 to Letter
        KeyDriver::Key(Qt::Key_Tab);   // Portrait
        KeyDriver::Key(Qt::Key_Right); // Landscape
        KeyDriver::Key(Qt::Key_Tab);   // the top margin
        KeyDriver::Key(Qt::Key_A, Qt::ControlModifier);
        KeyDriver::Type(QStringLiteral("12"));
        KeyDriver::Key(Qt::Key_Tab); // the bottom margin
        KeyDriver::Key(Qt::Key_Up);
        KeyDriver::Key(Qt::Key_Return);
    });
    run.Run(&TSpellWindow::CmPrintSetup);

    ExpectDriven(run);
    EXPECT_EQ(order, QStringList({"Paper size", "Portrait", "Top margin", "Bottom margin",
                                  "Left margin", "Right margin", "OK", "Cancel", "Paper size"}));
    const QPageLayout& layout = run.window->PageLayout;
    EXPECT_EQ(layout.pageSize().id(), QPageSize::Letter);
    EXPECT_EQ(layout.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(layout.margins(QPageLayout::Millimeter), QMarginsF(20, 12, 20, 21));
}

// The same kinds of change as above, then Esc: PageLayout keeps A4 and Portrait.
TEST(PrintKeys, PrintSetupEscKeepsTheLayout) {
    KeyRun run;
    run.keys.Press(kSetup, {Qt::Key_Down, Qt::Key_Tab, Qt::Key_Right, Qt::Key_Escape});
    run.Run(&TSpellWindow::CmPrintSetup);
    ExpectDriven(run);
    EXPECT_EQ(run.window->PageLayout.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(run.window->PageLayout.orientation(), QPageLayout::Portrait);
}

// Return in the list setup takes week1, then five Tabs wrap back to the word list. Alt+T chooses
// the test sheet and Alt+D opens the save dialog. The second kListPreview script is for the
// preview as it shows again once the save dialog closes.
TEST(PrintKeys, SpellingListPreviewTabsAroundAndAltDSavesThroughTheFileDialog) {
    KeyRun run;
    const TempHome home(run.dir.Path(QStringLiteral("home")));
    run.keys.Press(kListSetup, {Qt::Key_Return}); // week1, the last list
    QStringList order;
    run.keys.In(kListPreview, [&order] {
        order = TabRound(5);
        KeyDriver::Key(Qt::Key_T, Qt::AltModifier); // the test sheet
        KeyDriver::Key(Qt::Key_D, Qt::AltModifier);
    });
    QString offered;
    // The save dialog opens with the focus in its file name box, where Ctrl+A and "sheet" replace
    // the offered name.
    run.keys.In(kSave, [&offered] {
        auto* edit = qobject_cast<QLineEdit*>(KeyDriver::Focus());
        Expect(edit != nullptr, "the file name box has no focus: " + KeyDriver::FocusName());
        offered = edit->text();
        KeyDriver::Key(Qt::Key_A, Qt::ControlModifier);
        KeyDriver::Type(QStringLiteral("sheet"));
        KeyDriver::Key(Qt::Key_Return);
    });
    bool sheetChosen = false;
    run.keys.In(kListPreview, [&sheetChosen] {
        // The test sheet chosen by Alt+T is still chosen after saving.
        auto* sheet = QApplication::activeModalWidget()->findChild<QRadioButton*>(
            QStringLiteral("formRadio1"));
        sheetChosen = sheet != nullptr && sheet->isChecked();
        KeyDriver::Key(Qt::Key_Escape);
    });
    run.Run(&TSpellWindow::CmPrintSpellingList);

    ExpectDriven(run);
    EXPECT_EQ(order,
              QStringList({"Word list", "Pages", "Print…", "Save as PDF…", "Close", "Word list"}));
    EXPECT_EQ(offered, "week1.pdf");
    EXPECT_TRUE(sheetChosen);
    // The file dialog adds the suffix offered.
    const QStringList lines = TextLines(PdfText(home.path + QStringLiteral("/sheet.pdf")));
    // The saved PDF is the test sheet, not the word list: a heading, a name and date line,
    // numbered lines and the page footer.
    EXPECT_EQ(lines, QStringList({"Spelling test: week1", "Name Date", "1.", "2.", "Page 1 of 1"}));
    // No modal window is left once Esc closes the preview.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Both keys close the log preview, and neither writes a file into the temporary home.
TEST(PrintKeys, EventLogPreviewClosesWithEscOrEnter) {
    for (const int key : {Qt::Key_Escape, Qt::Key_Return}) {
        SCOPED_TRACE(key);
        KeyRun run;
        const TempHome home(run.dir.Path(QStringLiteral("home")));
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

// With no printer, Alt+P shows a message box titled Print, which Return dismisses. The save dialog
// then offers the user's name with .pdf, and Esc there writes nothing and returns to the preview
// for its own Esc.
TEST(PrintKeys, AltPWithNoPrinterSaysSoThenOffersThePdf) {
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    KeyRun run;
    const TempHome home(run.dir.Path(QStringLiteral("home")));
    run.keys.Press(kUser, {Qt::Key_Return});
    run.keys.In(kLogPreview, [] { KeyDriver::Key(Qt::Key_P, Qt::AltModifier); });
    run.keys.Press(QStringLiteral("Print"), {Qt::Key_Return});
    QString offered;
    run.keys.In(kSave, [&offered] {
        auto* edit = qobject_cast<QLineEdit*>(KeyDriver::Focus());
        offered = edit != nullptr ? edit->text() : QStringLiteral("(no file name box)");
        KeyDriver::Key(Qt::Key_Escape);
    });
    run.keys.Press(kLogPreview, {Qt::Key_Escape});
    run.Run(&TSpellWindow::CmPrintEventLog);

    ExpectDriven(run);
    EXPECT_EQ(offered, "Sam.pdf");
    EXPECT_TRUE(QDir(home.path).entryList(QDir::Files).isEmpty());
}

TEST(PrintKeys, ArrowsAndPageKeysScrollThePagesOfALongList) {
    // Sixty CR LF ended words make the list span several pages, so the page view can scroll.
    QByteArray sixty;
    for (int i = 1; i <= 60; ++i)
        sixty += "word" + QByteArray::number(i) + "\r\n";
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
        KeyDriver::Key(Qt::Key_Tab); // from the form to the pages
        Expect(KeyDriver::FocusName() == "Pages", "focus on " + KeyDriver::FocusName());
        // The first value is read before any key, at the top.
        at.push_back(bar->value());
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
    // The page count label matches the count the same document gives under the default layout.
    EXPECT_EQ(pages, QStringLiteral("%1 pages").arg(PageCount(list, DefaultPageLayout())));
    ASSERT_EQ(at.size(), 7u);
    EXPECT_EQ(at[0], 0);
    EXPECT_GT(at[1], at[0]); // Down
    EXPECT_GT(at[2], at[1]); // Page Down
    EXPECT_GT(at[3], at[2]);
    EXPECT_LT(at[4], at[3]); // Up
    EXPECT_LT(at[5], at[4]); // Page Up
    // Two Page Ups from the furthest point bring the view back to the top.
    EXPECT_EQ(at[6], 0);
}

// Printing lives in a module of its own, loaded when asked for: the real host finds it and
// asks it, and on a machine with no printer it says so.
TEST(PrinterModule, TheRealHostPrintsThroughIt) {
    // With a printer installed the Print call would reach it, so the test runs only where there is
    // none.
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "a printer is installed here; nothing would be left to check";
    // WORDLARK_PRINTER_MODULE is a macro from the build giving the module to load; load and
    // resolve show the module and its WordlarkPrint entry exist.
    QLibrary module(QStringLiteral(WORDLARK_PRINTER_MODULE));
    ASSERT_TRUE(module.load()) << module.errorString().toStdString();
    ASSERT_NE(module.resolve("WordlarkPrint"), nullptr);
    RealHost host;
    bool painted = false;
    // The callback records whether painting was asked for; with no printer the result is NoPrinter
    // and the callback is not called.
    const PrintResult result =
        host.Print(nullptr, QStringLiteral("week1"), QPageLayout(),
                   [&painted](QPagedPaintDevice&) { return painted = true; });
    EXPECT_EQ(result, PrintResult::NoPrinter);
    EXPECT_FALSE(painted);
}
