#pragma once

#include "core/spelltest/roundkind.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace wl {

// One thing the front end of a test does, in the order the session gives them.
struct TestCue {
    enum Kind {
        NoWords,             // the list has no word to ask: warn, nothing is recorded
        PlayPrompt,          // "wordis.wav" to its end, then `word`'s recording starts
        Ask,                 // one try: `caption` above the box, `text` in it, `hint` under it
        Repaint,             // the main window at once: a dialog or box over it has closed
        PlayPraise,          // praise sound `number` (right0 to right9), to its end
        PlayEncouragement,   // encouragement sound `number` (wrong0 to wrong4), to its end
        ShowCorrectSpelling, // beep and show `word` after the third miss
        PlayFanfare,         // "tada.wav", playing on under the score
        ShowScore,           // the score dialog: `text` ("70%") for `number` percent
        RecordScore,         // the log entry for `number` percent (a list's test only)
        RecordWords,         // the round is over: its words and tries go to the word record
    };
    Kind kind = Repaint;
    int number = 0;
    // ShowScore: the dialog offers a practice round of the words missed.
    bool offersPractice = false;
    QString word;
    QString caption;
    QString text;
    // Ask: after a miss, what the child should know before the next try.
    QString hint;
};

// One word of a round, as the child answered it.
struct WordTries {
    QString word;
    bool firstTryRight = false;
    QStringList tries; // each answer confirmed, in order; a try cancelled is not one

    bool operator==(const WordTries&) const = default;
};

// The words, tries and score of a spelling test, with no widget: each answer is
// given to the session, which says what to play and show next. Every word gets up
// to three tries; a word whose first answer is wrong is missed, once, whatever
// follows; the score is the whole percent of words right at the first try. Blanks
// before and after the answer and the word are not part of either; letter case is.
class TestSession {
public:
    // `random` gives numbers from 0 to 32767 for the praise and encouragement sounds.
    explicit TestSession(std::function<int()> random);

    // The words of a round, asked in order; WordCount and RightCount become their number.
    // Only a list's test has its score recorded in the log.
    void Load(QStringList words, RoundKind kind = RoundKind::Test);
    RoundKind Kind() const { return kind_; }
    // The words asked so far in the round given last, with what was typed at each try.
    const std::vector<WordTries>& Asked() const { return asked_; }
    // The words missed at their first try in the round given last, in the order asked.
    const QStringList& MissedWords() const { return missed_; }
    // A round of the words just missed, asked as a test is: its score is shown but
    // never goes to the log, and it offers no practice round of its own.
    std::vector<TestCue> StartPractice();
    bool Practising() const { return kind_ == RoundKind::Practice; }

    int WordCount() const { return wordCount_; }
    // Counts down a missed word at a time; once the test is over, the score in percent.
    int RightCount() const { return rightCount_; }
    // The log has taken the score.
    void ClearRightCount() { rightCount_ = 0; }

    // The cues up to the first try of the first word, or NoWords.
    std::vector<TestCue> Start();
    // The answer confirmed at the try just asked, or nothing when it was cancelled:
    // the cues up to the next try, or to the end of the test.
    std::vector<TestCue> Answer(const std::optional<QString>& answer);
    // True while the last cue given was an Ask that waits for its answer.
    bool Asking() const { return state_ != State::Idle; }
    // True while that Ask is a word's first try, where a cancel ends the round.
    bool AtFirstTry() const { return state_ == State::FirstTry; }
    // Whether `answer` spells `word`: the same letters in the same case, blanks at
    // either end aside.
    static bool Spells(const QString& answer, const QString& word);

private:
    enum class State { Idle, FirstTry, Retry };

    void AskWord(std::vector<TestCue>& cues, const QString& answer, const QString& hint = {});
    void NextWord(std::vector<TestCue>& cues);
    QString Caption() const;

    std::function<int()> random_;
    QStringList words_;
    int wordCount_ = 0;
    int rightCount_ = 0;
    int index_ = 0;      // the word being asked
    int retries_ = 0;    // tries after the first
    QString lastAnswer_; // confirmed at the word's last try
    QStringList missed_;
    std::vector<WordTries> asked_;
    RoundKind kind_ = RoundKind::Test;
    State state_ = State::Idle;
};

} // namespace wl
