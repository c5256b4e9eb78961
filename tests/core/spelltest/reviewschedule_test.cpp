/*
 * Tests ReviewSchedule, which is built from a list of AskedWord rounds and gives each word a
 * WordReview. A review says whether the word was ever missed, when it is due back, whether it is
 * learnt, and how its rounds went. Asked and Day build rounds on days counted from kStart, and
 * Standing turns a review into one line. The parameterised suite rebuilds the schedule after each
 * round of one word and checks the word's standing. The other tests cover lookup by exact
 * spelling, the order of rounds and due words, the daily cap, NextDue and the report order.
 */
#include "core/spelltest/reviewschedule.h"
#include "support/qtprinters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <vector>

using namespace wl;

namespace {

// Day 0 of every case: a Monday.
const QDate kStart(2026, 3, 2);

// Days are offsets from kStart, so the N in Standing's "back day N" is the same offset.
QDate Day(int offset) {
    return kStart.addDays(offset);
}

// The time is parsed as "hh:mm" on the given day. tries defaults to none, for rounds whose typed
// answers a test ignores.
AskedWord Asked(const QString& word, int day, const QString& time, bool right,
                QStringList tries = {}) {
    return {QDateTime(Day(day), QTime::fromString(time, QStringLiteral("hh:mm"))), word, right,
            std::move(tries)};
}

// Where a word stands after a round, as one line: "never missed", "back day 4", "learnt".
QString Standing(const WordReview* review) {
    // A null review means Find has no entry for the word.
    if (review == nullptr)
        return QStringLiteral("never asked");
    if (review->learnt)
        return QStringLiteral("learnt");
    if (!review->Tricky())
        return QStringLiteral("never missed");
    // Only a word that was missed and is not learnt has a due day worth showing; it is given as
    // days from kStart.
    return QStringLiteral("back day %1").arg(kStart.daysTo(review->due));
}

struct Round {
    int day;
    const char* time;
    bool right;
    const char* standing; // after this round
};

struct ScheduleCase {
    const char* name;
    std::vector<Round> rounds;
};

// The case's name in place of its bytes when a case fails.
void PrintTo(const ScheduleCase& c, std::ostream* os) {
    *os << c.name;
}

class WordOverRounds : public testing::TestWithParam<ScheduleCase> {};

TEST_P(WordOverRounds, StandsAsATeacherExpectsAfterEachRound) {
    const ScheduleCase& c = GetParam();
    std::vector<AskedWord> events;
    // The schedule is rebuilt from all the rounds so far after each one, so each standing is
    // checked against exactly the rounds up to that point.
    for (const Round& round : c.rounds) {
        events.push_back(Asked(QStringLiteral("because"), round.day,
                               QString::fromLatin1(round.time), round.right));
        SCOPED_TRACE(QStringLiteral("round on day %1 at %2, %3")
                         .arg(round.day)
                         .arg(QString::fromLatin1(round.time),
                              round.right ? QStringLiteral("right") : QStringLiteral("missed"))
                         .toStdString());
        // Due days are calendar days: in EarlySuccessDoesNotCount, a round at 23:59 on the day
        // before is still early, and one at 00:01 on the due day counts.
        const ReviewSchedule schedule(events);
        EXPECT_EQ(Standing(schedule.Find(QStringLiteral("because"))),
                  QString::fromLatin1(round.standing));
    }
}

// Together the cases give the rules. A miss brings the word back the next day. A right round on or
// after its due day moves the word three days on from that round's day, the next such round seven
// days on, and the one after that makes it learnt. A right round before the due day, or a second
// one on the same day, changes nothing. Any miss, even after the word is learnt or later the same
// day, starts again from the next day. A right round before the first miss counts for nothing.
INSTANTIATE_TEST_SUITE_P(
    Schedule, WordOverRounds,
    testing::Values(
        ScheduleCase{"NeverMissedWordIsNeverTricky",
                     {{0, "09:00", true, "never missed"}, {1, "09:00", true, "never missed"}}},
        ScheduleCase{"FirstTryMissIsDueADayLater", {{0, "09:00", false, "back day 1"}}},
        ScheduleCase{"GoodDueDaysGoThreeThenSevenThenLearnt",
                     {{0, "09:00", false, "back day 1"},
                      {1, "09:00", true, "back day 4"},
                      {4, "09:00", true, "back day 11"},
                      {11, "09:00", true, "learnt"},
                      {12, "09:00", true, "learnt"}}},
        ScheduleCase{"EarlySuccessDoesNotCount",
                     {{0, "09:00", false, "back day 1"},
                      {0, "09:05", true, "back day 1"},
                      {1, "09:00", true, "back day 4"},
                      {2, "09:00", true, "back day 4"},
                      {3, "23:59", true, "back day 4"},
                      {4, "00:01", true, "back day 11"}}},
        ScheduleCase{"LateReviewCountsFromItsOwnDay",
                     {{0, "09:00", false, "back day 1"}, {5, "09:00", true, "back day 8"}}},
        ScheduleCase{"SameDayRepeatsMoveItOnOnce",
                     {{0, "09:00", false, "back day 1"},
                      {0, "09:10", false, "back day 1"},
                      {1, "09:00", true, "back day 4"},
                      {1, "14:00", true, "back day 4"},
                      {1, "15:00", true, "back day 4"}}},
        ScheduleCase{"SameDayMissAfterGoodRoundGoesBackToStart",
                     {{0, "09:00", false, "back day 1"},
                      {1, "09:00", true, "back day 4"},
                      {1, "16:00", false, "back day 2"}}},
        ScheduleCase{"SameDayGoodRoundAfterMissOnDueDayIsEarly",
                     {{0, "09:00", false, "back day 1"},
                      {1, "09:00", false, "back day 2"},
                      {1, "09:05", true, "back day 2"},
                      {2, "09:00", true, "back day 5"}}},
        ScheduleCase{"MissAfterTwoGoodDaysGoesBackToStart",
                     {{0, "09:00", false, "back day 1"},
                      {1, "09:00", true, "back day 4"},
                      {4, "09:00", true, "back day 11"},
                      {11, "09:00", false, "back day 12"},
                      {12, "09:00", true, "back day 15"},
                      {15, "09:00", true, "back day 22"},
                      {22, "09:00", true, "learnt"}}},
        ScheduleCase{"LearntWordMissedIsTrickyAgain",
                     {{0, "09:00", false, "back day 1"},
                      {1, "09:00", true, "back day 4"},
                      {4, "09:00", true, "back day 11"},
                      {11, "09:00", true, "learnt"},
                      {30, "09:00", false, "back day 31"},
                      {31, "09:00", true, "back day 34"}}},
        ScheduleCase{"RightBeforeFirstMissCountsForNothing",
                     {{0, "09:00", true, "never missed"},
                      {1, "09:00", false, "back day 2"},
                      {2, "09:00", true, "back day 5"}}}),
    [](const testing::TestParamInfo<ScheduleCase>& info) { return std::string(info.param.name); });

TEST(ReviewSchedule, StateOnADayIsWaitingUntilDueThenDue) {
    // A miss at 18:00 is due the next calendar day, not 24 hours later. StateOn then gives Waiting
    // before that day and Due on it and every day after, while a word never missed reports
    // NeverMissed.
    const ReviewSchedule schedule({Asked(QStringLiteral("said"), 0, QStringLiteral("18:00"), false),
                                   Asked(QStringLiteral("was"), 0, QStringLiteral("18:00"), true)});
    const WordReview* said = schedule.Find(QStringLiteral("said"));
    ASSERT_NE(said, nullptr);
    EXPECT_EQ(said->StateOn(Day(0)), WordState::Waiting);
    EXPECT_EQ(said->StateOn(Day(1)), WordState::Due);
    EXPECT_EQ(said->StateOn(Day(9)), WordState::Due);
    EXPECT_EQ(said->due, Day(1));
    const WordReview* was = schedule.Find(QStringLiteral("was"));
    ASSERT_NE(was, nullptr);
    EXPECT_EQ(was->StateOn(Day(1)), WordState::NeverMissed);
}

TEST(ReviewSchedule, WordsThatDifferInCaseAreDifferentWords) {
    const ReviewSchedule schedule(
        {Asked(QStringLiteral("Monday"), 0, QStringLiteral("09:00"), false),
         Asked(QStringLiteral("monday"), 0, QStringLiteral("09:01"), true),
         Asked(QStringLiteral("monday"), 1, QStringLiteral("09:00"), true)});
    // Rounds are keyed by exact spelling. "Monday" and "monday" keep separate counts and
    // standings, and "MONDAY" finds nothing, so only the capital spelling, missed on day 0, is due
    // on day 1.
    ASSERT_EQ(schedule.Words().size(), 2U);
    const WordReview* capital = schedule.Find(QStringLiteral("Monday"));
    const WordReview* small = schedule.Find(QStringLiteral("monday"));
    ASSERT_NE(capital, nullptr);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(Standing(capital), QStringLiteral("back day 1"));
    EXPECT_EQ(capital->timesAsked, 1);
    EXPECT_EQ(Standing(small), QStringLiteral("never missed"));
    EXPECT_EQ(small->timesAsked, 2);
    EXPECT_EQ(schedule.Find(QStringLiteral("MONDAY")), nullptr);
    EXPECT_EQ(schedule.DueWords(Day(1)), QStringList{QStringLiteral("Monday")});
}

TEST(ReviewSchedule, RoundsAreTakenByTimeWhateverTheirOrder) {
    // Two computers on one shared folder: a later line can hold an earlier round.
    const ReviewSchedule schedule(
        {Asked(QStringLiteral("friend"), 1, QStringLiteral("09:00"), true),
         Asked(QStringLiteral("friend"), 0, QStringLiteral("09:00"), false)});
    // Rounds are taken in time order. The day 0 miss comes first, so the day 1 right round is on
    // time and moves the word to day 4.
    EXPECT_EQ(Standing(schedule.Find(QStringLiteral("friend"))), QStringLiteral("back day 4"));
}

TEST(ReviewSchedule, RoundsWithNoTimeOrNoWordAreSkipped) {
    const ReviewSchedule schedule({AskedWord{QDateTime(), QStringLiteral("friend"), false, {}},
                                   Asked(QString(), 0, QStringLiteral("09:00"), false)});
    // A round with an invalid QDateTime or an empty word leaves no entry, so the schedule has no
    // words and no next due day.
    EXPECT_TRUE(schedule.Words().empty());
    EXPECT_FALSE(schedule.NextDue().has_value());
}

TEST(ReviewSchedule, CountsAndLastThreeMisspellingsNewestFirst) {
    const QString word = QStringLiteral("because");
    const ReviewSchedule schedule({
        Asked(word, 0, QStringLiteral("09:00"), false,
              {QStringLiteral("becos"), QStringLiteral("becuse"), word}),
        Asked(word, 1, QStringLiteral("09:00"), true, {word}),
        Asked(word, 2, QStringLiteral("09:00"), false,
              {QStringLiteral("Because"), QString(), QStringLiteral("bekause")}),
        Asked(word, 3, QStringLiteral("09:00"), true, {word}),
    });
    const WordReview* review = schedule.Find(word);
    ASSERT_NE(review, nullptr);
    // timesAsked counts all four rounds and timesRightFirstTry the two marked right. Misspellings
    // are taken newest round first, and within a round last try first. Tries equal to the word are
    // dropped, and only three are kept, so "becos" from day 0 falls off.
    EXPECT_EQ(review->timesAsked, 4);
    EXPECT_EQ(review->timesRightFirstTry, 2);
    EXPECT_EQ(review->lastAsked, QDateTime(Day(3), QTime(9, 0)));
    // A capital where the list has none is a misspelling, as in the test; a blank answer
    // shows no spelling.
    EXPECT_EQ(review->lastMisspellings,
              (QStringList{QStringLiteral("bekause"), QStringLiteral("Because"),
                           QStringLiteral("becuse")}));
}

// `count` words missed on successive days, named so the alphabet runs against their due
// days: "word99" is missed on day 0 and due on day 1, "word98" on day 1 and due on day 2.
std::vector<AskedWord> MissedOnSuccessiveDays(int count) {
    std::vector<AskedWord> events;
    events.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        events.push_back(
            Asked(QStringLiteral("word%1").arg(99 - i), i, QStringLiteral("09:00"), false));
    return events;
}

TEST(ReviewSchedule, DueWordsOldestDueFirstAtMostFifteen) {
    // Given newest first, so the order comes from the due days, not the record.
    std::vector<AskedWord> events = MissedOnSuccessiveDays(20);
    std::reverse(events.begin(), events.end());
    const ReviewSchedule schedule(events);

    // By day 30 all twenty words are due, but only the first kReviewSize come back, oldest due day
    // first: word99, due day 1, through word85, due day 15.
    const QStringList due = schedule.DueWords(Day(30));
    ASSERT_EQ(due.size(), ReviewSchedule::kReviewSize);
    EXPECT_EQ(ReviewSchedule::kReviewSize, 15);
    for (int i = 0; i < due.size(); ++i)
        EXPECT_EQ(due[i], QStringLiteral("word%1").arg(99 - i));

    // Day 5: the words missed on days 0 to 4 are due, the rest still wait.
    EXPECT_EQ(
        schedule.DueWords(Day(5)),
        (QStringList{QStringLiteral("word99"), QStringLiteral("word98"), QStringLiteral("word97"),
                     QStringLiteral("word96"), QStringLiteral("word95")}));
    // A smaller limit passed in cuts the list to that size.
    EXPECT_EQ(schedule.DueWords(Day(30), 3).size(), 3);
    // On day 0 nothing is due yet: the earliest miss is due on day 1.
    EXPECT_TRUE(schedule.DueWords(Day(0)).isEmpty());
}

TEST(ReviewSchedule, DueWordsOfOneDayFollowTheAlphabet) {
    const ReviewSchedule schedule(
        {Asked(QStringLiteral("zebra"), 0, QStringLiteral("09:00"), false),
         Asked(QStringLiteral("Apple"), 0, QStringLiteral("09:01"), false),
         Asked(QStringLiteral("apple"), 0, QStringLiteral("09:02"), false),
         Asked(QStringLiteral("moon"), 0, QStringLiteral("09:03"), false)});
    // All four words are due on day 1, so a tie in due day falls back to the words' order, with
    // the capital "Apple" before "apple".
    EXPECT_EQ(schedule.DueWords(Day(1)),
              (QStringList{QStringLiteral("Apple"), QStringLiteral("apple"), QStringLiteral("moon"),
                           QStringLiteral("zebra")}));
}

TEST(ReviewSchedule, NextDueIsTheEarliestTrickyWordsDay) {
    EXPECT_FALSE(ReviewSchedule({}).NextDue().has_value());

    // Never missed and learnt words never come back.
    std::vector<AskedWord> events = {
        Asked(QStringLiteral("was"), 0, QStringLiteral("09:00"), true),
        Asked(QStringLiteral("said"), 0, QStringLiteral("09:00"), false),
        Asked(QStringLiteral("said"), 1, QStringLiteral("09:00"), true),
        Asked(QStringLiteral("said"), 4, QStringLiteral("09:00"), true),
        Asked(QStringLiteral("said"), 11, QStringLiteral("09:00"), true),
    };
    // "was" was never missed and "said" became learnt on day 11, so neither has a due day.
    EXPECT_FALSE(ReviewSchedule(events).NextDue().has_value());

    events.push_back(Asked(QStringLiteral("they"), 11, QStringLiteral("10:00"), false));
    events.push_back(Asked(QStringLiteral("they"), 12, QStringLiteral("10:00"), true));
    events.push_back(Asked(QStringLiteral("when"), 12, QStringLiteral("11:00"), false));
    const ReviewSchedule schedule(events);
    // "they" is back on day 15, "when" on day 13.
    EXPECT_TRUE(schedule.DueWords(Day(12)).isEmpty());
    ASSERT_TRUE(schedule.NextDue().has_value());
    EXPECT_EQ(*schedule.NextDue(), Day(13));
}

TEST(ReviewSchedule, ReportPutsDueWordsFirst) {
    const ReviewSchedule schedule({
        Asked(QStringLiteral("was"), 0, QStringLiteral("09:00"), true),
        Asked(QStringLiteral("said"), 0, QStringLiteral("09:00"), false),
        Asked(QStringLiteral("said"), 1, QStringLiteral("09:00"), true),
        Asked(QStringLiteral("said"), 4, QStringLiteral("09:00"), true),
        Asked(QStringLiteral("said"), 11, QStringLiteral("09:00"), true),
        Asked(QStringLiteral("they"), 10, QStringLiteral("09:00"), false),
        Asked(QStringLiteral("they"), 11, QStringLiteral("09:00"), true),
        Asked(QStringLiteral("when"), 10, QStringLiteral("09:00"), false),
        Asked(QStringLiteral("again"), 9, QStringLiteral("09:00"), false),
        Asked(QStringLiteral("away"), 11, QStringLiteral("09:00"), false),
    });
    // Day 12: "again" due since day 10, "when" since day 11, "away" today; "they" back
    // on day 14.
    QStringList order;
    // Here the three due words come first, oldest due day first. Then comes "they", still waiting,
    // then the learnt "said", then "was", which was never missed.
    for (const WordReview* review : schedule.ReportOrder(Day(12)))
        order.append(review->word);
    EXPECT_EQ(order,
              (QStringList{QStringLiteral("again"), QStringLiteral("when"), QStringLiteral("away"),
                           QStringLiteral("they"), QStringLiteral("said"), QStringLiteral("was")}));
}

} // namespace
