#pragma once

#include "core/eventlog/logview.h"
#include "print/pagedocument.h"

#include <QCoreApplication>
#include <QList>

#include <vector>

namespace wl {

// A user's event log on paper: a table of the entries (list, score, date, time) over
// as many pages as it takes, the average as View Event Log gives it, and a chart of
// the scores in the order taken, one line for each list, with a legend.
class EventLogDocument final : public PageDocument {
    Q_DECLARE_TR_FUNCTIONS(EventLogDocument)

public:
    EventLogDocument(QString user, QList<LogRowFields> entries, QString average);

    int PageCount(QSizeF area) const override;
    void PaintPage(QPainter& painter, int page, QSizeF area) const override;
    QString Title() const override;

    // The lists in the order of their first entry: the chart's lines and legend.
    QStringList Lists() const;

private:
    struct PagePlan {
        qsizetype firstRow = 0;
        qsizetype rows = 0;
        bool average = false;
        bool chart = false;
    };
    const std::vector<PagePlan>& Plan(QSizeF area) const;
    qreal ChartHeight(qreal width) const;
    void PaintChart(QPainter& painter, const QRectF& place) const;

    QString user_;
    QList<LogRowFields> entries_;
    QString average_;
    // The plan for the last area asked about: a long log is painted a page at a time.
    mutable std::vector<PagePlan> plan_;
    mutable QSizeF planArea_;
};

} // namespace wl
