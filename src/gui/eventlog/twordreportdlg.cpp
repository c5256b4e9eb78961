/*
 * Builds the word report dialog: a wrapped summary, a read-only table with one row per report row
 * and one column per heading, a note when record lines were skipped, and Print and Close buttons.
 * The user name, report and page layout are kept in members so that CmPrint can build both
 * printable documents from them later. Close rejects the dialog, and Table() gives access to the
 * filled table.
 */
#include "gui/eventlog/twordreportdlg.h"

#include "gui/print/tprintpreviewdlg.h"
#include "print/wordreportdocument.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <memory>
#include <utility>
#include <vector>

namespace wl {

namespace {
// The starting size, applied by resize before FinishSetup.
constexpr int kDialogWidth = 640;
constexpr int kDialogHeight = 420;
} // namespace

TWordReportDlg::TWordReportDlg(QWidget* parent, HostServices& host, QString user, WordReport report,
                               int skipped, const QPageLayout& layout)
    : TDialog(parent), host_(host), user_(std::move(user)), report_(std::move(report)),
      layout_(layout) {
    setObjectName(QStringLiteral("TWordReportDlg"));
    setWindowTitle(tr("Word Report: %1").arg(user_));
    auto* column = new QVBoxLayout(this);

    auto* summary = new QLabel(report_.Summary(), this);
    summary->setObjectName(QStringLiteral("summaryLabel"));
    summary->setWordWrap(true);
    column->addWidget(summary);

    const QStringList headings = WordReport::Headings();
    const auto& rows = report_.Rows();
    // The table is sized from the report's row count and the heading count before any item is set,
    // so each setItem fills a cell that already exists.
    table_ =
        new QTableWidget(static_cast<int>(rows.size()), static_cast<int>(headings.size()), this);
    table_->setObjectName(QStringLiteral("wordTable"));
    table_->setAccessibleName(tr("Words"));
    table_->setHorizontalHeaderLabels(headings);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setTabKeyNavigation(false);
    table_->setSortingEnabled(false);
    table_->setWordWrap(false);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    // One default locale formats every row, so all rows show their numbers alike.
    const QLocale locale;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const QStringList texts = WordReport::Texts(rows[r], locale);
        for (qsizetype c = 0; c < texts.size(); ++c) {
            auto* item = new QTableWidgetItem(texts.at(c));
            // The counts line up on the right, as numbers do.
            if (c == 2 || c == 3)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    }
    // Widths are fitted once all items are in; the stretched last section then takes the width
    // that is left.
    table_->resizeColumnsToContents();
    column->addWidget(table_, 1);

    // Only a positive count adds the note; with zero nothing is said about the record.
    if (skipped > 0) {
        auto* note = new QLabel(
            tr("Lines of the word record that could not be read are left out: %1.").arg(skipped),
            this);
        note->setObjectName(QStringLiteral("skippedLabel"));
        note->setWordWrap(true);
        column->addWidget(note);
    }

    auto* buttons = new QHBoxLayout;
    auto* print = new QPushButton(tr("&Print…"), this);
    print->setObjectName(QStringLiteral("printButton"));
    auto* close = new QPushButton(tr("&Close"), this);
    close->setObjectName(QStringLiteral("cancelButton"));
    // As the default button, Close is what Enter presses while the table has the focus.
    close->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(print);
    buttons->addWidget(close);
    column->addLayout(buttons);
    connect(print, &QPushButton::clicked, this, &TWordReportDlg::CmPrint);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    // Tab goes from the table to Print and then to Close.
    setTabOrder(table_, print);
    setTabOrder(print, close);

    resize(kDialogWidth, kDialogHeight);
    FinishSetup(true);
    // A row a line high, in the dialog's font, so that a long report shows many words at once.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    // The words are what the parent came for: arrows move through them at once, and Enter
    // still closes.
    table_->setFocus();
}

TWordReportDlg::~TWordReportDlg() = default;

// Both forms are built from the same user and report and differ only in their Sheet; the documents
// are moved into the preview with the forms.
void TWordReportDlg::CmPrint() {
    std::vector<TPrintPreviewDlg::Form> forms;
    forms.push_back({tr("&Report"), std::make_unique<WordReportDocument>(
                                        user_, report_, WordReportDocument::Sheet::Report)});
    forms.push_back({tr("Practice &sheet"),
                     std::make_unique<WordReportDocument>(user_, report_,
                                                          WordReportDocument::Sheet::Practice)});
    //: The name Save as PDF offers for a child's word report, before ".pdf".
    const QString fileStem = tr("%1 - words").arg(user_);
    // A local preview, run through the host and destroyed when CmPrint returns.
    TPrintPreviewDlg preview(this, host_, tr("Print Word Report: %1").arg(user_), fileStem, layout_,
                             std::move(forms));
    host_.Execute(preview);
}

} // namespace wl
