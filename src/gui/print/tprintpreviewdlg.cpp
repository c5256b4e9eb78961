/*
 * Shows a paged document as one image per page, up to kShownPages, in a scroll area, with radio
 * buttons to switch forms when there is more than one, and prints or saves the current form
 * through HostServices. form_ indexes forms_ and picks what Document() returns. ShowPages rebuilds
 * the images and the page-count line whenever form_ changes and sets pages_, which CmSaveAsPdf
 * then uses to decide whether to show progress. When no printer is installed, Print goes straight
 * on to Save as PDF.
 */
#include "gui/print/tprintpreviewdlg.h"

#include "core/app/warn.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <utility>

namespace wl {

namespace {
// The width handed to PageImage for each page; the dialog size below leaves room for the scroll
// bar and frame.
constexpr int kPageWidth = 460;
constexpr int kDialogWidth = 560;
constexpr int kDialogHeight = 700;
// A log of years shows its first pages only: every page is an image in memory.
constexpr int kShownPages = 40;
// Fewer pages are written in a moment; more show how far the writing has got.
constexpr int kPagesWithoutProgress = 50;
// Asked for each time, as a constant would be made before any translation is loaded.
QString SaveCaption() {
    return TPrintPreviewDlg::tr("Save as PDF");
}
} // namespace

TPrintPreviewDlg::TPrintPreviewDlg(QWidget* parent, HostServices& host, const QString& caption,
                                   const QString& fileStem, const QPageLayout& layout,
                                   std::vector<Form> forms)
    : TDialog(parent), host_(host), fileStem_(fileStem), layout_(layout), forms_(std::move(forms)) {
    setObjectName(QStringLiteral("TPrintPreviewDlg"));
    setWindowTitle(caption);
    auto* column = new QVBoxLayout(this);

    // The first widget in tab order: the first form radio, or the page view when no radios are
    // made.
    QWidget* firstStop = nullptr;
    // With a single form no radios or button group are made, and formGroup_ stays null.
    if (forms_.size() > 1) {
        auto* choice = new QHBoxLayout;
        formGroup_ = new QButtonGroup(this);
        for (size_t i = 0; i < forms_.size(); ++i) {
            auto* button = new QRadioButton(forms_[i].label, this);
            button->setObjectName(QStringLiteral("formRadio%1").arg(i));
            // The first radio starts checked to match form_ starting at 0; each button's id is its
            // index into forms_.
            button->setChecked(i == 0);
            formGroup_->addButton(button, static_cast<int>(i));
            choice->addWidget(button);
            if (firstStop == nullptr)
                firstStop = button;
        }
        choice->addStretch();
        column->addLayout(choice);
        // idToggled fires both for the button unchecked and for the one checked; only the newly
        // checked, different id rebuilds the pages, so a switch renders once.
        connect(formGroup_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
            if (!checked || id == form_)
                return;
            form_ = id;
            ShowPages();
        });
    }

    pageView_ = new QScrollArea(this);
    pageView_->setObjectName(QStringLiteral("pageView"));
    pageView_->setAccessibleName(tr("Pages"));
    // Strong focus lets the keyboard scroll the pages.
    pageView_->setFocusPolicy(Qt::StrongFocus);
    pageView_->setBackgroundRole(QPalette::Dark);
    // The sheets widget follows the view's width, so the page column stays centred.
    pageView_->setWidgetResizable(true);
    auto* sheets = new QWidget;
    pageColumn_ = new QVBoxLayout(sheets);
    pageColumn_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    pageView_->setWidget(sheets);
    column->addWidget(pageView_, 1);
    if (firstStop == nullptr)
        firstStop = pageView_;

    pageCount_ = new QLabel(this);
    pageCount_->setObjectName(QStringLiteral("pageCountLabel"));
    column->addWidget(pageCount_);
    // Where the last PDF went: a long path wraps rather than widening the dialog.
    saved_ = new QLabel(this);
    saved_->setObjectName(QStringLiteral("savedLabel"));
    saved_->setWordWrap(true);
    saved_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    saved_->hide();
    column->addWidget(saved_);

    auto* buttons = new QHBoxLayout;
    auto* print = new QPushButton(tr("&Print…"), this);
    print->setObjectName(QStringLiteral("printButton"));
    auto* save = new QPushButton(tr("Save as P&DF…"), this);
    save->setObjectName(QStringLiteral("saveButton"));
    auto* close = new QPushButton(tr("&Close"), this);
    close->setObjectName(QStringLiteral("cancelButton"));
    close->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(print);
    buttons->addWidget(save);
    buttons->addWidget(close);
    column->addLayout(buttons);
    connect(print, &QPushButton::clicked, this, &TPrintPreviewDlg::CmPrint);
    connect(save, &QPushButton::clicked, this, &TPrintPreviewDlg::CmSaveAsPdf);

    setTabOrder(firstStop, pageView_);
    setTabOrder(pageView_, print);
    setTabOrder(print, save);
    setTabOrder(save, close);

    resize(kDialogWidth, kDialogHeight);
    FinishSetup(true);
    // The pages are built before the first Print or Save, which rely on pages_ and on the form
    // shown.
    ShowPages();
    firstStop->setFocus();
}

TPrintPreviewDlg::~TPrintPreviewDlg() = default;

const PageDocument& TPrintPreviewDlg::Document() const {
    // form_ is only ever set from a button id, which is an index into forms_, so at() stays in
    // range.
    return *forms_.at(static_cast<size_t>(form_)).document;
}

void TPrintPreviewDlg::ShowPages() {
    // Taking item 0 until none is left empties the column; deleting each item's widget frees the
    // old page images.
    while (QLayoutItem* item = pageColumn_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // pages_ counts every page, but only the first kShownPages are drawn: a 120-page log shows 40
    // and says "120 pages; the first 40 are shown".
    pages_ = PageCount(Document(), layout_);
    const int shown = std::min(pages_, kShownPages);
    for (int page = 0; page < shown; ++page) {
        auto* sheet = new QLabel;
        sheet->setObjectName(QStringLiteral("page%1").arg(page + 1));
        sheet->setPixmap(QPixmap::fromImage(PageImage(Document(), layout_, page, kPageWidth)));
        sheet->setFrameShape(QFrame::Box);
        pageColumn_->addWidget(sheet);
    }
    if (shown < pages_) {
        pageCount_->setText(tr("%1 pages; the first %2 are shown, and all are printed and saved")
                                .arg(pages_)
                                .arg(shown));
    } else {
        pageCount_->setText(pages_ == 1 ? tr("1 page") : tr("%1 pages").arg(pages_));
    }
}

QString TPrintPreviewDlg::DefaultFolder() {
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // An empty documents location, or one that is not a folder, falls back to the home folder.
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

void TPrintPreviewDlg::CmPrint() {
    const PageDocument& document = Document();
    const PrintResult result =
        host_.Print(this, document.Title(), layout_, [&document](QPagedPaintDevice& device) {
            return PaintDocument(document, device);
        });
    switch (result) {
    case PrintResult::Printed:
    case PrintResult::Cancelled:
        return;
    case PrintResult::NoPrinter:
        host_.MessageBox(this,
                         tr("No printer is installed.\n"
                            "The pages can be saved as a PDF file instead."),
                         tr("Print"), MB_OK | MB_ICONEXCLAMATION);
        // After the message, Save as PDF is offered at once as the alternative.
        CmSaveAsPdf();
        return;
    case PrintResult::Failed:
        Warn(host_, this, tr("The pages could not be printed."), tr("Print"));
        return;
    }
}

QString TPrintPreviewDlg::SuggestedFileName() const {
    const QString& own = forms_.at(static_cast<size_t>(form_)).fileName;
    // An empty per-form name falls back to the stem, e.g. "week1" gives "week1.pdf".
    return own.isEmpty() ? fileStem_ + QStringLiteral(".pdf") : own;
}

void TPrintPreviewDlg::CmSaveAsPdf() {
    const QString suggested = QDir(DefaultFolder()).filePath(SuggestedFileName());
    const QString path =
        host_.GetSaveFileName(this, SaveCaption(), suggested, tr("PDF files (*.pdf)"));
    // An empty path means the user cancelled the save dialog.
    if (path.isEmpty())
        return;
    PdfWrite written;
    // Only a document of more than kPagesWithoutProgress pages, e.g. 51, gets a progress box.
    // Step's result for each page done is passed back to WritePdf, and the total argument is
    // unused.
    if (pages_ > kPagesWithoutProgress) {
        // A log of years can take minutes: its pages are counted off, with Cancel.
        const std::unique_ptr<Progress> progress = host_.ShowProgress(
            this, tr("Saving %1 pages as '%2'…").arg(pages_).arg(QFileInfo(path).fileName()),
            tr("Saving PDF"), pages_);
        written = WritePdf(Document(), layout_, path,
                           [&progress](int done, int) { return progress->Step(done); });
    } else {
        // Smaller documents are written in one go under a wait cursor, which is restored as soon
        // as WritePdf returns.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        written = WritePdf(Document(), layout_, path, {});
        QApplication::restoreOverrideCursor();
    }
    // Failed and NotAFile both warn with the reason WritePdf gave. Written shows where the file
    // went, and any other status leaves the dialog as it was.
    if (written.status == PdfWrite::Failed || written.status == PdfWrite::NotAFile) {
        Warn(host_, this, tr("The PDF file '%1' could not be written.\n%2").arg(path, written.why),
             SaveCaption());
    } else if (written.status == PdfWrite::Written) {
        // The path is shown with the platform's own separators.
        saved_->setText(tr("Saved as '%1'").arg(QDir::toNativeSeparators(path)));
        saved_->show();
    }
}

} // namespace wl
