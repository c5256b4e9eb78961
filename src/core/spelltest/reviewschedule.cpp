#include "core/spelltest/reviewschedule.h"

#include <algorithm>
#include <array>

namespace wl {

namespace {

// Days until a tricky word comes back after its miss, its first and its second good day.
constexpr std::array<int, 3> kGaps = {1, 3, 7};
constexpr int kGoodDaysToLearn = 3;
constexpr int kMisspellingsKept = 3;

// Due words first, then waiting, learnt and never missed ones.
int Rank(WordState state) {
    switch (state) {
    case WordState::Due:
        return 0;
    case WordState::Waiting:
        return 1;
    case WordState::Learnt:
        return 2;
    case WordState::NeverMissed:
        return 3;
    }
    return 3;
}

// A word list reads best with "apple" beside "Apple"; case breaks the tie so the order is
// the same on every run.
bool WordBefore(const QString& a, const QString& b) {
    const int folded = a.compare(b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a < b;
}

} // namespace

WordState WordReview::StateOn(QDate today) const {
    if (learnt)
        return WordState::Learnt;
    if (!Tricky())
        return WordState::NeverMissed;
    return due <= today ? WordState::Due : WordState::Waiting;
}

ReviewSchedule::ReviewSchedule(const std::vector<AskedWord>& events) {
    // The record is appended in time order, but two computers on one shared folder can
    // interleave their lines: the time decides, and the record's order breaks a tie.
    // Each time is read once: comparing local date-times converts them again and again.
    struct Timed {
        qint64 msecs;
        std::size_t index;
    };
    std::vector<Timed> order;
    order.reserve(events.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (events[i].when.isValid() && !events[i].word.isEmpty())
            order.push_back({events[i].when.toMSecsSinceEpoch(), i});
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const Timed& a, const Timed& b) { return a.msecs < b.msecs; });
    words_.reserve(order.size());
    index_.reserve(static_cast<qsizetype>(order.size()));
    for (const Timed& timed : order)
        Take(events[timed.index]);
}

void ReviewSchedule::Take(const AskedWord& event) {
    auto found = index_.constFind(event.word);
    if (found == index_.constEnd()) {
        found = index_.insert(event.word, static_cast<qsizetype>(words_.size()));
        WordReview fresh;
        fresh.word = event.word;
        words_.push_back(std::move(fresh));
    }
    WordReview& review = words_[static_cast<std::size_t>(*found)];
    // The record holds local times; a time with an offset is taken on the local calendar.
    const QDate day = event.when.timeSpec() == Qt::LocalTime ? event.when.date()
                                                             : event.when.toLocalTime().date();

    ++review.timesAsked;
    review.lastAsked = event.when;
    for (const QString& typed : event.tries) {
        if (typed.isEmpty() || typed == event.word)
            continue;
        review.lastMisspellings.prepend(typed);
        if (review.lastMisspellings.size() > kMisspellingsKept)
            review.lastMisspellings.removeLast();
    }

    // Rounds of one day are taken in the order they were played. A good round on the due
    // day moves the word on to a later day, so any further round that day is early and
    // counts for nothing: the practice round straight after a test, or a second test the
    // same afternoon, shows the word was just seen, not that it was remembered. A miss
    // counts whenever it comes, even after a good round the same day: a word the child
    // cannot spell in the afternoon has not been learnt in the morning.
    if (!event.firstTryRight) {
        review.learnt = false;
        review.goodDays = 0;
        review.due = day.addDays(kGaps[0]);
        return;
    }
    ++review.timesRightFirstTry;
    if (!review.Tricky() || day < review.due)
        return;
    ++review.goodDays;
    if (review.goodDays >= kGoodDaysToLearn) {
        review.learnt = true;
        review.goodDays = 0;
        review.due = QDate();
        return;
    }
    review.due = day.addDays(kGaps[static_cast<std::size_t>(review.goodDays)]);
}

const WordReview* ReviewSchedule::Find(const QString& word) const {
    const auto found = index_.constFind(word);
    return found == index_.constEnd() ? nullptr : &words_[static_cast<std::size_t>(*found)];
}

QStringList ReviewSchedule::DueWords(QDate today, int limit) const {
    std::vector<const WordReview*> due;
    for (const WordReview& review : words_) {
        if (review.StateOn(today) == WordState::Due)
            due.push_back(&review);
    }
    const auto before = [](const WordReview* a, const WordReview* b) {
        return a->due != b->due ? a->due < b->due : WordBefore(a->word, b->word);
    };
    const std::size_t kept = std::min(due.size(), static_cast<std::size_t>(std::max(limit, 0)));
    std::partial_sort(due.begin(), due.begin() + static_cast<std::ptrdiff_t>(kept), due.end(),
                      before);
    QStringList words;
    words.reserve(static_cast<qsizetype>(kept));
    for (std::size_t i = 0; i < kept; ++i)
        words.append(due[i]->word);
    return words;
}

std::optional<QDate> ReviewSchedule::NextDue() const {
    std::optional<QDate> next;
    for (const WordReview& review : words_) {
        if (review.Tricky() && (!next || review.due < *next))
            next = review.due;
    }
    return next;
}

std::vector<const WordReview*> ReviewSchedule::ReportOrder(QDate today) const {
    struct Keyed {
        int rank;
        const WordReview* review;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(words_.size());
    for (const WordReview& review : words_)
        keyed.push_back({Rank(review.StateOn(today)), &review});
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.rank != b.rank)
            return a.rank < b.rank;
        if (a.review->due != b.review->due)
            return a.review->due < b.review->due;
        return WordBefore(a.review->word, b.review->word);
    });
    std::vector<const WordReview*> order;
    order.reserve(keyed.size());
    for (const Keyed& entry : keyed)
        order.push_back(entry.review);
    return order;
}

} // namespace wl
