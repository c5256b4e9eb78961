/*
 * Tests WordReport, which takes a ReviewSchedule built from asked words and a day treated as
 * today, and puts each word in a state: tricky and due, tricky and waiting, learnt, or never
 * missed. From that it renders rows, headings, a summary and the tricky-word list, with waiting
 * dates in the locale's short form. One fixed month of rounds is read on several days to show that
 * states and order follow today. The last test runs a shared record file through ReadWordHistory
 * into a report, checking that only one child's words appear and that the file is left byte for
 * byte as it was.
 */
#include "core/spelltest/wordhistory.h"
#include "core/spelltest/wordreport.h"
#include "support/workdir.h"

#include <QFile>

#include <gtest/gtest.h>

#include <vector>

using namespace wl;
using namespace wl::test;

namespace {

// Day 0 of every case: a Monday.
const QDate kStart(2026, 3, 2);

// Every date in these tests is an offset from kStart, so a date in an expected string is kStart
// plus that many days.
QDate Day(int offset) {
    return kStart.addDays(offset);
}

// One asked word at 9:30 on the given day: the word, whether the first try was right, and every
// try in order.
AskedWord Asked(const char* word, int day, bool right, QStringList tries) {
    return {QDateTime(Day(day), QTime(9, 30)), QString::fromUtf8(word), right, std::move(tries)};
}

const QLocale kBritish(QLocale::English, QLocale::UnitedKingdom);

// A month of rounds with a word in every state on day 3.
std::vector<AskedWord> Month() {
    // 'Said' and 'said' stay two words because case tells them apart. 'they' is missed once, then
    // right on days 1, 4 and 11, which the expected rows show as learnt; 'were' and 'friend' are
    // missed once and twice and stay tricky.
    return {
        Asked("cat", 0, true, {"cat"}),
        Asked("Said", 0, true, {"Said"}),
        Asked("said", 0, false, {"sed", "sayd", "said"}),
        Asked("were", 0, false, {"wer", "were"}),
        Asked("they", 0, false, {"thay", "they"}),
        Asked("friend", 0, false, {"frend", "freind", "friend"}),
        Asked("were", 1, true, {"were"}),
        Asked("they", 1, true, {"they"}),
        // A blank try is no misspelling, and the word itself is none either.
        Asked("friend", 1, false, {"", "fiend", "friend"}),
        Asked("they", 4, true, {"they"}),
        Asked("they", 11, true, {"they"}),
    };
}

// Flattens each row into its cell texts joined by '|' so a whole report compares as one string
// list; an empty misspellings cell leaves a trailing '|'.
QStringList RowTexts(const WordReport& report, const QLocale& locale) {
    QStringList rows;
    for (const WordReportRow& row : report.Rows())
        rows.append(WordReport::Texts(row, locale).join(u'|'));
    return rows;
}

} // namespace

// Due words first, oldest due first; then waiting, learnt and never missed words, each with
// its counts and its last three misspellings, newest first.
TEST(WordReport, RowsOnAScriptedDayAreSortedWithTheirCountsAndMisspellings) {
    // Day 12 is past every due day, so every tricky word is due. 'friend' shows 2 asked and 0
    // right first time, with its misspellings newest first: 'fiend' from day 1, then 'freind' and
    // 'frend' from day 0; the blank try and the correct final try are dropped.
    const WordReport report(ReviewSchedule(Month()), Day(12));
    EXPECT_EQ(report.Today(), Day(12));
    EXPECT_EQ(RowTexts(report, kBritish), QStringList({
                                              "said|Tricky: due|1|0|sayd, sed",
                                              "friend|Tricky: due|2|0|fiend, freind, frend",
                                              "were|Tricky: due|2|1|wer",
                                              "they|Learnt|4|3|thay",
                                              "cat|Never missed|1|1|",
                                              "Said|Never missed|1|1|",
                                          }))
        << "the two kinds of 'said' are told apart by case, as in a test";
    // The due rows are ordered by due day: 'friend', missed again on day 1, is due on day 2, and
    // 'were', missed on day 0 and right on day 1, is due on day 4.
    EXPECT_EQ(report.Rows().at(1).due, Day(2));
    EXPECT_EQ(report.Rows().at(2).due, Day(4));
    EXPECT_EQ(report.TrickyWords(), QStringList({"said", "friend", "were"}));
    EXPECT_EQ(report.Summary(),
              "Words asked: 6. Tricky and due: 3. Tricky and waiting: 0. Learnt: 1.");
}

// The same record seen on different days: the states, the order and the totals follow
// today, and a waiting word shows its day in the locale's short date.
TEST(WordReport, StatesFollowTodayAndAWaitingWordShowsItsDayInTheLocalesShortDate) {
    // Each case pairs a day with a locale, so state changes and short-date formatting are checked
    // together.
    struct Case {
        int today;
        QLocale locale;
        QStringList states; // "word: state" in the report's order
        QString summary;
    };
    const QLocale american(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    // On day 1, 'friend' and 'were' wait until days 2 and 4. By day 2 'friend' is due as well,
    // while 'were' still waits on day 3, so its date appears in British, American and German short
    // form.
    const std::vector<Case> cases = {
        {1,
         kBritish,
         {"said: Tricky: due", "friend: Tricky: back on 04/03/2026",
          "were: Tricky: back on 06/03/2026", "they: Learnt", "cat: Never missed",
          "Said: Never missed"},
         "Words asked: 6. Tricky and due: 1. Tricky and waiting: 2. Learnt: 1."},
        {2,
         american,
         {"said: Tricky: due", "friend: Tricky: due", "were: Tricky: back on 3/6/26",
          "they: Learnt", "cat: Never missed", "Said: Never missed"},
         "Words asked: 6. Tricky and due: 2. Tricky and waiting: 1. Learnt: 1."},
        {3,
         german,
         {"said: Tricky: due", "friend: Tricky: due", "were: Tricky: back on 06.03.26",
          "they: Learnt", "cat: Never missed", "Said: Never missed"},
         "Words asked: 6. Tricky and due: 2. Tricky and waiting: 1. Learnt: 1."},
    };
    // One schedule is reused for every case; only the day and the locale passed to the report
    // change.
    const ReviewSchedule schedule(Month());
    for (const Case& c : cases) {
        // Puts the day and the locale name into any failure message.
        SCOPED_TRACE(QStringLiteral("day %1, %2").arg(c.today).arg(c.locale.name()).toStdString());
        const WordReport report(schedule, Day(c.today));
        QStringList states;
        for (const WordReportRow& row : report.Rows())
            states.append(row.word + QStringLiteral(": ") + WordReport::StateText(row, c.locale));
        EXPECT_EQ(states, c.states);
        EXPECT_EQ(report.Summary(), c.summary);
    }
}

TEST(WordReport, TrickyWordsAreTheDueThenTheWaitingOnesInTheReportsOrder) {
    // On day 1 the tricky words split into one due word ('said') and two waiting ones, and
    // TrickyWords lists the due one before the waiting ones.
    const WordReport report(ReviewSchedule(Month()), Day(1));
    EXPECT_EQ(report.Count(WordState::Due), 1);
    EXPECT_EQ(report.Count(WordState::Waiting), 2);
    EXPECT_EQ(report.Count(WordState::Learnt), 1);
    EXPECT_EQ(report.Count(WordState::NeverMissed), 2);
    EXPECT_EQ(report.TrickyWords(), QStringList({"said", "friend", "were"}));
}

TEST(WordReport, NoWordsGiveNoRowsAndNoTrickyWords) {
    // An empty word list still yields a summary, with every count at zero.
    const WordReport report(ReviewSchedule({}), Day(0));
    EXPECT_TRUE(report.Rows().empty());
    EXPECT_TRUE(report.TrickyWords().isEmpty());
    EXPECT_EQ(report.Summary(),
              "Words asked: 0. Tricky and due: 0. Tricky and waiting: 0. Learnt: 0.");
}

TEST(WordReport, HeadingsMatchTheTextsOfARow) {
    const WordReport report(ReviewSchedule(Month()), Day(1));
    EXPECT_EQ(WordReport::Headings(),
              QStringList({"Word", "State", "Asked", "Right first time", "Last misspellings"}));
    // The first row's cell count must equal the number of headings, so each row lines up with the
    // header.
    EXPECT_EQ(WordReport::Texts(report.Rows().front(), kBritish).size(),
              WordReport::Headings().size());
}

// Two children whose names share their first eight letters share one record file: each
// one's report holds that child's words only, and a damaged line is skipped, not mended.
TEST(WordReport, AChildSharingTheRecordSeesOnlyHerOwnWords) {
    TempWorkDir dir;
    const QString logs = dir.Path(QStringLiteral("logs/"));
    QDir().mkpath(logs);
    // 'Charlotte' and 'Charlotta' share their first eight letters, so both children map to one
    // record file.
    const QString path = WordRecordPath(logs, QStringLiteral("Charlotte"));
    ASSERT_EQ(path, WordRecordPath(logs, QStringLiteral("Charlotta")));
    const auto line = [](const char* name, int day, const char* word, bool right,
                         QStringList tries) {
        return WordRecordLine{QDateTime(Day(day), QTime(10, 0)),
                              QString::fromUtf8(name),
                              RoundKind::Test,
                              QStringLiteral("WEEK1"),
                              QString::fromUtf8(word),
                              right,
                              std::move(tries)};
    };
    // The children miss 'said' with different misspellings and differ on 'were', so reading the
    // other child's lines would change the counts or the misspellings.
    ASSERT_EQ(AppendWordRecord(path, {line("Charlotte", 0, "said", false, {"sed", "said"}),
                                      line("Charlotta", 0, "said", false, {"sedd", "said"}),
                                      line("Charlotta", 0, "were", false, {"wer", "were"}),
                                      line("Charlotte", 0, "were", true, {"were"})}),
              AppendResult::Written);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::Append));
        // A line that ends after the list field, with a bare newline, must be skipped and counted.
        file.write("2026-03-02T10:00:00\tCharlotte\ttest\tWEEK1\n");
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The bytes before the read are kept to show that reading leaves the file unchanged, damaged
    // line included.
    const QByteArray before = file.readAll();
    file.close();

    const WordHistory history = ReadWordHistory(logs, QStringLiteral("Charlotte"));
    EXPECT_EQ(history.skipped, 1);
    // On day 0, Charlotte's 'said' miss waits until the next day and her 'were' was right first
    // time, so Charlotta's 'sedd' and her miss on 'were' must not appear.
    const WordReport report(history.schedule, Day(0));
    EXPECT_EQ(RowTexts(report, kBritish),
              QStringList({"said|Tricky: back on 03/03/2026|1|0|sed", "were|Never missed|1|1|"}));

    // The file is read again and compared byte for byte: skipping a line must not rewrite the
    // file.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}
