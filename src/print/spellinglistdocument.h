#pragma once

#include "print/pagedocument.h"

#include <QCoreApplication>
#include <QStringList>

namespace wl {

// A spelling list on paper: the words numbered in large clear type, or a test sheet
// with a numbered line for each answer under lines for the child's name and the date.
class SpellingListDocument final : public PageDocument {
    Q_DECLARE_TR_FUNCTIONS(SpellingListDocument)

public:
    enum class Sheet { WordList, TestSheet };

    SpellingListDocument(QString list, QStringList words, Sheet sheet);

    int PageCount(QSizeF area) const override;
    void PaintPage(QPainter& painter, int page, QSizeF area) const override;
    QString Title() const override;

private:
    qreal HeaderHeight(int page) const;
    qreal RowHeight() const;
    int RowsOn(int page, QSizeF area) const;

    QString list_;
    QStringList words_;
    Sheet sheet_;
};

} // namespace wl
