/*
 * Lays out a user's log as printed pages and paints them. Plan walks the entries once for a given
 * body size, deciding for each page which table rows it holds and whether the average and the
 * chart fit below them, and keeps that plan until the area changes; PageCount and PaintPage both
 * read it, so the page count and the painted pages agree. PaintPage draws the title, headings and
 * rows, then the average and the chart where the plan puts them. PaintChart plots each list's
 * scores as a line of its own, and lays out the legend in the rows ChartHeight reserves.
 */
#include "print/eventlogdocument.h"

#include <QColor>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <utility>

namespace wl {

namespace {

// All sizes are in points, the painter's unit; the text sizes go through PrintFont as pixels.
constexpr int kTextPixels = 11;
constexpr int kSmallPixels = 9;
constexpr qreal kRowHeight = 16;
constexpr qreal kAverageHeight = 36;
constexpr qreal kChartTitleHeight = 28;
constexpr qreal kPlotHeight = 220;
constexpr qreal kAxisLabels = 22;
constexpr qreal kLegendRow = 18;
constexpr qreal kLegendItem = 150;
constexpr qreal kScaleWidth = 30;
// The top of the score scale; the chart clamps scores into 0 to this value.
constexpr int kTopScore = 100;

// Where each column starts, as a share of the width.
constexpr std::array<qreal, 4> kColumns{0.0, 0.45, 0.6, 0.8};

// Lines told apart on a colour printer by their colour and on a black one by their dashes.
QPen LinePen(qsizetype index) {
    static const std::array<QColor, 8> colours{QColor(0x1f, 0x77, 0xb4), QColor(0xd6, 0x27, 0x28),
                                               QColor(0x2c, 0xa0, 0x2c), QColor(0xff, 0x7f, 0x0e),
                                               QColor(0x94, 0x67, 0xbd), QColor(0x8c, 0x56, 0x4b),
                                               QColor(0xe3, 0x77, 0xc2), QColor(0x17, 0xbe, 0xcf)};
    static const std::array<Qt::PenStyle, 4> styles{Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                                    Qt::DashDotLine};
    // The colour cycles through the eight colours and the dash style moves on after each eight
    // lists: index 9 takes the second colour, dashed, since 9 % 8 = 1 and (9 / 8) % 4 = 1. Pairs
    // repeat only after 32 lists.
    const auto i = static_cast<size_t>(index);
    QPen pen(colours[i % colours.size()], 1.5);
    pen.setStyle(styles[(i / colours.size()) % styles.size()]);
    return pen;
}

} // namespace

EventLogDocument::EventLogDocument(QString user, QList<LogRowFields> entries, QString average)
    : user_(std::move(user)), entries_(std::move(entries)), average_(std::move(average)) {}

QString EventLogDocument::Title() const {
    return tr("Event log: %1").arg(user_);
}

QStringList EventLogDocument::Lists() const {
    // Quadratic in the number of lists, and each list appears once, at its first entry.
    QStringList lists;
    for (const LogRowFields& entry : entries_) {
        if (!lists.contains(entry.list))
            lists.append(entry.list);
    }
    return lists;
}

qreal EventLogDocument::ChartHeight(qreal width) const {
    // Legend items that fit across, never fewer than one. At a width of 481, 3 fit, and 7 lists
    // take (7 + 2) / 3 = 3 rows, so the chart is 28 + 220 + 22 + 3 × 18 = 324 points high; with no
    // lists it is 270.
    const auto perRow = std::max<qsizetype>(1, static_cast<qsizetype>(width / kLegendItem));
    const qsizetype legendRows = (Lists().size() + perRow - 1) / perRow;
    return kChartTitleHeight + kPlotHeight + kAxisLabels + legendRows * kLegendRow;
}

const std::vector<EventLogDocument::PagePlan>& EventLogDocument::Plan(QSizeF area) const {
    // A cached plan is reused only for the same area; an empty plan is never a valid cache, since
    // every plan has at least one page.
    if (!plan_.empty() && planArea_ == area)
        return plan_;
    planArea_ = area;
    std::vector<PagePlan>& pages = plan_;
    pages.clear();
    const qreal chart = ChartHeight(area.width());
    qsizetype row = 0;
    bool average = false;
    bool chartDone = false;
    // Pages are added until the chart has a place, so there is always at least one page.
    while (pages.empty() || !chartDone) {
        PagePlan plan;
        plan.firstRow = row;
        // The room left below the title, used up in turn by the headings, rows, average and chart.
        qreal room = area.height() - kTitleHeight;
        if (row < entries_.size()) {
            room -= kRowHeight; // the column headings
            // At least one row a page, so the pages always end.
            plan.rows = std::clamp<qsizetype>(static_cast<qsizetype>(room / kRowHeight), 1,
                                              entries_.size() - row);
            room -= static_cast<qreal>(plan.rows) * kRowHeight;
            row += plan.rows;
        } else if (pages.empty()) {
            room -= kRowHeight; // the headings over an empty table
        }
        // The average follows the last row on the same page when 36 points remain; otherwise it
        // goes on the next page, which has no rows and takes it whatever the room.
        if (row == entries_.size() && !average && (room >= kAverageHeight || plan.rows == 0)) {
            plan.average = true;
            average = true;
            room -= kAverageHeight;
        }
        // The chart goes where it fits; on a page with no rows and no average it goes regardless,
        // so a chart taller than the body still ends the loop. With 45 entries and a 700-point
        // body, page 2 has 564 points after its 5 rows, 528 after the average, and the 324-point
        // chart fits.
        if (average && (room >= chart || (plan.rows == 0 && !plan.average))) {
            plan.chart = true;
            chartDone = true;
        }
        pages.push_back(plan);
    }
    return pages;
}

int EventLogDocument::PageCount(QSizeF area) const {
    // Never less than one, since Plan always holds at least one page.
    return static_cast<int>(Plan(area).size());
}

void EventLogDocument::PaintPage(QPainter& painter, int page, QSizeF area) const {
    // The area must be the one given to PageCount, or a different plan is made and the page
    // numbers no longer match it.
    const std::vector<PagePlan>& plan = Plan(area);
    // A page outside the plan is left blank.
    if (page < 0 || static_cast<size_t>(page) >= plan.size())
        return;
    const PagePlan& here = plan[static_cast<size_t>(page)];

    PaintTitle(painter, page, area.width());
    qreal y = kTitleHeight;

    // A column runs from its share of the width to the next one's, the last to the right edge; at
    // width 481, column 1 spans 216.45 to 288.6, and text is cut with an ellipsis 6 points short
    // of that.
    const auto cell = [&](int column, const QString& text) {
        const qreal left = kColumns.at(static_cast<size_t>(column)) * area.width();
        const qreal right = column + 1 < static_cast<int>(kColumns.size())
                                ? kColumns.at(static_cast<size_t>(column) + 1) * area.width()
                                : area.width();
        const QFontMetricsF metrics(painter.font());
        painter.drawText(QRectF(left, y, right - left, kRowHeight),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(text, Qt::ElideRight, right - left - 6));
    };
    // Matches the plan: headings go on pages with rows, and on the first page of an empty log.
    if (here.rows > 0 || (page == 0 && entries_.isEmpty())) {
        painter.setFont(PrintFont(kTextPixels, true));
        const std::array<QString, 4> headings{tr("List"), tr("Score"), tr("Date"), tr("Time")};
        for (int c = 0; c < static_cast<int>(headings.size()); ++c)
            cell(c, headings.at(static_cast<size_t>(c)));
        painter.drawLine(QPointF(0, y + kRowHeight), QPointF(area.width(), y + kRowHeight));
        y += kRowHeight;
        painter.setFont(PrintFont(kTextPixels));
        // Each row moves y down one row height, so the average and chart start under the last row.
        for (qsizetype i = here.firstRow; i < here.firstRow + here.rows; ++i, y += kRowHeight) {
            const LogRowFields& entry = entries_.at(i);
            cell(0, entry.list);
            cell(1, QString::number(entry.score));
            cell(2, entry.date);
            cell(3, entry.time);
        }
    }
    if (here.average) {
        painter.setFont(PrintFont(kTextPixels + 1, true));
        painter.drawText(QRectF(0, y, area.width(), kAverageHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, average_);
        y += kAverageHeight;
    }
    // The chart's height is worked out again from the same width Plan used, so it fills exactly
    // the room reserved.
    if (here.chart)
        PaintChart(painter, QRectF(0, y, area.width(), ChartHeight(area.width())));
}

void EventLogDocument::PaintChart(QPainter& painter, const QRectF& place) const {
    painter.setPen(Qt::black);
    painter.setFont(PrintFont(kTextPixels + 1, true));
    painter.drawText(QRectF(place.left(), place.top(), place.width(), kChartTitleHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, tr("Scores over time"));
    // The plot sits right of the score scale and under the chart's title.
    const QRectF plot(place.left() + kScaleWidth, place.top() + kChartTitleHeight,
                      place.width() - kScaleWidth, kPlotHeight);

    // The score scale, with a faint line at each quarter.
    painter.setFont(PrintFont(kSmallPixels));
    // Lines at 0, 25, 50, 75 and 100.
    for (int score = 0; score <= kTopScore; score += kTopScore / 4) {
        // A score of 25 on a 220-point plot is 55 points above its bottom.
        const qreal y = plot.bottom() - plot.height() * score / kTopScore;
        painter.setPen(QPen(QColor(0xcc, 0xcc, 0xcc), 0.5));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(place.left(), y - 8, kScaleWidth - 4, 16),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(score));
    }
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());

    // Entries are spread evenly in the order taken, which is the log's order.
    const qsizetype count = entries_.size();
    // A single entry sits in the middle; otherwise the first is 6 points inside the left edge, the
    // last 6 inside the right, and the rest evenly between by their place in the log.
    const auto xOf = [&](qsizetype i) {
        return count <= 1 ? plot.center().x()
                          : plot.left() + 6 +
                                (plot.width() - 12) * static_cast<qreal>(i) /
                                    static_cast<qreal>(count - 1);
    };
    const auto yOf = [&](int score) {
        return plot.bottom() - plot.height() * std::clamp(score, 0, kTopScore) / kTopScore;
    };
    // The first and last entries' dates mark the ends of the axis; one entry gets only one date.
    if (count > 0) {
        const QRectF under(plot.left(), plot.bottom() + 2, plot.width(), kAxisLabels - 4);
        painter.drawText(under, Qt::AlignLeft | Qt::AlignVCenter, entries_.first().date);
        if (count > 1)
            painter.drawText(under, Qt::AlignRight | Qt::AlignVCenter, entries_.last().date);
    }

    const QStringList lists = Lists();
    for (qsizetype l = 0; l < lists.size(); ++l) {
        QPainterPath line;
        QPen pen = LinePen(l);
        // A list's line joins only its own entries, in log order, skipping the other lists'
        // entries between them.
        for (qsizetype i = 0; i < count; ++i) {
            if (entries_.at(i).list != lists.at(l))
                continue;
            const QPointF point(xOf(i), yOf(entries_.at(i).score));
            if (line.elementCount() == 0)
                line.moveTo(point);
            else
                line.lineTo(point);
            // Each point gets a dot filled in the line's colour, with no outline.
            painter.setPen(Qt::NoPen);
            painter.setBrush(pen.color());
            painter.drawEllipse(point, 2, 2);
        }
        // The brush is cleared first, or the path's enclosed area would be filled.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(pen);
        painter.drawPath(line);
    }

    // The legend: a piece of each line beside its list's name.
    const qreal legendTop = plot.bottom() + kAxisLabels;
    // The same count across as ChartHeight, so the legend uses just the rows reserved for it.
    const auto perRow = std::max<qsizetype>(1, static_cast<qsizetype>(place.width() / kLegendItem));
    painter.setFont(PrintFont(kTextPixels));
    const QFontMetricsF metrics(painter.font());
    for (qsizetype l = 0; l < lists.size(); ++l) {
        // With 3 items a row, list 4 goes in column 1 of row 1.
        const qreal x = place.left() + static_cast<qreal>(l % perRow) * kLegendItem;
        const qsizetype row = l / perRow; // whole rows of the legend
        const qreal y = legendTop + static_cast<qreal>(row) * kLegendRow;
        painter.setPen(LinePen(l));
        painter.drawLine(QPointF(x, y + kLegendRow / 2), QPointF(x + 24, y + kLegendRow / 2));
        painter.setPen(Qt::black);
        // The name sits 30 points right of the line's sample, cut to the item's width less 36.
        painter.drawText(QRectF(x + 30, y, kLegendItem - 36, kLegendRow),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(lists.at(l), Qt::ElideRight, kLegendItem - 36));
    }
}

} // namespace wl
