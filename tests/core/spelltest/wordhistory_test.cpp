/*
 * Tests reading one child's word history from a record file shared by name prefix. Lines are
 * written with AppendWordRecord, and ReadWordHistory keeps only the named child's lines, folds
 * them into a ReviewSchedule and counts each unparsable line as skipped. It also keeps, for each
 * word, the list it was last asked from. A child with no record file gets a Missing status and an
 * empty schedule.
 */
#include "core/spelltest/wordhistory.h"
#include "support/workdir.h"

#include <gtest/gtest.h>

using namespace wl;
using namespace wl::test;

namespace {

// Builds one test-round record line for a child, stamped 9:00 on the given number of days after
// the fixed start day.
WordRecordLine Line(const char* name, int day, const char* list, const char* word, bool right,
                    QStringList tries) {
    return {QDateTime(QDate(2026, 3, 2).addDays(day), QTime(9, 0)),
            QString::fromUtf8(name),
            RoundKind::Test,
            QString::fromUtf8(list),
            QString::fromUtf8(word),
            right,
            std::move(tries)};
}

} // namespace

// Two children whose names share their first eight letters share one record: each one's
// review and report must see only that child's words.
TEST(ReadWordHistory, KeepsOneChildsWordsFromASharedRecord) {
    TempWorkDir dir;
    const QString logs = dir.Path(QStringLiteral("logs/"));
    QDir().mkpath(logs);
    const QString path = WordRecordPath(logs, QStringLiteral("Alexandra"));
    // The two names differ only after their eighth letter, so both resolve to the same record
    // file, which is what the filtering check depends on.
    ASSERT_EQ(path, WordRecordPath(logs, QStringLiteral("Alexandria")));
    ASSERT_EQ(AppendWordRecord(path, {Line("Alexandra", 0, "WEEK1", "said", false, {"sed"}),
                                      Line("Alexandria", 0, "WEEK1", "were", false, {"wer"}),
                                      Line("Alexandra", 1, "WEEK2", "said", true, {"said"})}),
              AppendResult::Written);
    // An unparsable line goes after the valid ones; the read must skip and count it rather than
    // fail.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("a damaged line\r\n");
    file.close();

    const WordHistory history = ReadWordHistory(logs, QStringLiteral("Alexandra"));
    EXPECT_EQ(history.path, path);
    EXPECT_EQ(history.status, WordRecordRead::Read);
    EXPECT_EQ(history.skipped, 1);
    // Only Alexandra's two 'said' lines count: asked twice, right first try once on day 1, with
    // the misspelling taken from the day-0 miss.
    ASSERT_EQ(history.schedule.Words().size(), 1U);
    const WordReview* said = history.schedule.Find(QStringLiteral("said"));
    ASSERT_NE(said, nullptr);
    EXPECT_EQ(said->timesAsked, 2);
    EXPECT_EQ(said->timesRightFirstTry, 1);
    EXPECT_EQ(said->lastMisspellings, QStringList{QStringLiteral("sed")});
    EXPECT_EQ(history.schedule.Find(QStringLiteral("were")), nullptr);
    // The list a word was last asked from, for a review that has none of its own.
    EXPECT_EQ(history.lastList.value(QStringLiteral("said")), QStringLiteral("WEEK2"));
    // 'were' is Alexandria's, so Alexandra's last-list map has no entry for it either.
    EXPECT_FALSE(history.lastList.contains(QStringLiteral("were")));
}

TEST(ReadWordHistory, AChildWithNoRecordHasNoWords) {
    TempWorkDir dir;
    // The logs directory is never created here, so no record file can exist.
    const WordHistory history =
        ReadWordHistory(dir.Path(QStringLiteral("logs/")), QStringLiteral("Sam"));
    EXPECT_EQ(history.status, WordRecordRead::Missing);
    EXPECT_TRUE(history.schedule.Words().empty());
    EXPECT_FALSE(history.schedule.NextDue().has_value());
}
