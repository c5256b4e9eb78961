#include "print/wordreportdocument.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <array>
#include <utility>

namespace wl {

namespace {

constexpr int kTextPixels = 11;
constexpr int kTablePixels = 9;
constexpr int kStepsPixels = 11;
constexpr int kWordPixels = 28;
constexpr qreal kSummaryHeight = 28;
constexpr qreal kRowHeight = 16;
constexpr qreal kPracticeHeight = 96;
constexpr qreal kWordHeight = 36;
constexpr qreal kCaptionHeight = 18;
constexpr qreal kWriteLine = 34; // from the caption down to the lines written on
constexpr qreal kGap = 14;

// Where each column of the report starts, as a share of the width: on A4 a waiting word's
// state with a four-digit year or a month's name, and each heading, fit whole.
constexpr std::array<qreal, 5> kColumns{0.0, 0.19, 0.49, 0.575, 0.775};

// The printed pages' type with ligatures off: a child copies a word letter by letter, so
// "fi" or "ffl" must never be drawn as one joined glyph. Qt turns a font's ligatures off for
// the Latin script whenever a letter spacing is set, and a spacing of 100 % keeps every
// letter's width as the font has it.
QFont LetterFont(int pixels, bool bold = false) {
    QFont font = PrintFont(pixels, bold);
    font.setLetterSpacing(QFont::PercentageSpacing, 100);
    return font;
}

} // namespace

WordReportDocument::WordReportDocument(QString user, WordReport report, Sheet sheet,
                                       const QLocale& locale)
    : user_(std::move(user)), report_(std::move(report)), tricky_(report_.TrickyWords()),
      sheet_(sheet), locale_(locale) {}

QString WordReportDocument::Title() const {
    return (sheet_ == Sheet::Report ? tr("Word report: %1") : tr("Practice sheet: %1")).arg(user_);
}

qsizetype WordReportDocument::Items() const {
    return sheet_ == Sheet::Report ? static_cast<qsizetype>(report_.Rows().size()) : tricky_.size();
}

qreal WordReportDocument::HeaderHeight(int page) const {
    // The report's totals go on its first page; every page of it has the column headings.
    if (sheet_ == Sheet::Report)
        return kTitleHeight + (page == 0 ? kSummaryHeight : 0) + kRowHeight;
    return kTitleHeight;
}

qreal WordReportDocument::ItemHeight() const {
    return sheet_ == Sheet::Report ? kRowHeight : kPracticeHeight;
}

qsizetype WordReportDocument::ItemsOn(int page, QSizeF area) const {
    // A page too small for one item still takes one, so the pages always end.
    return std::max<qsizetype>(
        1, static_cast<qsizetype>((area.height() - HeaderHeight(page)) / ItemHeight()));
}

qsizetype WordReportDocument::FirstItem(int page, QSizeF area) const {
    // Every page after the first holds as many items as the next.
    return page == 0 ? 0 : ItemsOn(0, area) + qsizetype{page - 1} * ItemsOn(1, area);
}

int WordReportDocument::PageCount(QSizeF area) const {
    const qsizetype rest = Items() - ItemsOn(0, area);
    if (rest <= 0)
        return 1;
    const qsizetype perPage = ItemsOn(1, area);
    return static_cast<int>(1 + (rest + perPage - 1) / perPage);
}

void WordReportDocument::PaintPage(QPainter& painter, int page, QSizeF area) const {
    const qsizetype first = FirstItem(page, area);
    const qsizetype last = std::min(Items(), first + ItemsOn(page, area));
    PaintTitle(painter, page, area.width());
    qreal y = kTitleHeight;
    painter.setPen(Qt::black);
    if (sheet_ == Sheet::Report) {
        if (page == 0) {
            painter.setFont(LetterFont(kTextPixels));
            const QString summary = report_.Rows().empty()
                                        ? tr("%1 has no words recorded yet.").arg(user_)
                                        : report_.Summary();
            painter.drawText(QRectF(0, y, area.width(), kSummaryHeight),
                             Qt::AlignLeft | Qt::AlignTop, summary);
            y += kSummaryHeight;
        }
        PaintReportRows(painter, first, last, y, area.width());
        return;
    }
    if (tricky_.isEmpty()) {
        painter.setFont(LetterFont(kTextPixels + 3));
        painter.drawText(QRectF(0, y, area.width(), kSummaryHeight), Qt::AlignLeft | Qt::AlignTop,
                         tr("%1 has no tricky words to practise.").arg(user_));
        return;
    }
    PaintPracticeWords(painter, first, last, y, area.width());
}

void WordReportDocument::PaintReportRows(QPainter& painter, qsizetype first, qsizetype last,
                                         qreal y, qreal width) const {
    const auto cell = [&](std::size_t column, const QString& text) {
        const qreal left = kColumns.at(column) * width;
        const qreal right = column + 1 < kColumns.size() ? kColumns.at(column + 1) * width : width;
        const QFontMetricsF metrics(painter.font());
        painter.drawText(QRectF(left, y, right - left, kRowHeight),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(text, Qt::ElideRight, right - left - 6));
    };
    painter.setFont(LetterFont(kTablePixels, true));
    const QStringList headings = WordReport::Headings();
    for (std::size_t c = 0; c < kColumns.size(); ++c)
        cell(c, headings.at(static_cast<qsizetype>(c)));
    painter.drawLine(QPointF(0, y + kRowHeight), QPointF(width, y + kRowHeight));
    y += kRowHeight;
    painter.setFont(LetterFont(kTablePixels));
    for (qsizetype i = first; i < last; ++i, y += kRowHeight) {
        const QStringList texts =
            WordReport::Texts(report_.Rows().at(static_cast<std::size_t>(i)), locale_);
        for (std::size_t c = 0; c < kColumns.size(); ++c)
            cell(c, texts.at(static_cast<qsizetype>(c)));
    }
}

void WordReportDocument::PaintPracticeWords(QPainter& painter, qsizetype first, qsizetype last,
                                            qreal y, qreal width) const {
    //: The steps of copying a word from memory, printed above the lines to write it on.
    const QString steps = tr("look, say, cover, write, check");
    const QFont wordFont = LetterFont(kWordPixels);
    const QFont stepsFont = LetterFont(kStepsPixels);
    const qreal lineWidth = (width - 2 * kGap) / 3;
    for (qsizetype i = first; i < last; ++i, y += kPracticeHeight) {
        painter.setFont(wordFont);
        painter.drawText(QRectF(0, y, width, kWordHeight), Qt::AlignLeft | Qt::AlignBottom,
                         tricky_.at(i));
        painter.setFont(stepsFont);
        painter.drawText(QRectF(0, y + kWordHeight, width, kCaptionHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, steps);
        const qreal baseline = y + kWordHeight + kWriteLine + kCaptionHeight;
        for (int n = 0; n < 3; ++n) {
            const qreal left = n * (lineWidth + kGap);
            painter.drawLine(QPointF(left, baseline), QPointF(left + lineWidth, baseline));
        }
    }
}

} // namespace wl
