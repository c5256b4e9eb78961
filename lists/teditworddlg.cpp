#include "teditworddlg.h"

#include "listfile.h"
#include "ui_teditworddlg.h"

namespace wl {

TEditWordDlg::TEditWordDlg(QWidget* parent, QString& transfer)
    : TDialog(parent), transfer_(transfer), ui_(std::make_unique<Ui::TEditWordDlg>()) {
    ui_->setupUi(this);
    FinishSetup();
    ui_->id105->setText(transfer_.left(kMaxEntryChars));
    // Typing replaces the whole word, as retyping it is what the dialog is for.
    ui_->id105->selectAll();
}

TEditWordDlg::~TEditWordDlg() = default;

void TEditWordDlg::accept() {
    transfer_ = ui_->id105->text();
    TDialog::accept();
}

} // namespace wl
