/*
 * Draws a PageDocument on a printer, a PDF file or a preview image, all through PaintWholePage,
 * which gives the document the body above a footer and writes the page number in it. PaintPages
 * drives a paged device page by page, scaling points to device units and asking the progress
 * callback whether to go on; PageImage draws one page onto a white image; WritePdf runs PaintPages
 * into an AtomicFile and commits it only when every page was drawn and every write succeeded. The
 * free PageCount clamps to at least one page, so all three number their pages alike.
 */
#include "print/pagedocument.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include "core/app/atomicfile.h"

#include <cmath>

namespace wl {

namespace {

// The footer height is in points; the font sizes are in pixels, as PrintFont takes them.
constexpr qreal kPointsPerInch = 72;
constexpr qreal kFooterHeight = 24;
constexpr int kFooterPixels = 9;
constexpr int kTitlePixels = 20;
constexpr qreal kDefaultMarginMm = 20;

void PaintWholePage(const PageDocument& document, QPainter& painter, int page, int pages,
                    QSizeF area) {
    // Saving and restoring keeps the document's pen, font and transforms out of the footer.
    painter.save();
    // The body is the area less the footer, the same size BodySize gives, so page counts agree.
    document.PaintPage(painter, page, QSizeF(area.width(), area.height() - kFooterHeight));
    painter.restore();
    painter.setFont(PrintFont(kFooterPixels));
    painter.setPen(Qt::black);
    const QRectF footer(0, area.height() - kFooterHeight, area.width(), kFooterHeight);
    painter.drawText(
        footer, Qt::AlignBottom | Qt::AlignHCenter,
        QCoreApplication::translate("PageDocument", "Page %1 of %2").arg(page + 1).arg(pages));
}

// Stopped means the progress callback returned false, Failed that the device refused to paint or
// to start a page.
enum class Painted { All, Stopped, Failed };

Painted PaintPages(const PageDocument& document, QPagedPaintDevice& device,
                   const PageProgress& progress) {
    const QPageLayout layout = device.pageLayout();
    const QSizeF area = layout.paintRect(QPageLayout::Point).size();
    const int pages = PageCount(document, layout);
    // The callback is asked first with 0 done, before the painter starts, so stopping there paints
    // nothing.
    if (progress && !progress(0, pages))
        return Painted::Stopped;
    QPainter painter;
    if (!painter.begin(&device))
        return Painted::Failed;
    painter.setRenderHint(QPainter::Antialiasing);
    // The painter starts at the printable area's corner in device pixels.
    const qreal scaleX = device.logicalDpiX() / kPointsPerInch;
    const qreal scaleY = device.logicalDpiY() / kPointsPerInch;
    for (int page = 0; page < pages; ++page) {
        // Every page but the first needs a new page; the painter is ended before returning.
        if (page > 0 && !device.newPage()) {
            painter.end();
            return Painted::Failed;
        }
        // Each page scales from a fresh state, so the scale does not build up from page to page.
        painter.save();
        painter.scale(scaleX, scaleY);
        PaintWholePage(document, painter, page, pages, area);
        painter.restore();
        if (progress && !progress(page + 1, pages)) {
            painter.end();
            return Painted::Stopped;
        }
    }
    return painter.end() ? Painted::All : Painted::Failed;
}

} // namespace

void PageDocument::PaintTitle(QPainter& painter, int page, qreal width) const {
    painter.setPen(Qt::black);
    // The title's font is also the one used to elide it, so the cut matches what is drawn.
    painter.setFont(PrintFont(kTitlePixels, true));
    //: The title of every page after the first.
    const QString title =
        page == 0 ? Title()
                  : QCoreApplication::translate("PageDocument", "%1 (continued)").arg(Title());
    painter.drawText(QRectF(0, 0, width, kTitleHeight), Qt::AlignLeft | Qt::AlignTop,
                     QFontMetricsF(painter.font()).elidedText(title, Qt::ElideRight, width));
}

// The printable area in points, less the footer line.
QSizeF BodySize(const QPageLayout& layout) {
    const QSizeF area = layout.paintRect(QPageLayout::Point).size();
    return {area.width(), area.height() - kFooterHeight};
}

int PageCount(const PageDocument& document, const QPageLayout& layout) {
    // A document that reports no pages still prints one.
    return std::max(1, document.PageCount(BodySize(layout)));
}

bool PaintDocument(const PageDocument& document, QPagedPaintDevice& device) {
    return PaintPages(document, device, {}) == Painted::All;
}

QImage PageImage(const PageDocument& document, const QPageLayout& layout, int page, int width) {
    const QRectF sheet = layout.fullRect(QPageLayout::Point);
    const QRectF area = layout.paintRect(QPageLayout::Point);
    // Pixels per point: a 595-point-wide sheet drawn 600 pixels wide scales by about 1.008; the
    // height is rounded to whole pixels.
    const qreal scale = width / sheet.width();
    QImage image(width, static_cast<int>(std::lround(sheet.height() * scale)),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    // The move to the printable area's corner comes after the scale, so the margins are in points.
    painter.translate(area.topLeft());
    PaintWholePage(document, painter, page, PageCount(document, layout), area.size());
    return image;
}

PdfWrite WritePdf(const PageDocument& document, const QPageLayout& layout, const QString& path,
                  const PageProgress& progress) {
    AtomicFile file(path);
    // A path that is not a regular file is reported as NotAFile, any other open failure as Failed.
    if (!file.open(QIODevice::WriteOnly)) {
        return {file.failure() == AtomicFile::Failure::NotAFile ? PdfWrite::NotAFile
                                                                : PdfWrite::Failed,
                file.errorString()};
    }
    Painted painted = Painted::Failed;
    {
        QPdfWriter writer(&file);
        writer.setCreator(QStringLiteral("Wordlark"));
        writer.setTitle(document.Title());
        // A layout the writer rejects leaves painted as Failed.
        if (writer.setPageLayout(layout))
            painted = PaintPages(document, writer, progress);
    }
    // A cancel leaves the existing file as it was and gives no message.
    if (painted == Painted::Stopped) {
        file.Discard();
        return {PdfWrite::Cancelled, {}};
    }
    // A full disk shows first as a failed write, and the writer goes on regardless.
    if (file.failure() != AtomicFile::Failure::None) {
        file.Discard();
        return {PdfWrite::Failed, file.errorString()};
    }
    // A drawing failure with no write error gets a message of its own.
    if (painted == Painted::Failed) {
        file.Discard();
        return {PdfWrite::Failed,
                QCoreApplication::translate("PageDocument", "The pages could not be drawn.")};
    }
    // Committing replaces the target; it can still fail, with the same split between NotAFile and
    // Failed.
    if (!file.Commit()) {
        return {file.failure() == AtomicFile::Failure::NotAFile ? PdfWrite::NotAFile
                                                                : PdfWrite::Failed,
                file.errorString()};
    }
    return {PdfWrite::Written, {}};
}

QString WritePdf(const PageDocument& document, const QPageLayout& layout, const QString& path) {
    // With no progress callback there is no Cancelled, so an empty reason means written.
    return WritePdf(document, layout, path, {}).why;
}

QPageLayout DefaultPageLayout() {
    return {QPageSize(QPageSize::A4), QPageLayout::Portrait,
            QMarginsF(kDefaultMarginMm, kDefaultMarginMm, kDefaultMarginMm, kDefaultMarginMm),
            QPageLayout::Millimeter};
}

QFont PrintFont(int pixels, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    // Hinting would fit the glyphs to the pixels of whichever device draws them.
    font.setHintingPreference(QFont::PreferNoHinting);
    // No shaping means no ligatures and no kerning, where the script allows it.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

QString PdfFileName(const QString& subject, const QString& kind) {
    // With no subject, the name is just the kind, as in "log.pdf".
    if (subject.isEmpty())
        return kind + QStringLiteral(".pdf");
    return QStringLiteral("%1 - %2.pdf").arg(subject, kind);
}

} // namespace wl
