/*
 * Drives TestSession, which runs a spelling round one call at a time. Load takes the words, Start
 * gives the first cues, and each Answer takes one typed answer, or an empty optional to cancel,
 * and returns the next cues until Asking turns false. Line turns each cue into one short line so a
 * whole run compares as a list of strings, and TakeTest feeds answers until the session stops
 * asking. The session's random source is the function passed to its constructor; Randoms feeds it
 * queued numbers so the praise and encouragement sounds are fixed. Later tests cover practice of
 * missed words, reviews, the record of tries and the retry hints.
 */
#include "core/spelltest/testsession.h"
#include "support/qtprinters.h"

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <optional>

using namespace wl;

namespace {

// Passed as an answer, it cancels the try.
const std::optional<QString> kCancel;

// A cue as one line, so a whole test reads as a list.
QString Line(const TestCue& cue) {
    switch (cue.kind) {
    case TestCue::NoWords:
        return QStringLiteral("no words");
    case TestCue::PlayPrompt:
        return QStringLiteral("prompt, then %1").arg(cue.word);
    case TestCue::Ask:
        return QStringLiteral("ask %1 [%2]").arg(cue.caption, cue.text);
    case TestCue::Repaint:
        return QStringLiteral("repaint");
    case TestCue::PlayPraise:
        return QStringLiteral("right%1").arg(cue.number);
    case TestCue::PlayEncouragement:
        return QStringLiteral("wrong%1").arg(cue.number);
    case TestCue::ShowCorrectSpelling:
        return QStringLiteral("correct spelling %1").arg(cue.word);
    case TestCue::PlayFanfare:
        return QStringLiteral("tada");
    case TestCue::ShowScore:
        // For ShowScore the text is the score as shown and the number is the score itself, so
        // "score 66% (66)" checks that both agree.
        return QStringLiteral("score %1 (%2)").arg(cue.text).arg(cue.number);
    case TestCue::RecordScore:
        return QStringLiteral("log %1").arg(cue.number);
    case TestCue::RecordWords:
        return QStringLiteral("record words");
    }
    return QStringLiteral("?");
}

struct Taken {
    QStringList cues;
    int answersLeft = 0;
};

// Gives the session the answers in turn and writes down every cue it gives.
Taken TakeTest(TestSession& session, const std::vector<std::optional<QString>>& answers) {
    Taken run;
    auto note = [&run](const std::vector<TestCue>& cues) {
        for (const TestCue& cue : cues)
            run.cues.append(Line(cue));
    };
    note(session.Start());
    size_t next = 0;
    // Stops at whichever comes first: the session no longer asking, or the answers running out.
    while (session.Asking() && next < answers.size())
        note(session.Answer(answers[next++]));
    // Counts answers never given because the session stopped asking first; the tests expect none.
    run.answersLeft = static_cast<int>(answers.size() - next);
    return run;
}

struct Randoms {
    std::deque<int> values;
    int operator()() {
        // Numbers are handed out in queue order. Asking for more than were queued fails the test
        // and returns 0, so each case states exactly how many random draws its run makes.
        if (values.empty()) {
            ADD_FAILURE() << "a random number nobody queued";
            return 0;
        }
        const int value = values.front();
        values.pop_front();
        return value;
    }
};

} // namespace

TEST(TestSession, AnswersGiveTheirSoundsDialogsAndScore) {
    struct Case {
        const char* name;
        QStringList words;
        std::vector<std::optional<QString>> answers;
        std::deque<int> randoms;
        QStringList cues;
        int rightCount; // after the last answer: the score once the test is over
    };
    // The cues of a first-try answer begin with a repaint, even when the try is cancelled. Each
    // praise or encouragement sound takes one random number, which picks the sound: 0 gives the
    // first and 32767 the last, praise running from right0 to right9 and encouragement from wrong0
    // to wrong4. The pairs 3276/3277 and 6553/6554 sit on either side of a step. A third miss
    // shows the correct spelling with no sound and takes no number. Each retry's Ask holds the
    // previous try as its text.
    const Case cases[] = {
        {"every word right at once",
         {"cat", "dog"},
         {"cat", "dog"},
         {0, 32767},
         {"prompt, then cat", "ask Word #1 of 2 []", "repaint", "right0", "prompt, then dog",
          "ask Word #2 of 2 []", "repaint", "right9", "tada", "score 100% (100)", "log 100",
          "record words"},
         100},
        {"right at the second try is missed, and praised",
         {"ice cream"},
         {"icecream", "ice cream"},
         {16384, 3277},
         {"prompt, then ice cream", "ask Word #1 of 1 []", "repaint", "wrong2", "repaint",
          "prompt, then ice cream", "ask Word #1 of 1 [icecream]", "right1", "tada", "score 0% (0)",
          "log 0", "record words"},
         0},
        {"three misses show the correct spelling",
         {"cat"},
         {"kat", "catt", "ca"},
         {0, 32767},
         {"prompt, then cat", "ask Word #1 of 1 []", "repaint", "wrong0", "repaint",
          "prompt, then cat", "ask Word #1 of 1 [kat]", "wrong4", "repaint", "prompt, then cat",
          "ask Word #1 of 1 [catt]", "correct spelling cat", "repaint", "tada", "score 0% (0)",
          "log 0", "record words"},
         0},
        {"right at the third try",
         {"cat"},
         {"Cat", "kat", "cat"},
         {6553, 6554, 3276},
         {"prompt, then cat", "ask Word #1 of 1 []", "repaint", "wrong0", "repaint",
          "prompt, then cat", "ask Word #1 of 1 [Cat]", "wrong1", "repaint", "prompt, then cat",
          "ask Word #1 of 1 [kat]", "right0", "tada", "score 0% (0)", "log 0", "record words"},
         0},
        {"blanks around the answer and the word are no part of them",
         {"cat", " ice cream "},
         {" cat  ", "ice cream\t"},
         {0, 0},
         {"prompt, then cat", "ask Word #1 of 2 []", "repaint", "right0",
          "prompt, then  ice cream ", "ask Word #2 of 2 []", "repaint", "right0", "tada",
          "score 100% (100)", "log 100", "record words"},
         100},
        {"two of three is 66, not 67",
         {"one", "two", "three"},
         {"one", "", "", "", "three"},
         {32767, 0, 0, 32767},
         {"prompt, then one",
          "ask Word #1 of 3 []",
          "repaint",
          "right9",
          "prompt, then two",
          "ask Word #2 of 3 []",
          "repaint",
          "wrong0",
          "repaint",
          "prompt, then two",
          "ask Word #2 of 3 []",
          "wrong0",
          "repaint",
          "prompt, then two",
          "ask Word #2 of 3 []",
          "correct spelling two",
          "repaint",
          "prompt, then three",
          "ask Word #3 of 3 []",
          "repaint",
          "right9",
          "tada",
          "score 66% (66)",
          "log 66",
          "record words"},
         66},
        {"cancel at a first try ends the test with nothing recorded",
         {"one", "two", "three"},
         {"onw", "one", kCancel},
         {0, 0},
         {"prompt, then one", "ask Word #1 of 3 []", "repaint", "wrong0", "repaint",
          "prompt, then one", "ask Word #1 of 3 [onw]", "right0", "prompt, then two",
          "ask Word #2 of 3 []", "repaint"},
         2},
        {"cancel at the very first try",
         {"cat"},
         {kCancel},
         {},
         {"prompt, then cat", "ask Word #1 of 1 []", "repaint"},
         1},
        {"cancel at a second try gives the word up, missed",
         {"cat", "dog"},
         {"kat", kCancel, "dog"},
         {0, 0},
         {"prompt, then cat", "ask Word #1 of 2 []", "repaint", "wrong0", "repaint",
          "prompt, then cat", "ask Word #1 of 2 [kat]", "prompt, then dog", "ask Word #2 of 2 []",
          "repaint", "right0", "tada", "score 50% (50)", "log 50", "record words"},
         50},
        {"cancel at a third try gives the word up without the correct spelling",
         {"cat"},
         {"kat", "ca", kCancel},
         {0, 0},
         {"prompt, then cat", "ask Word #1 of 1 []", "repaint", "wrong0", "repaint",
          "prompt, then cat", "ask Word #1 of 1 [kat]", "wrong0", "repaint", "prompt, then cat",
          "ask Word #1 of 1 [ca]", "tada", "score 0% (0)", "log 0", "record words"},
         0},
        {"a list with no words", {}, {}, {}, {"no words"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Randoms randoms{c.randoms};
        TestSession session([&randoms] { return randoms(); });
        session.Load(c.words);
        EXPECT_EQ(session.WordCount(), c.words.size());
        // Before the test, RightCount equals the word count. After a finished test it holds the
        // percentage of words right at the first try, rounded down, so 2 of 3 gives 66. A
        // cancelled test leaves it at the word count less the words missed so far.
        EXPECT_EQ(session.RightCount(), c.words.size());
        // Cancelling at a first try ends the test with no score cues. Cancelling a retry gives the
        // word up as missed, with no sound and no correct spelling, and the test goes on.
        const Taken run = TakeTest(session, c.answers);
        EXPECT_EQ(run.cues, c.cues);
        EXPECT_EQ(run.answersLeft, 0);
        EXPECT_TRUE(randoms.values.empty()) << randoms.values.size() << " random numbers unused";
        EXPECT_FALSE(session.Asking());
        EXPECT_EQ(session.RightCount(), c.rightCount);
        EXPECT_EQ(session.WordCount(), c.words.size());
        // Once the test is over, a further answer gives no cues.
        EXPECT_TRUE(session.Answer(QStringLiteral("late")).empty());
    }
}

namespace {

// The cues of a whole round with every answer right except those in `wrong`, which
// are answered wrong three times.
struct Round {
    QStringList asked;
    QStringList endCues;
    bool offersPractice = false;
};
// Answers "x" for each word in wrong; it matches none of these words, so that word is missed three
// times. Every other word is answered right at once. The word answered is the one from the latest
// PlayPrompt, and a retry's prompt for the same word is not added to asked again. The loop returns
// once the session stops asking, after the cues of the final answer have been read.
Round AnswerRound(TestSession& session, std::vector<TestCue> cues, const QStringList& wrong) {
    Round round;
    QString word;
    for (;;) {
        for (const TestCue& cue : cues) {
            if (cue.kind == TestCue::PlayPrompt) {
                word = cue.word;
                if (round.asked.isEmpty() || round.asked.last() != word)
                    round.asked.append(word);
            }
            if (cue.kind == TestCue::ShowScore || cue.kind == TestCue::RecordScore ||
                cue.kind == TestCue::RecordWords)
                round.endCues.append(Line(cue));
            if (cue.kind == TestCue::ShowScore)
                round.offersPractice = cue.offersPractice;
        }
        if (!session.Asking())
            return round;
        cues = session.Answer(wrong.contains(word) ? QStringLiteral("x") : word);
    }
}

} // namespace

TEST(TestSession, PracticeAsksTheMissedWordsInOrderAndLogsNoScore) {
    struct Case {
        const char* name;
        QStringList words;
        QStringList wrong;
        QStringList missed;
        QStringList endCues;
        bool offered;
    };
    const QStringList five{"cat", "dog", "sun", "pie", "egg"};
    const Case cases[] = {
        {"two of five missed",
         five,
         {"egg", "dog"},
         {"dog", "egg"},
         {"score 60% (60)", "log 60", "record words"},
         true},
        {"none missed offers nothing",
         five,
         {},
         {},
         {"score 100% (100)", "log 100", "record words"},
         false},
        {"all missed",
         {"cat", "dog"},
         {"cat", "dog"},
         {"cat", "dog"},
         {"score 0% (0)", "log 0", "record words"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSession session([] { return 0; });
        session.Load(c.words);
        const Round main = AnswerRound(session, session.Start(), c.wrong);
        EXPECT_EQ(main.asked, c.words);
        EXPECT_EQ(main.endCues, c.endCues);
        EXPECT_EQ(main.offersPractice, c.offered);
        // MissedWords follows the order in which the words were asked, not the order of wrong:
        // "egg" and "dog" give "dog", "egg".
        EXPECT_EQ(session.MissedWords(), c.missed);
        EXPECT_FALSE(session.Practising());
        if (!c.offered)
            continue;

        // The practice: one of the missed words is missed again.
        const Round practice = AnswerRound(session, session.StartPractice(), {c.missed.first()});
        EXPECT_TRUE(session.Practising());
        EXPECT_EQ(practice.asked, c.missed);
        // The practice misses its first word again, so its score is (n − 1) × 100 / n, which is 50
        // for two missed words. It gives no log cue and offers no further practice.
        const int score = static_cast<int>((c.missed.size() - 1) * 100 / c.missed.size());
        EXPECT_EQ(practice.endCues, (QStringList{QStringLiteral("score %1% (%1)").arg(score),
                                                 QStringLiteral("record words")})); // no log entry
        EXPECT_FALSE(practice.offersPractice);
        EXPECT_EQ(session.RightCount(), score);

        // A list loaded afterwards is a test again.
        session.Load(c.words);
        EXPECT_FALSE(session.Practising());
        // A test answered fully right logs its score again, so the log cue is back.
        EXPECT_EQ(AnswerRound(session, session.Start(), {}).endCues,
                  (QStringList{"score 100% (100)", "log 100", "record words"}));
    }
}

TEST(TestSession, PracticeCaptionsCountTheMissedWordsOnly) {
    TestSession session([] { return 0; });
    session.Load({"cat", "dog", "sun"});
    AnswerRound(session, session.Start(), {"sun"});
    const std::vector<TestCue> cues = session.StartPractice();
    // The second of the two cues is the Ask. Its caption and WordCount count only the one missed
    // word, "sun".
    ASSERT_EQ(cues.size(), 2u);
    EXPECT_EQ(cues[1].caption, "Word #1 of 1");
    EXPECT_EQ(session.WordCount(), 1);
}

namespace {

// Each word reads as "word right|missed [tries]" with the tries joined by "|", so an empty try
// shows as nothing between two bars.
QString Tries(const std::vector<WordTries>& asked) {
    QStringList words;
    for (const WordTries& w : asked)
        words.append(QStringLiteral("%1 %2 [%3]")
                         .arg(w.word,
                              w.firstTryRight ? QStringLiteral("right") : QStringLiteral("missed"),
                              w.tries.join(u'|')));
    return words.join(QStringLiteral(", "));
}

} // namespace

// The word record keeps what the child typed: every confirmed try, and nothing for a try
// given up.
TEST(TestSession, KeepsEveryWordsTriesForTheRecord) {
    struct Case {
        const char* name;
        QStringList words;
        std::vector<std::optional<QString>> answers;
        const char* asked;
    };
    // Tries are kept as typed, blanks included (" cat "), and an empty try stays as an empty
    // entry. A cancelled try is not kept, and a test cancelled at a first try keeps only the words
    // finished before it. A word that is right only at a later try is recorded as missed.
    const Case cases[] = {
        {"right at once", {"cat", "dog"}, {"cat", "dog"}, "cat right [cat], dog right [dog]"},
        {"right at the third try", {"cat"}, {"Cat", "kat", " cat "}, "cat missed [Cat|kat| cat ]"},
        {"three misses", {"cat"}, {"kat", "", "ca"}, "cat missed [kat||ca]"},
        {"a try given up is no try",
         {"cat", "dog"},
         {"kat", kCancel, "dog"},
         "cat missed [kat], dog right [dog]"},
        {"cancel at a first try keeps the words answered before it",
         {"cat", "dog"},
         {"cat", kCancel},
         "cat right [cat]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSession session([] { return 0; });
        session.Load(c.words);
        TakeTest(session, c.answers);
        EXPECT_EQ(Tries(session.Asked()), QString::fromUtf8(c.asked));
    }

    // Each round starts its own: the practice keeps only its words.
    TestSession session([] { return 0; });
    session.Load({"cat", "dog"});
    // Here "cat" is missed ("kat" then "cat") and "dog" is right, so the practice asks "cat" alone
    // and Asked shows only that round.
    TakeTest(session, {"kat", "cat", "dog"});
    session.StartPractice();
    session.Answer(QStringLiteral("cat"));
    EXPECT_EQ(Tries(session.Asked()), QStringLiteral("cat right [cat]"));
    EXPECT_EQ(session.Kind(), RoundKind::Practice);
}

// A review is asked as a test is, but its score never goes to the log: only its words go
// to the record. Its missed words may be practised, as a test's are.
TEST(TestSession, AReviewRecordsItsWordsButNoScore) {
    TestSession session([] { return 0; });
    // Loading with RoundKind::Review makes Kind report Review until StartPractice switches it to
    // Practice.
    session.Load({"said", "were", "because"}, RoundKind::Review);
    EXPECT_EQ(session.Kind(), RoundKind::Review);
    const Round review = AnswerRound(session, session.Start(), {"were"});
    EXPECT_EQ(review.asked, (QStringList{"said", "were", "because"}));
    // Missing one of three gives 66; it is shown, but unlike a test's score it is never logged.
    EXPECT_EQ(review.endCues, (QStringList{"score 66% (66)", "record words"}));
    EXPECT_TRUE(review.offersPractice);

    const Round practice = AnswerRound(session, session.StartPractice(), {});
    EXPECT_EQ(session.Kind(), RoundKind::Practice);
    EXPECT_EQ(practice.asked, QStringList{"were"});
    EXPECT_EQ(practice.endCues, (QStringList{"score 100% (100)", "record words"}));
    EXPECT_FALSE(practice.offersPractice);
}

// After a miss the next try says which try it is, and when only the capitals were wrong,
// says so: capitals are spelling, and a child with Caps Lock on must see why.
TEST(TestSession, ARetrySaysWhichTryAndWhenOnlyCapitalsWereWrong) {
    struct Case {
        const char* name;
        const char* word;
        std::vector<std::optional<QString>> answers;
        QStringList hints; // of every Ask, in turn
    };
    const QString second = QStringLiteral("Not quite. Try again (2 of 3)");
    const QString third = QStringLiteral("Not quite. Try again (3 of 3)");
    const QString capitals = QStringLiteral("\nCheck your capital letters.");
    // The first Ask has an empty hint. Each retry names its try out of three and adds the capitals
    // line only when the last try matched the word but for case, once leading and trailing blanks
    // are dropped. So " CAT " for "cat" gets the line, and "Kat", which also has a wrong letter,
    // does not.
    const Case cases[] = {
        {"right at once", "cat", {"cat"}, {""}},
        {"two misses", "cat", {"kat", "ca", "cat"}, {"", second, third}},
        {"capitals only",
         "Monday",
         {"monday", "MONDAY", "Monday"},
         {"", second + capitals, third + capitals}},
        {"capitals and blanks", "cat", {" CAT ", "cat"}, {"", second + capitals}},
        {"a letter wrong and capitals", "cat", {"Kat", "cat"}, {"", second}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSession session([] { return 0; });
        session.Load({QString::fromUtf8(c.word)});
        QStringList hints;
        auto note = [&hints](const std::vector<TestCue>& cues) {
            for (const TestCue& cue : cues) {
                if (cue.kind == TestCue::Ask)
                    hints.append(cue.hint);
            }
        };
        note(session.Start());
        EXPECT_TRUE(session.AtFirstTry());
        for (const auto& answer : c.answers)
            note(session.Answer(answer));
        EXPECT_EQ(hints, c.hints);
        EXPECT_FALSE(session.Asking());
    }
}
