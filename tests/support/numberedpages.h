#pragma once

#include "print/pagedocument.h"

#include <QPainter>
#include <QString>

#include <functional>
#include <utility>

namespace wl::test {

// A document of exactly `pages` pages, each with its number in its body. `onPage` is
// called after each page is drawn, so a test can act while the pages are being written.
class NumberedPages final : public PageDocument {
public:
    explicit NumberedPages(int pages, std::function<void(int page)> onPage = {})
        : pages_(pages), onPage_(std::move(onPage)) {}

    int PageCount(QSizeF) const override { return pages_; }
    void PaintPage(QPainter& painter, int page, QSizeF area) const override {
        PaintTitle(painter, page, area.width());
        painter.setFont(PrintFont(12));
        painter.drawText(QPointF(0, kTitleHeight + 20),
                         QStringLiteral("Body of page %1").arg(page + 1));
        if (onPage_)
            onPage_(page);
    }
    QString Title() const override { return QStringLiteral("Numbered pages"); }

private:
    int pages_;
    std::function<void(int page)> onPage_;
};

} // namespace wl::test
