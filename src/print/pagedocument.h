#pragma once

#include <QPageLayout>
#include <QSizeF>
#include <QString>

#include <functional>

class QFont;
class QImage;
class QPagedPaintDevice;
class QPainter;

namespace wl {

// Pages to print, drawn by one piece of code for the preview, a PDF file and a
// printer. A document lays itself out in points (1/72 inch) within the printable
// area of the page, below which every page gets its number.
class PageDocument {
public:
    PageDocument() = default;
    virtual ~PageDocument() = default;
    PageDocument(const PageDocument&) = delete;
    PageDocument& operator=(const PageDocument&) = delete;

    // The number of pages in a body of `area` points; at least one.
    virtual int PageCount(QSizeF area) const = 0;
    // Draws page `page` (from 0). The painter's unit is the point and its origin the
    // top-left corner of the body.
    virtual void PaintPage(QPainter& painter, int page, QSizeF area) const = 0;
    // The title a PDF file or a print job takes.
    virtual QString Title() const = 0;

protected:
    // The height of the title at the top of every page.
    static constexpr qreal kTitleHeight = 40;
    // Draws the title at the top of page `page`, marked as continued after the first,
    // cut with an ellipsis to `width`.
    void PaintTitle(QPainter& painter, int page, qreal width) const;
};

// The body of a page: the printable area less the line with the page number.
QSizeF BodySize(const QPageLayout& layout);
int PageCount(const PageDocument& document, const QPageLayout& layout);

// Draws every page on a printer or PDF writer, with the layout it was set up with;
// false when the device took no painting or no new page.
bool PaintDocument(const PageDocument& document, QPagedPaintDevice& device);
// One page as a preview shows it: the whole sheet, white, `width` pixels wide.
QImage PageImage(const PageDocument& document, const QPageLayout& layout, int page, int width);
// Told before the first page and after each page is drawn, with the pages done and the
// pages in all; false stops the drawing.
using PageProgress = std::function<bool(int done, int pages)>;
// What came of writing a PDF file.
struct PdfWrite {
    enum Status { Written, Cancelled, NotAFile, Failed };
    Status status = Failed;
    QString why; // for NotAFile and Failed, in words for the user
};
// Writes the document as a PDF file whole, or leaves the file as it was, through a
// temporary file beside it: when it fails or is cancelled, and always when `path` is
// something other than a regular file (a device, a FIFO, a folder, or a link to one).
PdfWrite WritePdf(const PageDocument& document, const QPageLayout& layout, const QString& path,
                  const PageProgress& progress);
// The same without progress: empty when written, else why not.
QString WritePdf(const PageDocument& document, const QPageLayout& layout, const QString& path);

// The layout until Print Setup changes it: A4, upright, margins of 20 mm.
QPageLayout DefaultPageLayout();

// The printed pages' typeface at `pixels` points; the painter's unit is the point,
// and a size in pixels is the only one that means the same on every device. A child
// copies the printed words letter by letter, so two letters are never drawn as one
// ("ff" in "giraffe"): scripts that cannot be written without joining letters
// still have them joined.
QFont PrintFont(int pixels, bool bold = false);

// The name a PDF file is offered under: "<subject> - <kind>.pdf" ("week1 - word list.pdf",
// "Sam - log.pdf"), or "<kind>.pdf" for a document about no one list or child. Each kind
// of document has a name of its own, so saving one never offers to replace another.
QString PdfFileName(const QString& subject, const QString& kind);

} // namespace wl
