#include "toptionsdlg.h"

#include "ui_toptionsdlg.h"

#include <algorithm>

namespace wl {

TOptionsDlg::TOptionsDlg(QWidget* parent, TOptionsXfer& xfer)
    : TDialog(parent), ui_(std::make_unique<Ui::TOptionsDlg>()), xfer_(xfer) {
    ui_->setupUi(this);
    FinishSetup();
    ui_->id116->setText(xfer_.WavePathText);
    ui_->id117->setText(xfer_.ListPathText);
    ui_->id118->setText(xfer_.LogPathText);
    // Typing takes two characters, but a longer count from the settings file is
    // shown whole so that OK does not cut it.
    ui_->id119->setMaxLength(
        std::max(ui_->id119->maxLength(), static_cast<int>(xfer_.LogResetText.size())));
    ui_->id119->setText(xfer_.LogResetText);
    ui_->id121->setChecked(xfer_.StartupWaveCheck != 0);
    ui_->id105->setChecked(xfer_.ExitWaveCheck != 0);
    ui_->id106->setChecked(xfer_.BitmapOptionCheck != 0);
    ui_->id116->setFocus();
}

TOptionsDlg::~TOptionsDlg() = default;

void TOptionsDlg::accept() {
    xfer_.WavePathText = ui_->id116->text();
    xfer_.ListPathText = ui_->id117->text();
    xfer_.LogPathText = ui_->id118->text();
    xfer_.LogResetText = ui_->id119->text();
    xfer_.StartupWaveCheck = ui_->id121->isChecked() ? 1 : 0;
    xfer_.ExitWaveCheck = ui_->id105->isChecked() ? 1 : 0;
    xfer_.BitmapOptionCheck = ui_->id106->isChecked() ? 1 : 0;
    TDialog::accept();
}

} // namespace wl
