#pragma once

#include "core/app/hostservices.h"
#include "gui/app/tdialog.h"
#include "print/pagedocument.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

class QButtonGroup;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace wl {

// Shows a document's pages as they will print, with a choice between its forms when
// it has more than one, and prints them or saves them as a PDF file. The file name
// offered is the form's own (see PdfFileName), else `fileStem`.pdf, in the user's
// documents folder; once saved, the line under the pages says where.
class TPrintPreviewDlg : public TDialog {
    Q_DECLARE_TR_FUNCTIONS(TPrintPreviewDlg)

public:
    struct Form {
        Form(QString label, std::unique_ptr<PageDocument> document, QString fileName = {})
            : label(std::move(label)), document(std::move(document)),
              fileName(std::move(fileName)) {}
        QString label; // the choice's text, with its mnemonic
        std::unique_ptr<PageDocument> document;
        QString fileName; // the PDF file's name offered; empty: `fileStem`.pdf
    };

    TPrintPreviewDlg(QWidget* parent, HostServices& host, const QString& caption,
                     const QString& fileStem, const QPageLayout& layout, std::vector<Form> forms);
    ~TPrintPreviewDlg() override;

    const PageDocument& Document() const;
    int Pages() const { return pages_; }
    // Where Save as PDF opens: the documents folder, or the home folder without one.
    static QString DefaultFolder();

    void CmPrint();
    void CmSaveAsPdf();

private:
    void ShowPages();
    QString SuggestedFileName() const;

    HostServices& host_;
    QString fileStem_;
    QPageLayout layout_;
    std::vector<Form> forms_;
    int form_ = 0;
    int pages_ = 0;
    QButtonGroup* formGroup_ = nullptr;
    QScrollArea* pageView_ = nullptr;
    QVBoxLayout* pageColumn_ = nullptr;
    QLabel* pageCount_ = nullptr;
    QLabel* saved_ = nullptr;
};

} // namespace wl
