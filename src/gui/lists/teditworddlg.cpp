#include "gui/lists/teditworddlg.h"

#include "core/app/fileutil.h"
#include "core/lists/listfile.h"
#include "ui_teditworddlg.h"

namespace wl {

TEditWordDlg::TEditWordDlg(QWidget* parent, QString& transfer)
    : TDialog(parent), transfer_(transfer), ui_(std::make_unique<Ui::TEditWordDlg>()) {
    ui_->setupUi(this);
    FinishSetup();
    KeepWholeCharacters(*ui_->editWordEdit);
    ui_->editWordEdit->setText(LeftWhole(transfer_, kMaxEntryChars));
    // Typing replaces the whole word, as retyping it is what the dialog is for.
    ui_->editWordEdit->selectAll();
}

TEditWordDlg::~TEditWordDlg() = default;

void TEditWordDlg::accept() {
    transfer_ = ui_->editWordEdit->text();
    TDialog::accept();
}

} // namespace wl
