/*
 * Checks ReadLogView, which turns a score log into tab-separated rows along with a count and a sum
 * of the scores. It also checks AverageRow, which words the whole-number average for one user.
 * Each case writes a log in a fresh TempWorkDir and compares the rows, the count and the average
 * line.
 */
#include "core/eventlog/logview.h"
#include "support/workdir.h"

#include <gtest/gtest.h>

using namespace wl;
using namespace wl::test;

namespace {

struct ViewCase {
    const char* what;
    QByteArray log;
    QStringList rows;
    QString average;
};

// The first entry is exactly 33 bytes with its CR LF, which lets the blank-lines case split the
// log right after it.
const QByteArray kThree = "Sam week1 80 3/7/1995  9:05a.m.\r\n"
                          "Sam week1 90 3/8/1995 10:15a.m.\r\n"
                          "Sam animals 100 3/9/1995 12:30p.m.\r\n";
// Each row has five fields, one blank goes in before a.m. or p.m., and the double blank before the
// hour is gone.
const QStringList kThreeRows{"Sam\tweek1\t80\t3/7/1995\t9:05 a.m.",
                             "Sam\tweek1\t90\t3/8/1995\t10:15 a.m.",
                             "Sam\tanimals\t100\t3/9/1995\t12:30 p.m."};

} // namespace

TEST(LogView, RowsAndAverageOverTheEntriesShown) {
    // Averages truncate, so 80 and 85 give 165 / 2 = 82. Blank lines, lone LFs and a closing line
    // of blanks add no rows. Missing fields still yield five columns. In a time field without a.m.
    // or p.m. the blank goes before the first letter, so 10h05 becomes 10 h05, while a.m with no
    // digits stays as it is.
    const ViewCase cases[] = {
        {"three scores", kThree, kThreeRows, "Average score for Sam: 90"},
        {"fraction dropped",
         "Sam week1 80 3/7/1995  9:05a.m.\r\nSam week1 85 3/7/1995  9:15a.m.\r\n",
         {"Sam\tweek1\t80\t3/7/1995\t9:05 a.m.", "Sam\tweek1\t85\t3/7/1995\t9:15 a.m."},
         "Average score for Sam: 82"},
        {"no final line end", kThree.chopped(2), kThreeRows, "Average score for Sam: 90"},
        {"single entry without line end",
         "Sam week1 70 3/7/1995  0:30a.m.",
         {"Sam\tweek1\t70\t3/7/1995\t0:30 a.m."},
         "Average score for Sam: 70"},
        {"lone line feeds", QByteArray(kThree).replace("\r\n", "\n"), kThreeRows,
         "Average score for Sam: 90"},
        {"closing line of blanks from an older trim", kThree + "    \r\n", kThreeRows,
         "Average score for Sam: 90"},
        {"blank lines between entries", "\r\n" + kThree.left(33) + "\r\n  \r\n" + kThree.mid(33),
         kThreeRows, "Average score for Sam: 90"},
        {"letters beyond ASCII",
         "Zo\xc3\xab week1 80 3/7/1995 10h05\xc3\xa4\r\nSam week1 90 3/7/1995 a.m\r\n",
         {"Zo\u00eb\tweek1\t80\t3/7/1995\t10 h05\u00e4", "Sam\tweek1\t90\t3/7/1995\ta.m"},
         "Average score for Sam: 85"},
        {"empty log", "", {}, "No scores yet for Sam"},
        {"only blank lines", "    \r\n\r\n", {}, "No scores yet for Sam"},
        {"fields missing at the end",
         "Sam week1 60",
         {"Sam\tweek1\t60\t\t"},
         "Average score for Sam: 60"},
    };
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempWorkDir dir;
        WriteFile(QStringLiteral("logs/Sam.log"), c.log);
        const std::optional<LogView> view = ReadLogView(QStringLiteral("logs/Sam.log"));
        ASSERT_TRUE(view.has_value());
        EXPECT_EQ(view->rows, c.rows);
        // count must equal the number of rows, so skipped blank lines are never counted.
        EXPECT_EQ(view->count, c.rows.size());
        EXPECT_EQ(AverageRow(QStringLiteral("Sam"), *view), c.average);
    }
}

TEST(LogView, ScoreThatIsNoNumberCountsAsZero) {
    TempWorkDir dir;
    WriteFile(QStringLiteral("Sam.log"), "Sam week1 abc 3/7/1995 11:59p.m.\r\n"
                                         "Sam week1 7x 3/7/1995 11:59p.m.\r\n");
    const std::optional<LogView> view = ReadLogView(QStringLiteral("Sam.log"));
    ASSERT_TRUE(view.has_value());
    EXPECT_EQ(view->rows.first(), "Sam\tweek1\tabc\t3/7/1995\t11:59 p.m.");
    // abc counts as 0 and 7x counts its leading 7, so the sum is 7 and 7 / 2 truncates to 3. The
    // row still keeps the text as written.
    EXPECT_EQ(view->sum, 7);
    EXPECT_EQ(AverageRow(QStringLiteral("Sam"), *view), "Average score for Sam: 3");
}

TEST(LogView, SumOutgrowsSixteenBits) {
    TempWorkDir dir;
    QByteArray log;
    for (int i = 0; i < 400; ++i)
        log += "Sam week1 100 3/7/1995 11:59p.m.\r\n";
    WriteFile(QStringLiteral("Sam.log"), log);
    const std::optional<LogView> view = ReadLogView(QStringLiteral("Sam.log"));
    ASSERT_TRUE(view.has_value());
    // 400 × 100 = 40000, which is more than 32767, the largest signed 16-bit value.
    EXPECT_EQ(view->sum, 40000);
    EXPECT_EQ(AverageRow(QStringLiteral("Sam"), *view), "Average score for Sam: 100");
}

TEST(LogView, LongNamesAreReadWhole) {
    TempWorkDir dir;
    WriteFile(QStringLiteral("Christop.log"),
              "Christopherabcdefgh week1 90 3/7/1995  9:05a.m.\r\n");
    const std::optional<LogView> view = ReadLogView(QStringLiteral("Christop.log"));
    ASSERT_TRUE(view.has_value());
    // The file name has eight characters and the name in the entry has nineteen, and the row must
    // carry all nineteen.
    EXPECT_EQ(view->rows, QStringList{"Christopherabcdefgh\tweek1\t90\t3/7/1995\t9:05 a.m."});
}

TEST(LogView, MissingLogGivesNothingAndAnotherCaseIsFound) {
    TempWorkDir dir;
    // A missing log gives no value at all rather than an empty view.
    EXPECT_FALSE(ReadLogView(QStringLiteral("logs/Bob.log")).has_value());
    WriteFile(QStringLiteral("logs/SAM.LOG"), kThree);
    const std::optional<LogView> view = ReadLogView(QStringLiteral("logs/Sam.log"));
    ASSERT_TRUE(view.has_value());
    EXPECT_EQ(view->rows, kThreeRows);
}
