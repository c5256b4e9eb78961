// View Event Log's Words through the scripted host: the report, its warnings and printing.
#include "core/eventlog/logfile.h"
#include "core/eventlog/wordrecord.h"
#include "gui/app/spellwindow.h"
#include "support/pdftext.h"
#include "support/scriptedhost.h"
#include "support/windowrun.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace wl;
using namespace wl::test;

namespace {

const QDate kToday(2026, 3, 5);

// Line builds one record line dated daysAgo days before kToday at 10:00, as a test round of WEEK1;
// with daysAgo 3 the line falls three days before the host's day, which is what turns a miss into
// "due" in the report.
WordRecordLine Line(const char* name, int daysAgo, const char* word, bool right,
                    QStringList tries) {
    return {QDateTime(kToday.addDays(-daysAgo), QTime(10, 0)),
            QString::fromUtf8(name),
            RoundKind::Test,
            QStringLiteral("WEEK1"),
            QString::fromUtf8(word),
            right,
            std::move(tries)};
}

// The first dialog of View Event Log asks for the user, so this action types the name straight
// into the combo's edit text and presses OK, which works whether or not the name is one of the
// combo's items.
ScriptedHost::DialogAction ChooseUser(const QString& name) {
    return [name](QDialog& dialog) {
        Control<QComboBox>(dialog, "userCombo").setEditText(name);
        PressOk(dialog);
    };
}

// Each row becomes its cells joined by '|', with every cell expected to hold an item; an empty
// last cell leaves a trailing '|', as in "cat|Never missed|1|1|".
QStringList TableRows(QTableWidget& table) {
    QStringList rows;
    for (int r = 0; r < table.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table.columnCount(); ++c)
            cells.append(table.item(r, c)->text());
        rows.append(cells.join(u'|'));
    }
    return rows;
}

// Formats with the default locale's short format, so the expected "back on" text matches whatever
// locale the run uses.
QString ShortDate(QDate date) {
    return QLocale().toString(date, QLocale::ShortFormat);
}

// Alexandra and Alexandria share a log and a word record; the clock says kToday.
struct WordReportRun {
    // The working directory the run writes its settings, logs and word record into.
    TempWorkDir dir;
    // Host that answers the window's dialogs and message boxes from queued actions and records
    // each call.
    ScriptedHost host;
    std::unique_ptr<TSpellWindow> window;
    // Alexandra's word record path, which also holds Alexandria's lines in these tests.
    QString recordPath;

    // Writes quiet settings for Alexandra on week1 with empty logs and lists folders, then gives
    // each child one log line three days before kToday so View Event Log finds a log for either
    // name.
    WordReportRun() {
        WriteWorkDir(QuietSettings(QStringLiteral("Alexandra"), QStringLiteral("week1")), {},
                     {QStringLiteral("logs"), QStringLiteral("lists")});
        const QString logs = QStringLiteral("logs/");
        for (const char* name : {"Alexandra", "Alexandria"}) {
            const QString user = QString::fromUtf8(name);
            EXPECT_EQ(AppendLogLine(LogFilePath(logs, user),
                                    LogLine(user, QStringLiteral("week1"), 50,
                                            QDateTime(kToday.addDays(-3), QTime(10, 5)))),
                      AppendResult::Written);
        }
        recordPath = WordRecordPath(logs, QStringLiteral("Alexandra"));
        // The host clock is set before the window starts, so every day the window works out comes
        // from kToday and not from the real clock.
        host.now = QDateTime(kToday, QTime(16, 0));
        window = StartWindow(host);
        // Starting the window makes host calls of its own; clearing them lets each test count only
        // what its command did.
        host.calls.clear();
    }

    // One append of five lines: Alexandra misses "said" and "were" and gets "cat" right three days
    // ago, then gets "were" right two days ago; Alexandria's "because" sits among them and must
    // never show in Alexandra's report.
    void WriteRecord() {
        ASSERT_EQ(AppendWordRecord(recordPath,
                                   {Line("Alexandra", 3, "said", false, {"sed", "sayd", "said"}),
                                    Line("Alexandria", 3, "because", false, {"becos"}),
                                    Line("Alexandra", 3, "were", false, {"wer", "were"}),
                                    Line("Alexandra", 3, "cat", true, {"cat"}),
                                    Line("Alexandra", 2, "were", true, {"were"})}),
                  AppendResult::Written);
    }

    // View Event Log for `user`, with Words pressed in its dialog; `report` acts on the
    // report when one opens.
    void ViewWords(const QString& user, bool reportOpens,
                   const ScriptedHost::DialogAction& report = {}) {
        // The chooser and the log dialog are always queued; the report is the third dialog, so its
        // action is queued only when one is expected, and ScriptDone then tells whether every
        // queued action was used.
        host.OnDialog(ChooseUser(user));
        host.OnDialog([](QDialog& log) {
            Control<QPushButton>(log, "wordsButton").click();
            PressOk(log);
        });
        if (reportOpens)
            host.OnDialog(report);
        EXPECT_TRUE(window->Command(Command::ViewEventLog));
        EXPECT_TRUE(host.ScriptDone());
    }
};

// Each test builds its own WordReportRun, so every test starts from a fresh directory, host and
// window.
struct WordReportTest : testing::Test, WordReportRun {};

} // namespace

TEST_F(WordReportTest, WordsShowsTheChildsOwnWordsOnTheHostsDayDueFirst) {
    WriteRecord();
    QStringList rows;
    QString title;
    QString summary;
    QStringList headings;
    ViewWords(QStringLiteral("Alexandra"), true, [&](QDialog& report) {
        title = report.windowTitle();
        auto& table = Control<QTableWidget>(report, "wordTable");
        rows = TableRows(table);
        for (int c = 0; c < table.columnCount(); ++c)
            headings.append(table.horizontalHeaderItem(c)->text());
        summary = Control<QLabel>(report, "summaryLabel").text();
        // With every line of the record read, the report has no skipped-lines label at all.
        EXPECT_EQ(report.findChild<QLabel*>(QStringLiteral("skippedLabel")), nullptr);
        report.reject();
    });
    EXPECT_EQ(title, "Word Report: Alexandra");
    EXPECT_EQ(headings,
              QStringList({"Word", "State", "Asked", "Right first time", "Last misspellings"}));
    // said: missed three days ago, so due since two days ago. were: right on its day two days
    // ago, so back three days after that.
    EXPECT_EQ(rows,
              QStringList({"said|Tricky: due|1|0|sayd, sed",
                           "were|Tricky: back on " + ShortDate(kToday.addDays(1)) + "|2|1|wer",
                           "cat|Never missed|1|1|"}));
    // Three of Alexandra's words were asked; "said" is due, "were" is waiting, and none counts as
    // learnt yet.
    EXPECT_EQ(summary, "Words asked: 3. Tricky and due: 1. Tricky and waiting: 1. Learnt: 0.");
    const auto dialogs = host.CallsOf(HostCall::Dialog);
    // The three dialogs are the user chooser, the log and the report, in that order.
    ASSERT_EQ(dialogs.size(), 3U);
    EXPECT_EQ(dialogs[1].text, "View Event Log");
    EXPECT_EQ(dialogs[2].text, "Word Report: Alexandra");
}

TEST_F(WordReportTest, TheReportsDayIsTheHostsDay) {
    WriteRecord();
    // One day later "were" reaches its back-on day (kToday plus one), so it turns due, which shows
    // the report's day comes from host.now.
    host.now = QDateTime(kToday.addDays(1), QTime(8, 0));
    QStringList rows;
    ViewWords(QStringLiteral("Alexandra"), true, [&](QDialog& report) {
        rows = TableRows(Control<QTableWidget>(report, "wordTable"));
        report.reject();
    });
    EXPECT_EQ(rows, QStringList({"said|Tricky: due|1|0|sayd, sed", "were|Tricky: due|2|1|wer",
                                 "cat|Never missed|1|1|"}));
}

// Both cases leave nothing to show for Alexandra: no file at all, or a shared record holding only
// Alexandria's line.
TEST_F(WordReportTest, AChildWithNoWordsIsToldSoAndNoReportOpens) {
    struct Case {
        const char* name;
        bool otherChildsWords; // the shared record holds only the other child's words
    };
    for (const Case c : {Case{"no record", false}, Case{"only the other child's", true}}) {
        SCOPED_TRACE(c.name);
        // The fixture is shared across the loop, so each case first removes the record the
        // previous case left.
        QFile::remove(recordPath);
        if (c.otherChildsWords) {
            ASSERT_EQ(
                AppendWordRecord(recordPath, {Line("Alexandria", 1, "because", false, {"becos"})}),
                AppendResult::Written);
        }
        // Clears the calls of the previous case so the message box, beep and dialog counts below
        // belong to this case only.
        host.calls.clear();
        ViewWords(QStringLiteral("Alexandra"), false);
        const auto boxes = host.CallsOf(HostCall::MessageBox);
        ASSERT_EQ(boxes.size(), 1U);
        EXPECT_EQ(boxes[0].text, "No words have been recorded for Alexandra yet.\n"
                                 "Each test, practice and review records the words it asks.");
        EXPECT_EQ(boxes[0].caption, "Word Report");
        EXPECT_EQ(boxes[0].flags, MB_OK | MB_ICONINFORMATION); // news, not a fault
        EXPECT_TRUE(host.CallsOf(HostCall::Beep).empty());
        // Only the chooser and the log dialog open; the report never does.
        EXPECT_EQ(host.CallsOf(HostCall::Dialog).size(), 2U);
    }
}

// Two records that cannot be read: a folder standing at the record's path, and a file one byte
// over kWordRecordMaxBytes.
TEST_F(WordReportTest, ARecordThatCannotBeReadWarnsAndOpensNoReport) {
    struct Case {
        const char* name;
        std::function<void(const QString&)> make;
        QString warning;
    };
    const std::vector<Case> cases = {
        {"a folder", [](const QString& path) { QDir().mkpath(path); },
         "Error in opening the word record: " + recordPath},
        {"too large",
         [](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             ASSERT_TRUE(file.resize(kWordRecordMaxBytes + 1)); // sparse: no disk taken
         },
         "The word record '" + recordPath + "' is too large to show here (more than 64 MB)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A case may have left a file or a folder at the path, so both are cleared before the next
        // one is made.
        QFile::remove(recordPath);
        QDir(recordPath).removeRecursively();
        c.make(recordPath);
        host.calls.clear();
        ViewWords(QStringLiteral("Alexandra"), false);
        const auto boxes = host.CallsOf(HostCall::MessageBox);
        ASSERT_EQ(boxes.size(), 1U);
        EXPECT_EQ(boxes[0].text, c.warning);
        EXPECT_EQ(boxes[0].caption, "Word Report");
        // Unlike the no-words news, these warnings beep once.
        EXPECT_EQ(host.CallsOf(HostCall::Beep).size(), 1U);
        EXPECT_EQ(host.CallsOf(HostCall::Dialog).size(), 2U);
    }
}

TEST_F(WordReportTest, DamagedLinesAreLeftOutSaidSoAndNeverRewritten) {
    WriteRecord();
    {
        QFile file(recordPath);
        ASSERT_TRUE(file.open(QIODevice::Append));
        // Two damaged lines follow the good ones: one that is no record line at all and one
        // holding only a time, a name and a round kind.
        file.write("not a record line\r\n2026-03-02T10:00:00\tAlexandra\ttest\r\n");
    }
    // The record's bytes are kept so the last check can show that showing the report wrote nothing
    // back.
    const QByteArray before = ReadFile(recordPath);
    QString note;
    int rows = 0;
    ViewWords(QStringLiteral("Alexandra"), true, [&](QDialog& report) {
        rows = Control<QTableWidget>(report, "wordTable").rowCount();
        note = Control<QLabel>(report, "skippedLabel").text();
        report.reject();
    });
    // Only Alexandra's three words make rows; both damaged lines are dropped and counted in the
    // note.
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(note, "Lines of the word record that could not be read are left out: 2.");
    EXPECT_EQ(ReadFile(recordPath), before);
}

// Print opens the preview with the report and the practice sheet; Save as PDF offers the
// child's name and "words", and writes the form chosen.
TEST_F(WordReportTest, PrintOffersTheReportAndThePracticeSheetAndSavesThemAsPdf) {
    WriteRecord();
    QStringList suggested;
    QStringList forms;
    QString previewTitle;
    int saves = 0;
    host.OnDialog(ChooseUser(QStringLiteral("Alexandra")));
    // Pressing OK on the log after Words has been clicked lets the command finish once the report
    // has closed.
    host.OnDialog([](QDialog& log) {
        Control<QPushButton>(log, "wordsButton").click();
        PressOk(log);
    });
    // The preview opens from the report's Print button as the fourth dialog; the report is
    // rejected only after the preview's action has run.
    host.OnDialog([](QDialog& report) {
        Control<QPushButton>(report, "printButton").click();
        report.reject();
    });
    host.OnDialog([&](QDialog& preview) {
        previewTitle = preview.windowTitle();
        for (const QRadioButton* radio : preview.findChildren<QRadioButton*>())
            forms.append(radio->text());
        // The first save writes the form chosen on opening, the report; formRadio1 then chooses
        // the practice sheet for the second save.
        Control<QPushButton>(preview, "saveButton").click();
        Control<QRadioButton>(preview, "formRadio1").click();
        Control<QPushButton>(preview, "saveButton").click();
        preview.reject();
    });
    // The save answers are used in queue order, first report.pdf and then practice.pdf; name is
    // captured by value because each answer runs after the loop has ended.
    for (const char* name : {"report.pdf", "practice.pdf"}) {
        host.OnSaveFile([&, name](const HostCall& call) {
            // call.text carries the path offered; only its file name is compared, so the folder
            // offered doesn't matter here.
            suggested.append(QFileInfo(call.text).fileName());
            ++saves;
            return dir.Path(QString::fromUtf8(name));
        });
    }
    EXPECT_TRUE(window->Command(Command::ViewEventLog));
    EXPECT_TRUE(host.ScriptDone());

    EXPECT_EQ(previewTitle, "Print Word Report: Alexandra");
    // Radio texts keep their '&' mnemonic markers, so the raw texts are compared.
    EXPECT_EQ(forms, QStringList({"&Report", "Practice &sheet"}));
    EXPECT_EQ(suggested, QStringList({"Alexandra - words.pdf", "Alexandra - words.pdf"}));
    EXPECT_EQ(saves, 2);
    const QStringList report = TextLines(PdfText(dir.Path(QStringLiteral("report.pdf"))));
    EXPECT_EQ(report.value(0), "Word report: Alexandra");
    EXPECT_TRUE(report.contains("said Tricky: due 1 0 sayd, sed"))
        << report.join(u'\n').toStdString();
    // Alexandria's "because" shares the record but must stay out of Alexandra's printed report.
    EXPECT_FALSE(report.join(u' ').contains("because"));
    // The practice sheet lists only the tricky words, "said" and "were", each followed by its
    // practice line; "cat", never missed, is left off.
    EXPECT_EQ(TextLines(PdfText(dir.Path(QStringLiteral("practice.pdf")))),
              QStringList({"Practice sheet: Alexandra", "said", "look, say, cover, write, check",
                           "were", "look, say, cover, write, check", "Page 1 of 1"}));
}
