#include "teditworddlg.h"

#include "fileutil.h"
#include "listfile.h"
#include "ui_teditworddlg.h"

namespace wl {

TEditWordDlg::TEditWordDlg(QWidget* parent, QString& transfer)
    : TDialog(parent), transfer_(transfer), ui_(std::make_unique<Ui::TEditWordDlg>()) {
    ui_->setupUi(this);
    FinishSetup();
    KeepWholeCharacters(*ui_->id105);
    ui_->id105->setText(LeftWhole(transfer_, kMaxEntryChars));
    // Typing replaces the whole word, as retyping it is what the dialog is for.
    ui_->id105->selectAll();
}

TEditWordDlg::~TEditWordDlg() = default;

void TEditWordDlg::accept() {
    transfer_ = ui_->id105->text();
    TDialog::accept();
}

} // namespace wl
