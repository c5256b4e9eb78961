/*
 * Runs one spelling round as a small state machine over the states Idle, FirstTry and Retry. Load
 * takes the words, Start asks the first one, and each Answer returns the cues the front end
 * carries out in order until the next Ask or the round's end. The per-word results gather in
 * asked_ and missed_, while rightCount_ counts down from the word count. NextWord ends the round
 * by turning that count into a percent and adding the score and record cues. StartPractice reloads
 * the words just missed as a new round.
 */
#include "core/spelltest/testsession.h"

#include <QCoreApplication>

#include <utility>

namespace wl {

namespace {
constexpr int kRetries = 2; // tries after the first
constexpr int kPraiseSounds = 10;
constexpr int kEncouragementSounds = 5;
// The random source gives 0 to 32767, so scaling by a sound count over this range picks an index
// below that count: 32767 * 10 / 32768 is 9.
constexpr int kRandomRange = 32768;

TestCue Cue(TestCue::Kind kind) {
    TestCue cue;
    cue.kind = kind;
    return cue;
}
} // namespace

TestSession::TestSession(std::function<int()> random) : random_(std::move(random)) {}

void TestSession::Load(QStringList words, RoundKind kind) {
    words_ = std::move(words);
    wordCount_ = static_cast<int>(words_.size());
    // Every word counts as right until its first try misses.
    rightCount_ = wordCount_;
    kind_ = kind;
    asked_.clear();
    state_ = State::Idle;
}

std::vector<TestCue> TestSession::StartPractice() {
    // Load takes its list by value, so the missed words are copied into words_ before Start clears
    // missed_; a reference would leave the practice round empty.
    Load(missed_, RoundKind::Practice);
    return Start();
}

std::vector<TestCue> TestSession::Start() {
    rightCount_ = wordCount_;
    index_ = 0;
    missed_.clear();
    asked_.clear();
    std::vector<TestCue> cues;
    if (wordCount_ == 0) {
        state_ = State::Idle;
        cues.push_back(Cue(TestCue::NoWords));
        return cues;
    }
    AskWord(cues, QString());
    state_ = State::FirstTry;
    return cues;
}

std::vector<TestCue> TestSession::Answer(const std::optional<QString>& answer) {
    std::vector<TestCue> cues;
    if (state_ == State::Idle)
        return cues;
    // A non-Idle state is only reached after AskWord, so index_ here names a word still to be
    // answered.
    const QString word = words_.at(index_);
    if (state_ == State::FirstTry) {
        // A synchronous sound may follow, and the window under the dialog should
        // not stay unpainted while it plays.
        cues.push_back(Cue(TestCue::Repaint));
        if (!answer) {
            state_ = State::Idle; // Cancel at a first try ends the test, nothing recorded
            return cues;
        }
        lastAnswer_ = *answer;
        retries_ = 0;
        // The WordTries entry is made once, at the first try; later tries append to asked_.back(),
        // which is this word as long as the state is Retry.
        asked_.push_back({word, Spells(lastAnswer_, word), {lastAnswer_}});
        if (!Spells(lastAnswer_, word)) {
            --rightCount_;
            missed_.append(word);
        }
    } else {
        if (!answer) {
            NextWord(cues); // the word is given up, and was missed at its first try
            return cues;
        }
        lastAnswer_ = *answer;
        ++retries_;
        asked_.back().tries.append(lastAnswer_);
    }

    if (Spells(lastAnswer_, word)) {
        TestCue praise = Cue(TestCue::PlayPraise);
        praise.number = random_() * kPraiseSounds / kRandomRange;
        cues.push_back(praise);
        NextWord(cues);
    } else if (retries_ < kRetries) {
        TestCue encouragement = Cue(TestCue::PlayEncouragement);
        encouragement.number = random_() * kEncouragementSounds / kRandomRange;
        cues.push_back(encouragement);
        cues.push_back(Cue(TestCue::Repaint));
        //: Under the answer box after a miss: the try that comes now, of three.
        QString hint = QCoreApplication::translate("TestSession", "Not quite. Try again (%1 of %2)")
                           .arg(retries_ + 2)
                           .arg(kRetries + 1);
        // An answer equal to the word but for case gets the capitals reminder.
        if (lastAnswer_.trimmed().compare(word.trimmed(), Qt::CaseInsensitive) == 0)
            hint +=
                u'\n' + QCoreApplication::translate("TestSession", "Check your capital letters.");
        AskWord(cues, lastAnswer_, hint); // the box shows the answer just given
        state_ = State::Retry;
    } else {
        TestCue correct = Cue(TestCue::ShowCorrectSpelling);
        correct.word = word;
        cues.push_back(correct);
        cues.push_back(Cue(TestCue::Repaint));
        NextWord(cues);
    }
    return cues;
}

bool TestSession::Spells(const QString& answer, const QString& word) {
    return answer.trimmed() == word.trimmed();
}

void TestSession::AskWord(std::vector<TestCue>& cues, const QString& answer, const QString& hint) {
    TestCue prompt = Cue(TestCue::PlayPrompt);
    prompt.word = words_.at(index_);
    cues.push_back(prompt);
    TestCue ask = Cue(TestCue::Ask);
    ask.caption = Caption();
    ask.text = answer;
    ask.hint = hint;
    cues.push_back(ask);
}

void TestSession::NextWord(std::vector<TestCue>& cues) {
    if (++index_ < wordCount_) {
        AskWord(cues, QString());
        state_ = State::FirstTry;
        return;
    }
    state_ = State::Idle;
    // wordCount_ is never 0 here, because Start stops at NoWords. The product is taken in long
    // long so a large list cannot overflow, and it rounds down: 7 right of 9 gives 700 / 9 = 77.
    rightCount_ = static_cast<int>(static_cast<long long>(rightCount_) * 100 / wordCount_);
    cues.push_back(Cue(TestCue::PlayFanfare));
    TestCue score = Cue(TestCue::ShowScore);
    score.number = rightCount_;
    score.text = QStringLiteral("%1%").arg(rightCount_);
    // A practice round offers no further practice, and a round with no misses has nothing to
    // practise.
    score.offersPractice = kind_ != RoundKind::Practice && !missed_.isEmpty();
    cues.push_back(score);
    if (kind_ == RoundKind::Test) {
        TestCue record = Cue(TestCue::RecordScore);
        record.number = rightCount_;
        cues.push_back(record);
    }
    // RecordWords is the last cue of every finished round, whatever its kind.
    cues.push_back(Cue(TestCue::RecordWords));
}

QString TestSession::Caption() const {
    //: Above the answer box during a test: which word this is, of how many.
    return QCoreApplication::translate("TestSession", "Word #%1 of %2")
        .arg(index_ + 1)
        .arg(wordCount_);
}

} // namespace wl
