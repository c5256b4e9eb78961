#pragma once

#include "core/spelltest/wordreport.h"
#include "print/pagedocument.h"

#include <QCoreApplication>
#include <QLocale>

namespace wl {

// A child's word report on paper: the report's table over as many pages as it takes, under
// its totals; or a practice sheet of the tricky words, each with a "look, say, cover, write,
// check" row of three lines to write it on. Words are printed letter for letter: no two
// letters are ever joined into one ligature glyph.
class WordReportDocument final : public PageDocument {
    Q_DECLARE_TR_FUNCTIONS(WordReportDocument)

public:
    enum class Sheet { Report, Practice };

    WordReportDocument(QString user, WordReport report, Sheet sheet,
                       const QLocale& locale = QLocale());

    int PageCount(QSizeF area) const override;
    void PaintPage(QPainter& painter, int page, QSizeF area) const override;
    QString Title() const override;

private:
    qsizetype Items() const;
    qreal HeaderHeight(int page) const;
    qreal ItemHeight() const;
    qsizetype ItemsOn(int page, QSizeF area) const;
    qsizetype FirstItem(int page, QSizeF area) const;
    void PaintReportRows(QPainter& painter, qsizetype first, qsizetype last, qreal y,
                         qreal width) const;
    void PaintPracticeWords(QPainter& painter, qsizetype first, qsizetype last, qreal y,
                            qreal width) const;

    QString user_;
    WordReport report_;
    QStringList tricky_;
    Sheet sheet_;
    QLocale locale_;
};

} // namespace wl
