// View Event Log's Words at the keyboard: real keys through the real modal loops.
#include "core/eventlog/wordrecord.h"
#include "support/keyrun.h"
#include "support/pdftext.h"
#include "support/temphome.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace wl;
using namespace wl::test;

namespace {

const QString kLog = QStringLiteral("View Event Log");
const QString kUser = QStringLiteral("Input User Name");
const QString kReport = QStringLiteral("Word Report: Sam");
const QString kPreview = QStringLiteral("Print Word Report: Sam");
const QString kSave = QStringLiteral("Save as PDF");

// Sam's word record, dated from the real clock's day. The states shown hold on today and
// on tomorrow, so a run that passes midnight sees the same report.
QByteArray SamsRecord(QDate today) {
    const auto line = [today](int daysAgo, const char* word, bool right, QStringList tries) {
        return WordRecordText({QDateTime(today.addDays(-daysAgo), QTime(0, 0, 1)),
                               QStringLiteral("Sam"), RoundKind::Test, QStringLiteral("week1"),
                               QString::fromUtf8(word), right, std::move(tries)});
    };
    // said: missed three days ago, due since. were: right on its day yesterday, so back in
    // two days. cat: never missed.
    return WordRecordHeader() + line(3, "said", false, {"sed", "said"}) +
           line(2, "were", false, {"wer", "were"}) + line(3, "cat", true, {"cat"}) +
           line(1, "were", true, {"were"});
}

QStringList ShownRows() {
    QStringList rows;
    const auto* table =
        QApplication::activeModalWidget()->findChild<QTableWidget*>(QStringLiteral("wordTable"));
    if (table == nullptr)
        return {QStringLiteral("(no table)")};
    for (int r = 0; r < table->rowCount(); ++r)
        rows.append(table->item(r, 0)->text() + u'|' + table->item(r, 1)->text());
    return rows;
}

} // namespace

// Alt+W from View Event Log opens the report over it; Esc closes the report and leaves the
// log open with the focus where it was, so Enter then closes the log.
TEST(WordReportKeys, AltWOpensTheReportAndEscGoesBackToTheLog) {
    const QDate today = QDate::currentDate();
    KeyRun run({{QStringLiteral("logs/Sam.words"), SamsRecord(today)}});
    run.keys.Press(kUser, {Qt::Key_Return}); // Sam, the last user
    QStringList logOrder;
    run.keys.In(kLog, [&logOrder] {
        logOrder = TabRound(3);
        KeyDriver::Key(Qt::Key_W, Qt::AltModifier);
    });
    QStringList reportOrder;
    QStringList rows;
    run.keys.In(kReport, [&] {
        rows = ShownRows();
        reportOrder = TabRound(3);
        KeyDriver::Key(Qt::Key_Escape);
    });
    QString backIn;
    run.keys.In(kLog, [&backIn] {
        backIn = KeyDriver::FocusName();
        KeyDriver::Key(Qt::Key_Return);
    });
    run.Run(&TSpellWindow::CmViewEventLog);

    ExpectDriven(run);
    EXPECT_EQ(logOrder, QStringList({"OK", "Event Log", "Words…", "OK"}));
    EXPECT_EQ(reportOrder, QStringList({"Words", "Print…", "Close", "Words"}));
    const QString back = QLocale().toString(today.addDays(2), QLocale::ShortFormat);
    EXPECT_EQ(rows, QStringList(
                        {"said|Tricky: due", "were|Tricky: back on " + back, "cat|Never missed"}));
    EXPECT_EQ(backIn, "OK");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Enter in the report's table closes it: Close is the default button.
TEST(WordReportKeys, EnterInTheTableClosesTheReport) {
    KeyRun run({{QStringLiteral("logs/Sam.words"), SamsRecord(QDate::currentDate())}});
    run.keys.Press(kUser, {Qt::Key_Return});
    run.keys.Press(kLog, {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space}); // Words…, by the space bar
    QString focus;
    run.keys.In(kReport, [&focus] {
        focus = KeyDriver::FocusName();
        KeyDriver::Key(Qt::Key_Down);
        KeyDriver::Key(Qt::Key_Return);
    });
    run.keys.Press(kLog, {Qt::Key_Escape});
    run.Run(&TSpellWindow::CmViewEventLog);
    ExpectDriven(run);
    EXPECT_EQ(focus, "Words");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Alt+P opens the preview; Alt+S there chooses the practice sheet and Alt+D saves it under
// the name offered, "<child> - words.pdf".
TEST(WordReportKeys, AltPPreviewsAndThePracticeSheetSavesAsPdf) {
    KeyRun run({{QStringLiteral("logs/Sam.words"), SamsRecord(QDate::currentDate())}});
    const TempHome home(run.dir.Path(QStringLiteral("home")));
    run.keys.Press(kUser, {Qt::Key_Return});
    run.keys.In(kLog, [] { KeyDriver::Key(Qt::Key_W, Qt::AltModifier); });
    run.keys.In(kReport, [] { KeyDriver::Key(Qt::Key_P, Qt::AltModifier); });
    QStringList previewOrder;
    run.keys.In(kPreview, [&previewOrder] {
        previewOrder = TabRound(6);
        KeyDriver::Key(Qt::Key_S, Qt::AltModifier);
        KeyDriver::Key(Qt::Key_D, Qt::AltModifier);
    });
    QString offered;
    run.keys.In(kSave, [&offered] {
        auto* edit = qobject_cast<QLineEdit*>(KeyDriver::Focus());
        offered = edit != nullptr ? edit->text() : QStringLiteral("(no file name box)");
        KeyDriver::Key(Qt::Key_A, Qt::ControlModifier);
        KeyDriver::Type(QStringLiteral("practice"));
        KeyDriver::Key(Qt::Key_Return);
    });
    bool practiceChosen = false;
    run.keys.In(kPreview, [&practiceChosen] {
        const auto* sheet = QApplication::activeModalWidget()->findChild<QRadioButton*>(
            QStringLiteral("formRadio1"));
        practiceChosen = sheet != nullptr && sheet->isChecked();
        KeyDriver::Key(Qt::Key_Escape);
    });
    run.keys.Press(kReport, {Qt::Key_Escape});
    run.keys.Press(kLog, {Qt::Key_Escape});
    run.Run(&TSpellWindow::CmViewEventLog);

    ExpectDriven(run);
    EXPECT_EQ(previewOrder, QStringList({"Report", "Pages", "Print…", "Save as PDF…", "Close",
                                         "Report", "Pages"}));
    EXPECT_EQ(offered, "Sam - words.pdf");
    EXPECT_TRUE(practiceChosen);
    EXPECT_EQ(TextLines(PdfText(home.path + QStringLiteral("/practice.pdf"))),
              QStringList({"Practice sheet: Sam", "said", "look, say, cover, write, check", "were",
                           "look, say, cover, write, check", "Page 1 of 1"}));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
