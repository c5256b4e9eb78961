/*
 * Fills the dialog's widgets from the transfer record when it is built and copies them back only
 * in accept, so a cancelled dialog leaves the record unchanged. Check boxes are ticked for any
 * nonzero value and written back as 1 or 0.
 */
#include "toptionsdlg.h"

#include "ui_toptionsdlg.h"

#include <algorithm>

namespace wl {

TOptionsDlg::TOptionsDlg(QWidget* parent, TOptionsXfer& xfer)
    : TDialog(parent), ui_(std::make_unique<Ui::TOptionsDlg>()), xfer_(xfer) {
    ui_->setupUi(this);
    FinishSetup();
    ui_->soundDirEdit->setText(xfer_.WavePathText);
    ui_->listDirEdit->setText(xfer_.ListPathText);
    ui_->logDirEdit->setText(xfer_.LogPathText);
    // Typing takes two characters, but a longer count from the settings file is
    // shown whole so that OK does not cut it.
    ui_->logResetEdit->setMaxLength(
        std::max(ui_->logResetEdit->maxLength(), static_cast<int>(xfer_.LogResetText.size())));
    // Set after the length limit is raised, since setText would cut a longer text to the old
    // limit.
    ui_->logResetEdit->setText(xfer_.LogResetText);
    ui_->startupSoundCheck->setChecked(xfer_.StartupWaveCheck != 0);
    ui_->exitSoundCheck->setChecked(xfer_.ExitWaveCheck != 0);
    ui_->backgroundCheck->setChecked(xfer_.BitmapOptionCheck != 0);
    // The sound directory edit takes the first keystrokes.
    ui_->soundDirEdit->setFocus();
}

TOptionsDlg::~TOptionsDlg() = default;

void TOptionsDlg::accept() {
    xfer_.WavePathText = ui_->soundDirEdit->text();
    xfer_.ListPathText = ui_->listDirEdit->text();
    xfer_.LogPathText = ui_->logDirEdit->text();
    xfer_.LogResetText = ui_->logResetEdit->text();
    // Any nonzero value read in comes back as 1 after OK.
    xfer_.StartupWaveCheck = ui_->startupSoundCheck->isChecked() ? 1 : 0;
    xfer_.ExitWaveCheck = ui_->exitSoundCheck->isChecked() ? 1 : 0;
    xfer_.BitmapOptionCheck = ui_->backgroundCheck->isChecked() ? 1 : 0;
    // The record is filled first, so it is complete once the dialog reports OK.
    TDialog::accept();
}

} // namespace wl
