#pragma once

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace wl {

// One word asked in a round (test, practice or review), as a child's word record holds it.
struct AskedWord {
    QDateTime when; // local date and time of the round
    QString word;   // as the list holds it: case counts
    bool firstTryRight = false;
    QStringList tries; // what was typed at each try, in order
};

// Where a word stands on a given day.
enum class WordState {
    NeverMissed, // asked, never missed at its first try
    Due,         // tricky, and its day to come back has come
    Waiting,     // tricky, back on `due`
    Learnt,      // right at the first try on three days it was due since its last miss
};

// What the rounds so far say about one word.
struct WordReview {
    QString word;
    // Tricky words: the day the word comes back. Invalid for learnt and never missed words.
    QDate due;
    bool learnt = false;
    // Days the word was right at the first try when due, since its last miss (0 to 2).
    int goodDays = 0;
    int timesAsked = 0;
    int timesRightFirstTry = 0;
    QDateTime lastAsked;
    // The last three answers that were not the word, newest first; blank answers left out.
    QStringList lastMisspellings;

    bool Tricky() const { return due.isValid(); }
    WordState StateOn(QDate today) const;
};

// A child's review schedule, derived from that child's asked words alone: a word missed at
// its first try becomes tricky and is due a day later; each day it is right at the first try
// on or after its due day moves it on (due 3 days later, then 7), and the third such day
// makes it learnt; a miss sends it back to the start. Gaps count from the day of the round,
// so a word reviewed late comes back the full gap after that review.
class ReviewSchedule {
public:
    // A review asks at most this many words.
    static constexpr int kReviewSize = 15;

    // The events in any order: they are taken by their time, those of one time in the
    // order given. Events with no valid time or no word are skipped.
    explicit ReviewSchedule(const std::vector<AskedWord>& events);

    // Every word asked, in the order first asked.
    const std::vector<WordReview>& Words() const { return words_; }
    // The word exactly as given, or null when it was never asked.
    const WordReview* Find(const QString& word) const;

    // The words due on `today`, oldest due first (then by word), at most `limit`.
    QStringList DueWords(QDate today, int limit = kReviewSize) const;
    // The earliest day a tricky word is due, or nothing when no word is tricky. When no word
    // is due today, this is the day the next one comes back.
    std::optional<QDate> NextDue() const;
    // Every word for the word report: due words (oldest due first), then waiting words
    // (soonest back first), then learnt words, then words never missed; then by word.
    std::vector<const WordReview*> ReportOrder(QDate today) const;

private:
    void Take(const AskedWord& event);

    std::vector<WordReview> words_;
    QHash<QString, qsizetype> index_;
};

} // namespace wl
