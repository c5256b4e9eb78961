// The printed pages, read back out of PDF files by poppler.
#include "core/eventlog/logview.h"
#include "print/eventlogdocument.h"
#include "print/pagedocument.h"
#include "print/spellinglistdocument.h"
#include "support/pdftext.h"
#include "support/scratchdisk.h"
#include "support/workdir.h"

#include <QFileInfo>
#include <QGlyphRun>
#include <QImage>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace wl;
using namespace wl::test;

namespace {

// Numbering starts at 1 so that each word matches the "N. wordN" rows the tests rebuild; a count
// of 0 or less gives an empty list.
QStringList Words(int count) {
    QStringList words;
    for (int i = 1; i <= count; ++i)
        words.append(QStringLiteral("word%1").arg(i));
    return words;
}

// 200 entries over four lists, each list's score climbing as it is practised.
QList<LogRowFields> LongLog() {
    // Cycling by i % 4 gives each list 50 entries in the order week1, week2, animals, food. The
    // event log test expects Lists() to return the lists in this first-seen order.
    const QStringList lists{"week1", "week2", "animals", "food"};
    QList<LogRowFields> entries;
    for (int i = 0; i < 200; ++i) {
        const QString& list = lists.at(i % 4);
        // The score is 40 + (i / 4) % 61. Since i / 4 never exceeds 49, the modulo never wraps:
        // each list climbs by one per round, from 40 at i = 0..3 to 89 at i = 196..199. The date
        // is month 1 + i / 28 and day 1 + i % 28, so i = 199 gives 8/4/2026. Minutes run from 10
        // to 59, so they always have two digits.
        entries.append({QStringLiteral("Sam"), list, 40 + (i / 4) % 61,
                        QStringLiteral("%1/%2/2026").arg(1 + i / 28).arg(1 + i % 28),
                        QStringLiteral("%1:%2 a.m.").arg(9 + i % 3).arg(10 + i % 50)});
    }
    return entries;
}

// WritePdf returns an empty string on success and a reason otherwise. A failure is only a
// non-fatal expectation, so the path is still returned and the caller's own checks then report
// what is wrong with the file.
QString Pdf(const PageDocument& document, const QPageLayout& layout, const QString& name) {
    const QString path = QDir::current().filePath(name);
    const QString why = WritePdf(document, layout, path);
    EXPECT_TRUE(why.isEmpty()) << why.toStdString();
    return path;
}

} // namespace

TEST(PrintPages, ALongSpellingListRunsOnToMorePagesInBothForms) {
    struct Case {
        const char* name;
        SpellingListDocument::Sheet sheet;
        bool wordsShown;
        bool nameAndDate;
    };
    // The two sheets differ in two ways: the word list shows each word beside its number, and the
    // test sheet hides the words but adds a Name and Date line.
    const Case cases[] = {
        {"word list", SpellingListDocument::Sheet::WordList, true, false},
        {"test sheet", SpellingListDocument::Sheet::TestSheet, false, true},
    };
    TempWorkDir dir;
    // Sixty words are more than one default page holds, so both sheets must continue onto a second
    // page.
    const QStringList words = Words(60);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SpellingListDocument document(QStringLiteral("week1"), words, c.sheet);
        const QString path = Pdf(document, DefaultPageLayout(), QStringLiteral("list.pdf"));
        const int pages = PdfPages(path);
        EXPECT_GE(pages, 2);
        // PageCount works out the pages without writing anything, and it must agree with what the
        // PDF actually holds.
        EXPECT_EQ(pages, PageCount(document, DefaultPageLayout()));
        EXPECT_EQ(PdfInfo(path, QStringLiteral("Title")), document.Title());

        // Each number on a line of its own, with its word on a word list only.
        const QString text = PdfText(path);
        // The lines of all pages together, in which every numbered row is looked for in order.
        const QStringList all = TextLines(text);
        QStringList rows;
        for (int i = 1; i <= 60; ++i) {
            rows.append(c.wordsShown ? QStringLiteral("%1. word%1").arg(i)
                                     : QStringLiteral("%1.").arg(i));
        }
        // An empty result means no expected row was missing or out of order.
        EXPECT_EQ(FirstMissingInOrder(all, rows), "");
        // The title "week1" has no "word" in it, so on the test sheet any "word" in the text would
        // be a printed spelling word.
        EXPECT_EQ(text.contains(QStringLiteral("word")), c.wordsShown);
        // Pages are counted from 1 when reading text from one page.
        const QStringList first = TextLines(PdfText(path, 1));
        const QStringList second = TextLines(PdfText(path, 2));
        // value(0) gives an empty string on a page with no text, so such a page fails the check
        // instead of crashing.
        EXPECT_EQ(first.value(0), document.Title());
        EXPECT_EQ(second.value(0), document.Title() + " (continued)");
        // The Name Date line belongs on the first page of the test sheet only. The page's lines
        // are joined with '|' in the message so their breaks can be seen.
        EXPECT_EQ(first.value(1) == "Name Date", c.nameAndDate) << first.join(u'|').toStdString();
        EXPECT_FALSE(second.join(u' ').contains("Name"));
        // The footer whose page number equals the page count is the last page's, and its presence
        // shows the count was known while printing.
        EXPECT_TRUE(all.contains(QStringLiteral("Page %1 of %1").arg(pages)));
    }
}

TEST(PrintPages, PageSetupDecidesThePaperAndSoThePages) {
    TempWorkDir dir;
    const SpellingListDocument document(QStringLiteral("week1"), Words(60),
                                        SpellingListDocument::Sheet::WordList);
    struct Case {
        const char* name;
        QPageLayout layout;
        // The paper size is checked only as a prefix, because pdfinfo may print more after it.
        const char* paper; // as pdfinfo names it
    };
    const Case cases[] = {
        {"A4 upright", DefaultPageLayout(), "595 x 842 pts (A4)"},
        {"A5 on its side",
         QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                     QPageLayout::Millimeter),
         "595 x 420 pts (A5)"},
        {"Letter, wide margins",
         QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(40, 40, 40, 40),
                     QPageLayout::Millimeter),
         "612 x 792 pts (letter)"},
    };
    // Holds the page count of the first case, A4 upright. A5 on its side and Letter with 40 mm
    // margins both leave less body on each page, so each must need more pages than this.
    int upright = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Pdf(document, c.layout, QStringLiteral("list.pdf"));
        EXPECT_TRUE(PdfInfo(path, QStringLiteral("Page size")).startsWith(c.paper))
            << PdfInfo(path, QStringLiteral("Page size")).toStdString();
        const int pages = PdfPages(path);
        EXPECT_EQ(pages, PageCount(document, c.layout));
        // The first case only records its count. Each later case is compared against it.
        if (upright == 0)
            upright = pages;
        else
            EXPECT_GT(pages, upright); // less room a page, more pages
    }
}

TEST(PrintPages, AnEventLogOf200EntriesTabulatesThemAllThenAveragesAndCharts) {
    TempWorkDir dir;
    const QList<LogRowFields> entries = LongLog();
    // The document prints the average text exactly as given; it does not work it out from the
    // entries.
    const QString average = QStringLiteral("Average score for Sam: 64");
    const EventLogDocument document(QStringLiteral("Sam"), entries, average);
    const QString path = Pdf(document, DefaultPageLayout(), QStringLiteral("log.pdf"));
    const int pages = PdfPages(path);
    EXPECT_GE(pages, 4);
    EXPECT_EQ(pages, PageCount(document, DefaultPageLayout()));

    // Every entry, in the log's order, its four fields in the table's columns.
    QStringList lines;
    // Reading page by page and concatenating keeps the pages in order.
    for (int page = 1; page <= pages; ++page)
        lines += TextLines(PdfText(path, page));
    const QString all = lines.join(u'\n');
    QStringList rows;
    for (const LogRowFields& entry : entries) {
        // Fills %1 with the list and %2 with the score, then %3 and %4 with the date and time.
        // Entry 0 gives "week1 40 1/1/2026 9:10 a.m.".
        rows.append(QStringLiteral("%1 %2 %3 %4")
                        .arg(entry.list)
                        .arg(entry.score)
                        .arg(entry.date, entry.time));
    }
    QStringList simplified;
    for (const QString& line : std::as_const(lines))
        simplified.append(line.simplified());
    // pdftotext may give a row's cells as one line or one line each: read it as words.
    const QString flowing = simplified.join(u' ');
    // Each search starts just past the previous match, so the rows must appear in the log's order
    // and none may be skipped.
    qsizetype at = 0;
    for (const QString& row : std::as_const(rows)) {
        const qsizetype found = flowing.indexOf(row, at);
        // ASSERT stops at the first missing row, which avoids a flood of follow-on failures.
        ASSERT_GE(found, 0) << "missing or out of order: " << row.toStdString();
        at = found + row.size();
    }
    // The headings on every page of the table, the average once after the last entry,
    // and then the chart with a legend naming each list.
    for (int page = 1; page <= pages; ++page) {
        const QString text = PdfText(path, page).simplified();
        // A page holds the table if any entry's row is on it. Such a page must carry the column
        // headings exactly once, and a page with no rows, such as one holding only the chart, must
        // carry none.
        const bool tableHere = std::any_of(
            rows.begin(), rows.end(), [&text](const QString& row) { return text.contains(row); });
        EXPECT_EQ(text.count(QStringLiteral("List Score Date Time")), tableHere ? 1 : 0)
            << "page " << page;
    }
    const qsizetype averageAt = flowing.indexOf(average);
    // at minus the last row's length is where the last row begins, so the average must come after
    // the final entry.
    EXPECT_GT(averageAt, at - rows.last().size());
    EXPECT_EQ(flowing.count(average), 1);
    // The legend is searched for only after the chart's title, so list names in the table do not
    // count.
    const qsizetype chartAt = flowing.indexOf(QStringLiteral("Scores over time"));
    EXPECT_GT(chartAt, averageAt);
    const QString legend = flowing.mid(chartAt);
    for (const char* list : {"week1", "week2", "animals", "food"})
        EXPECT_TRUE(legend.contains(QLatin1String(list))) << list;
    // Lists() gives each list once, in the order it first appears in the log.
    EXPECT_EQ(document.Lists(), QStringList({"week1", "week2", "animals", "food"}));
    EXPECT_TRUE(all.contains(QStringLiteral("Page %1 of %1").arg(pages)));
}

TEST(PrintPages, AShortLogFitsOnePageAndAnEmptyOneSaysSo) {
    TempWorkDir dir;
    struct Case {
        const char* name;
        QList<LogRowFields> entries;
        const char* average;
        QStringList legend;
    };
    // In the three-entry case week1 appears twice, yet the legend names it once, in first-seen
    // order. With no entries the legend is empty and the check loop below does nothing.
    const Case cases[] = {
        {"three entries",
         {{"Sam", "week1", 80, "3/7/2026", "9:05 a.m."},
          {"Sam", "food", 90, "3/8/2026", "10:15 p.m."},
          {"Sam", "week1", 70, "3/9/2026", "12:40 p.m."}},
         "Average score for Sam: 80",
         {"week1", "food"}},
        {"no entries", {}, "No scores yet for Sam", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EventLogDocument document(QStringLiteral("Sam"), c.entries,
                                        QString::fromLatin1(c.average));
        const QString path = Pdf(document, DefaultPageLayout(), QStringLiteral("log.pdf"));
        EXPECT_EQ(PdfPages(path), 1);
        const QString text = PdfText(path).simplified();
        // Even an empty log starts with its title followed by the table headings.
        EXPECT_TRUE(text.startsWith("Event log: Sam List Score Date Time")) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromLatin1(c.average)));
        EXPECT_TRUE(text.contains("Scores over time"));
        EXPECT_EQ(document.Lists(), c.legend);
        for (const QString& list : c.legend)
            EXPECT_TRUE(text.mid(text.indexOf("Scores over time")).contains(list));
    }
}

TEST(PrintPages, ThePreviewDrawsTheWholeSheetAsThePdfHasIt) {
    const SpellingListDocument document(QStringLiteral("week1"), Words(3),
                                        SpellingListDocument::Sheet::WordList);
    const QPageLayout layout = DefaultPageLayout();
    // Page index 0 here is zero-based, unlike the 1-based page numbers used when reading PDF text.
    // At a width of 420 px the height follows A4's 595.276 by 841.89 pt shape: 420 × 841.89 /
    // 595.276 ≈ 594.0, which qRound makes 594.
    const QImage page = PageImage(document, layout, 0, 420);
    EXPECT_EQ(page.width(), 420);
    EXPECT_EQ(page.height(), qRound(420 * 841.89 / 595.276));
    // White in the margins, ink in the body.
    EXPECT_EQ(page.pixel(2, 2), qRgb(255, 255, 255));
    // Counts dark pixels, those with gray below 128. More than 200 shows that the three words and
    // the title were drawn.
    int ink = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x)
            ink += qGray(page.pixel(x, y)) < 128 ? 1 : 0;
    }
    EXPECT_GT(ink, 200);
}

TEST(PrintPages, AFailedWriteSaysWhyAndLeavesWhatWasThere) {
    const SpellingListDocument document(QStringLiteral("week1"), Words(3),
                                        SpellingListDocument::Sheet::WordList);
    TempWorkDir dir;
    // A folder that is not there.
    EXPECT_FALSE(WritePdf(document, DefaultPageLayout(), dir.Path("missing/list.pdf")).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dir.Path("missing/list.pdf")));

    // A disk that takes no writing, holding an older file of the name.
    ScratchDisk disk(256);
    REQUIRE_SCRATCH_DISK(disk);
    // The older file is written before the disk is made read-only, so the failed write has
    // something to leave alone.
    WriteFile(disk.Dir() + "list.pdf", "older");
    ASSERT_TRUE(disk.MakeReadOnly());
    EXPECT_FALSE(WritePdf(document, DefaultPageLayout(), disk.Dir() + "list.pdf").isEmpty());
    // The old contents survive, and the folder holds no other file, such as a partial or temporary
    // PDF left beside it.
    EXPECT_EQ(ReadFile(disk.Dir() + "list.pdf"), "older");
    EXPECT_EQ(QDir(disk.Dir()).entryList(QDir::Files), QStringList{"list.pdf"});
}

// A child copies the printed words: "ff" and "ffi" are printed as their letters, never
// joined into one shape, so the text a reader takes from the PDF is the word itself.
TEST(PrintPages, WordsArePrintedLetterByLetterWithNoLigatures) {
    TempWorkDir dir;
    const QStringList words{"giraffe", "office", "waffle"};
    struct Case {
        const char* name;
        // A factory lets each case build its own document and hand it over through the
        // PageDocument base.
        std::function<std::unique_ptr<PageDocument>()> make;
        QStringList lines;
    };
    // Each title also uses one of the words, so the title line is checked for ligatures too. On
    // the test sheet the words are hidden, so the title is the only place "waffle" is printed.
    const Case cases[] = {
        {"word list",
         [&] {
             return std::make_unique<SpellingListDocument>(QStringLiteral("office"), words,
                                                           SpellingListDocument::Sheet::WordList);
         },
         {"Spelling list: office", "1. giraffe", "2. office", "3. waffle", "Page 1 of 1"}},
        {"test sheet",
         [&] {
             return std::make_unique<SpellingListDocument>(QStringLiteral("waffle"), words,
                                                           SpellingListDocument::Sheet::TestSheet);
         },
         {"Spelling test: waffle", "Name Date", "1.", "2.", "3.", "Page 1 of 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<PageDocument> document = c.make();
        const QString path = Pdf(*document, DefaultPageLayout(), QStringLiteral("words.pdf"));
        // Comparing the exact lines means a ligature character, or a letter pair that has dropped
        // out, makes the lines differ.
        EXPECT_EQ(TextLines(PdfText(path)), c.lines);
    }
    // The log names the lists, in the table and the chart's legend.
    const EventLogDocument log(QStringLiteral("Sam"),
                               {{"Sam", "giraffe", 80, "3/7/2026", "9:05 a.m."},
                                {"Sam", "waffle", 90, "3/8/2026", "10:15 p.m."}},
                               QStringLiteral("Average score for Sam: 85"));
    // Each list name is expected twice, once in the table and once in the chart's legend. A
    // ligature would lower the count.
    const QString text = PdfText(Pdf(log, DefaultPageLayout(), QStringLiteral("log.pdf")));
    EXPECT_EQ(text.count(QStringLiteral("giraffe")), 2) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("waffle")), 2) << text.toStdString();
}

TEST(PrintPages, ThePrintFontDrawsOneGlyphForEachLetter) {
    // All the words are ASCII, so word.size() equals the number of letters. "fluffier" and "fjord"
    // add the ffl, fi and fj pairs.
    for (const QString word : {"giraffe", "office", "waffle", "fluffier", "fjord"}) {
        for (const bool bold : {false, true}) {
            SCOPED_TRACE(word.toStdString() + (bold ? " bold" : ""));
            QTextLayout layout(word, PrintFont(28, bold));
            // The layout must be begun, given one line and ended before glyphRuns() returns the
            // shaped glyphs.
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            qsizetype glyphs = 0;
            for (const QGlyphRun& run : layout.glyphRuns())
                glyphs += run.glyphIndexes().size();
            // A ligature would draw two letters as one glyph and leave fewer glyphs than letters.
            EXPECT_EQ(glyphs, word.size());
        }
    }
}
