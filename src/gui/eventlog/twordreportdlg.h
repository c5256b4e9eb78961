#pragma once

#include "core/app/hostservices.h"
#include "core/spelltest/wordreport.h"
#include "gui/app/tdialog.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QString>

class QTableWidget;

namespace wl {

// A child's word report: every word asked, with its state, the times asked and right at the
// first try, and its last misspellings, due words first. Print opens the preview of the
// report and of a practice sheet of the tricky words.
class TWordReportDlg : public TDialog {
    Q_DECLARE_TR_FUNCTIONS(TWordReportDlg)

public:
    // `skipped`: lines of the record that could not be read, so were left out.
    TWordReportDlg(QWidget* parent, HostServices& host, QString user, WordReport report,
                   int skipped, const QPageLayout& layout);
    ~TWordReportDlg() override;

    QTableWidget& Table() { return *table_; }
    void CmPrint();

private:
    HostServices& host_;
    QString user_;
    WordReport report_;
    QPageLayout layout_;
    QTableWidget* table_ = nullptr;
};

} // namespace wl
