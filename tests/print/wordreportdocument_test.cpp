// A child's word report and practice sheet, read back out of PDF files by poppler.
#include "core/spelltest/wordreport.h"
#include "print/pagedocument.h"
#include "print/wordreportdocument.h"
#include "support/pdftext.h"
#include "support/workdir.h"

#include <gtest/gtest.h>

#include <vector>

using namespace wl;
using namespace wl::test;

namespace {

// Every asked word is dated as a number of days after this start.
const QDate kStart(2026, 3, 2);
// The British locale prints dates day first. The expected "05/03/2026" is kStart plus three days.
const QLocale kBritish(QLocale::English, QLocale::UnitedKingdom);

// Each word is asked at 9:30 on the given day. tries holds the child's attempts in order, the last
// being the final spelling.
AskedWord Asked(const QString& word, int day, bool right, QStringList tries) {
    return {QDateTime(kStart.addDays(day), QTime(9, 30)), word, right, std::move(tries)};
}

// Words a font would join into ligatures (fi, fl, ff, ffi, ffl), in every state on day 2.
WordReport LigatureReport() {
    // By day 2, fifty has been missed on day 0 and is due. Waffle, missed on day 2 itself, waits
    // until day 3. Office and flight were right first time.
    const std::vector<AskedWord> asked = {
        Asked("fifty", 0, false, {"fivty", "fifty"}),             // due on day 1
        Asked("waffle", 2, false, {"wafle", "waffel", "waffle"}), // back on day 3
        Asked("office", 0, true, {"office"}),                     // never missed
        Asked("flight", 0, true, {"flight"}),
    };
    // The report looks at the schedule as it stands on day 2.
    return {ReviewSchedule(asked), kStart.addDays(2)};
}

QString Pdf(const PageDocument& document, const QString& name) {
    QString path = QDir::current().filePath(name);
    const QString why = WritePdf(document, DefaultPageLayout(), path);
    EXPECT_TRUE(why.isEmpty()) << why.toStdString();
    return path;
}

// Zero-padding to three digits (word001 to word120) makes alphabetical and numeric order agree. It
// also stops one word from being the start of another, as "word1" is of "word10".
QStringList ManyWords(int count) {
    QStringList words;
    for (int i = 1; i <= count; ++i)
        words.append(QStringLiteral("word%1").arg(i, 3, 10, QLatin1Char('0')));
    return words;
}

// `count` words, all missed on day 0 and so due on day 1.
WordReport MissedWords(int count) {
    // Every word is first tried with an extra "x", then spelt right. A report on day 1 therefore
    // finds all of them tricky and due.
    std::vector<AskedWord> asked;
    for (const QString& word : ManyWords(count))
        asked.push_back(Asked(word, 0, false, {word + QStringLiteral("x"), word}));
    return {ReviewSchedule(asked), kStart.addDays(1)};
}

} // namespace

// The text a reader copies out of the PDF is the words letter for letter: a ligature would
// come out as one character (U+FB01 for "fi") or not at all.
TEST(WordReportDocument, TheReportTabulatesEveryWordWithItsStateAndNoLigatures) {
    TempWorkDir dir;
    const WordReportDocument document(QStringLiteral("Sam"), LigatureReport(),
                                      WordReportDocument::Sheet::Report, kBritish);
    const QString path = Pdf(document, QStringLiteral("report.pdf"));
    EXPECT_EQ(PdfPages(path), 1);
    EXPECT_EQ(PdfInfo(path, QStringLiteral("Title")), "Word report: Sam");
    // Misspellings are listed newest first ("waffel, wafle"), and a word never missed has none.
    // Flight comes before office, though office was asked first.
    EXPECT_EQ(TextLines(PdfText(path)),
              QStringList({
                  "Word report: Sam",
                  "Words asked: 4. Tricky and due: 1. Tricky and waiting: 1. Learnt: 0.",
                  "Word State Asked Right first time Last misspellings",
                  "fifty Tricky: due 1 0 fivty",
                  "waffle Tricky: back on 05/03/2026 1 0 waffel, wafle",
                  "flight Never missed 1 1",
                  "office Never missed 1 1",
                  "Page 1 of 1",
              }));
}

TEST(WordReportDocument, ThePracticeSheetGivesEachTrickyWordItsStepsAndNoLigatures) {
    TempWorkDir dir;
    const WordReportDocument document(QStringLiteral("Sam"), LigatureReport(),
                                      WordReportDocument::Sheet::Practice, kBritish);
    const QString path = Pdf(document, QStringLiteral("practice.pdf"));
    EXPECT_EQ(PdfInfo(path, QStringLiteral("Title")), "Practice sheet: Sam");
    // Only the two tricky words appear, each followed by its steps line; the words never missed
    // are left out.
    EXPECT_EQ(TextLines(PdfText(path)),
              QStringList({"Practice sheet: Sam", "fifty", "look, say, cover, write, check",
                           "waffle", "look, say, cover, write, check", "Page 1 of 1"}));
}

TEST(WordReportDocument, AChildWithNoWordsOrNoTrickyWordsIsToldSo) {
    struct Case {
        const char* name;
        WordReport report;
        WordReportDocument::Sheet sheet;
        QStringList lines;
    };
    // A single word right at its first try, so the schedule has words but no tricky ones.
    const std::vector<AskedWord> allRight = {Asked("cat", 0, true, {"cat"})};
    const std::vector<Case> cases = {
        {"no words, report",
         WordReport(ReviewSchedule({}), kStart),
         WordReportDocument::Sheet::Report,
         {"Word report: Sam", "Sam has no words recorded yet.",
          "Word State Asked Right first time Last misspellings", "Page 1 of 1"}},
        {"no words, practice",
         WordReport(ReviewSchedule({}), kStart),
         WordReportDocument::Sheet::Practice,
         {"Practice sheet: Sam", "Sam has no tricky words to practise.", "Page 1 of 1"}},
        {"no tricky words, practice",
         WordReport(ReviewSchedule(allRight), kStart),
         WordReportDocument::Sheet::Practice,
         {"Practice sheet: Sam", "Sam has no tricky words to practise.", "Page 1 of 1"}},
    };
    TempWorkDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WordReportDocument document(QStringLiteral("Sam"), c.report, c.sheet, kBritish);
        EXPECT_EQ(TextLines(PdfText(Pdf(document, QStringLiteral("empty.pdf")))), c.lines);
    }
}

// A long report and a long practice sheet run on to more pages: every word once, in order,
// the report's headings on each page, the totals on the first only.
TEST(WordReportDocument, LongReportsRunOnToMorePagesWithHeadingsOnEach) {
    struct Case {
        const char* name;
        WordReportDocument::Sheet sheet;
        int words;
        int minPages;
    };
    // The 120 report rows need at least three pages. Each practice word takes much more room, so
    // 20 of them also need three.
    const std::vector<Case> cases = {
        {"report", WordReportDocument::Sheet::Report, 120, 3},
        {"practice", WordReportDocument::Sheet::Practice, 20, 3},
    };
    TempWorkDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WordReportDocument document(QStringLiteral("Sam"), MissedWords(c.words), c.sheet,
                                          kBritish);
        const QString path = Pdf(document, QStringLiteral("long.pdf"));
        const int pages = PdfPages(path);
        EXPECT_GE(pages, c.minPages);
        EXPECT_EQ(pages, PageCount(document, DefaultPageLayout()));
        QStringList all;
        for (int page = 1; page <= pages; ++page) {
            SCOPED_TRACE(page);
            const QStringList lines = TextLines(PdfText(path, page));
            // Only the first page carries the bare title; every later page adds " (continued)".
            EXPECT_EQ(lines.value(0), page == 1
                                          ? document.Title()
                                          : document.Title() + QStringLiteral(" (continued)"));
            const bool report = c.sheet == WordReportDocument::Sheet::Report;
            // The report repeats its column headings on every page, and the practice sheet has
            // none.
            EXPECT_EQ(lines.count("Word State Asked Right first time Last misspellings"),
                      report ? 1 : 0);
            // The totals line follows the title on the report's first page only.
            EXPECT_EQ(lines.value(1).startsWith(QStringLiteral("Words asked:")),
                      report && page == 1);
            // The footer is each page's last line, with the page's own number and the page total.
            EXPECT_EQ(lines.value(lines.size() - 1),
                      QStringLiteral("Page %1 of %2").arg(page).arg(pages));
            all += lines;
        }
        QStringList wanted;
        for (const QString& word : ManyWords(c.words)) {
            // A report row reads "word001 Tricky: due 1 0 word001x": asked once, never right first
            // time, and the wrong try as the last misspelling.
            wanted.append(c.sheet == WordReportDocument::Sheet::Report
                              ? word + QStringLiteral(" Tricky: due 1 0 ") + word + u'x'
                              : word);
        }
        EXPECT_EQ(FirstMissingInOrder(all, wanted), "");
        // The filter is case-sensitive, so the title and "Word State" headings are not counted.
        // Exactly one line per word shows that no word is printed twice across pages.
        EXPECT_EQ(all.filter(QStringLiteral("word")).size(), c.words);
    }
}
