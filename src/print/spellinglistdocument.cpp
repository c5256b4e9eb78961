#include "print/spellinglistdocument.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace wl {

namespace {

constexpr int kWordPixels = 28;
constexpr int kNumberPixels = 16;
constexpr qreal kNameDateHeight = 44;
constexpr qreal kWordRow = 44;
constexpr qreal kAnswerRow = 40;
constexpr qreal kNumberWidth = 48;
constexpr qreal kGap = 10;

} // namespace

SpellingListDocument::SpellingListDocument(QString list, QStringList words, Sheet sheet)
    : list_(std::move(list)), words_(std::move(words)), sheet_(sheet) {}

QString SpellingListDocument::Title() const {
    return (sheet_ == Sheet::WordList ? tr("Spelling list: %1") : tr("Spelling test: %1"))
        .arg(list_);
}

qreal SpellingListDocument::HeaderHeight(int page) const {
    // The name and date go on the first sheet only.
    return kTitleHeight + (sheet_ == Sheet::TestSheet && page == 0 ? kNameDateHeight : 0);
}

qreal SpellingListDocument::RowHeight() const {
    return sheet_ == Sheet::WordList ? kWordRow : kAnswerRow;
}

int SpellingListDocument::RowsOn(int page, QSizeF area) const {
    // A page too small for one row still takes one, so the pages always end.
    return std::max(1, static_cast<int>((area.height() - HeaderHeight(page)) / RowHeight()));
}

int SpellingListDocument::PageCount(QSizeF area) const {
    const qsizetype rest = words_.size() - RowsOn(0, area);
    if (rest <= 0)
        return 1;
    const qsizetype perPage = RowsOn(1, area);
    return static_cast<int>(1 + (rest + perPage - 1) / perPage);
}

void SpellingListDocument::PaintPage(QPainter& painter, int page, QSizeF area) const {
    // Every page after the first holds as many rows as the next.
    const qsizetype first = page == 0 ? 0 : RowsOn(0, area) + qsizetype{page - 1} * RowsOn(1, area);
    const qsizetype last = std::min<qsizetype>(words_.size(), first + RowsOn(page, area));

    PaintTitle(painter, page, area.width());
    qreal y = kTitleHeight;
    if (sheet_ == Sheet::TestSheet && page == 0) {
        painter.setFont(PrintFont(kNumberPixels));
        const QFontMetricsF metrics(painter.font());
        const qreal baseline = y + kNameDateHeight - 14;
        const qreal half = area.width() * 0.6;
        //: Where the child writes a name on the test sheet, before a line.
        const QString name = tr("Name");
        //: Where the child writes the day's date on the test sheet, before a line.
        const QString date = tr("Date");
        painter.drawText(QPointF(0, baseline), name);
        painter.drawLine(QPointF(metrics.horizontalAdvance(name) + kGap, baseline),
                         QPointF(half - 2 * kGap, baseline));
        painter.drawText(QPointF(half, baseline), date);
        painter.drawLine(QPointF(half + metrics.horizontalAdvance(date) + kGap, baseline),
                         QPointF(area.width(), baseline));
        y += kNameDateHeight;
    }

    const QFont numberFont = PrintFont(kNumberPixels);
    const QFont wordFont = PrintFont(kWordPixels);
    for (qsizetype i = first; i < last; ++i, y += RowHeight()) {
        const qreal baseline = y + RowHeight() - 12;
        painter.setFont(numberFont);
        painter.drawText(QRectF(0, y, kNumberWidth - kGap, RowHeight() - 12),
                         Qt::AlignRight | Qt::AlignBottom, QStringLiteral("%1.").arg(i + 1));
        if (sheet_ == Sheet::WordList) {
            painter.setFont(wordFont);
            painter.drawText(QPointF(kNumberWidth, baseline - 2), words_.at(i));
        } else {
            painter.drawLine(QPointF(kNumberWidth, baseline), QPointF(area.width(), baseline));
        }
    }
}

} // namespace wl
