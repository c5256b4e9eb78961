#pragma once

#include "core/spelltest/reviewschedule.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <vector>

namespace wl {

// One word of a child's word report.
struct WordReportRow {
    QString word;
    WordState state = WordState::NeverMissed;
    QDate due; // tricky words: the day the word comes back
    int timesAsked = 0;
    int timesRightFirstTry = 0;
    QStringList lastMisspellings; // newest first, at most three

    bool operator==(const WordReportRow&) const = default;
};

// A child's word report as it stands on one day: every word asked, due words first, then
// waiting, learnt and never missed ones. The report dialog and the printed report show the
// same rows and texts.
class WordReport {
    Q_DECLARE_TR_FUNCTIONS(WordReport)

public:
    WordReport() = default;
    WordReport(const ReviewSchedule& schedule, QDate today);

    QDate Today() const { return today_; }
    const std::vector<WordReportRow>& Rows() const { return rows_; }
    int Count(WordState state) const;
    // The tricky words (due, then waiting) in the report's order: the practice sheet's words.
    QStringList TrickyWords() const;

    // The column headings, in the order of the texts a row gives.
    static QStringList Headings();
    // A row's texts under the headings: the word, its state, the times asked, the times right
    // at the first try and the last misspellings. A waiting word's day is in `locale`'s short
    // date.
    static QStringList Texts(const WordReportRow& row, const QLocale& locale = QLocale());
    static QString StateText(const WordReportRow& row, const QLocale& locale = QLocale());
    // The totals above the table.
    QString Summary() const;

private:
    QDate today_;
    std::vector<WordReportRow> rows_;
};

} // namespace wl
