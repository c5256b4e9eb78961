/*
 * Builds a child's report for one day from the review schedule, copying each review into a row in
 * the schedule's report order. Counts, the tricky-word list, the summary and the row texts all
 * read those stored rows, and Texts must keep the column order of Headings.
 */
#include "core/spelltest/wordreport.h"

#include <algorithm>

namespace wl {

// Each row takes its state as of `today`, so the report keeps that day's picture even if the
// schedule changes later.
WordReport::WordReport(const ReviewSchedule& schedule, QDate today) : today_(today) {
    const std::vector<const WordReview*> order = schedule.ReportOrder(today);
    rows_.reserve(order.size());
    for (const WordReview* review : order) {
        rows_.push_back({review->word, review->StateOn(today), review->due, review->timesAsked,
                         review->timesRightFirstTry, review->lastMisspellings});
    }
}

// Scans every row on each call.
int WordReport::Count(WordState state) const {
    return static_cast<int>(
        std::count_if(rows_.begin(), rows_.end(),
                      [state](const WordReportRow& row) { return row.state == state; }));
}

QStringList WordReport::TrickyWords() const {
    QStringList words;
    for (const WordReportRow& row : rows_) {
        // Keeps the rows' order, so due words come before waiting ones only as the schedule's
        // report order puts them.
        if (row.state == WordState::Due || row.state == WordState::Waiting)
            words.append(row.word);
    }
    return words;
}

QStringList WordReport::Headings() {
    return {tr("Word"), tr("State"), tr("Asked"), tr("Right first time"), tr("Last misspellings")};
}

QStringList WordReport::Texts(const WordReportRow& row, const QLocale& locale) {
    // An empty misspellings list gives an empty cell.
    return {row.word, StateText(row, locale), QString::number(row.timesAsked),
            QString::number(row.timesRightFirstTry), row.lastMisspellings.join(u", ")};
}

QString WordReport::StateText(const WordReportRow& row, const QLocale& locale) {
    switch (row.state) {
    case WordState::Due:
        return tr("Tricky: due");
    case WordState::Waiting:
        //: A tricky word that comes back for review on the date given.
        return tr("Tricky: back on %1").arg(locale.toString(row.due, QLocale::ShortFormat));
    case WordState::Learnt:
        return tr("Learnt");
    case WordState::NeverMissed:
        return tr("Never missed");
    }
    // Reached only for a state outside the four cases above, giving empty text.
    return {};
}

QString WordReport::Summary() const {
    // The first figure counts every row, never-missed ones too: 10 asked with 2 due, 3 waiting and
    // 4 learnt leaves 1 never missed, which has no figure of its own.
    return tr("Words asked: %1. Tricky and due: %2. Tricky and waiting: %3. Learnt: %4.")
        .arg(rows_.size())
        .arg(Count(WordState::Due))
        .arg(Count(WordState::Waiting))
        .arg(Count(WordState::Learnt));
}

} // namespace wl
