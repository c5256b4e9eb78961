#include "gui/settings/toptionsdlg.h"

#include "core/app/fileutil.h"
#include "core/settings/directoryrule.h"
#include "ui_toptionsdlg.h"

#include <algorithm>

namespace wl {

TOptionsDlg::TOptionsDlg(QWidget* parent, const Settings& settings)
    : TDialog(parent), ui_(std::make_unique<Ui::TOptionsDlg>()), settings_(settings) {
    ui_->setupUi(this);
    FinishSetup();
    ui_->soundDirEdit->setText(settings_.WavePath);
    ui_->listDirEdit->setText(settings_.ListPath);
    ui_->logDirEdit->setText(settings_.LogPath);
    const QString count = QString::number(settings_.LogReset);
    // Typing takes two characters, but a longer count from the settings file is
    // shown whole so that OK does not cut it.
    ui_->logResetEdit->setMaxLength(
        std::max(ui_->logResetEdit->maxLength(), static_cast<int>(count.size())));
    ui_->logResetEdit->setText(count);
    ui_->startupSoundCheck->setChecked(settings_.StartupWave != 0);
    ui_->exitSoundCheck->setChecked(settings_.ExitWave != 0);
    ui_->backgroundCheck->setChecked(settings_.BitmapOption != 0);
    ui_->soundDirEdit->setFocus();
}

TOptionsDlg::~TOptionsDlg() = default;

void TOptionsDlg::accept() {
    settings_.WavePath = DirectoryWithSeparator(ui_->soundDirEdit->text());
    settings_.ListPath = DirectoryWithSeparator(ui_->listDirEdit->text());
    settings_.LogPath = DirectoryWithSeparator(ui_->logDirEdit->text());
    settings_.LogReset = AtoiStyle(ui_->logResetEdit->text());
    settings_.StartupWave = ui_->startupSoundCheck->isChecked() ? 1 : 0;
    settings_.ExitWave = ui_->exitSoundCheck->isChecked() ? 1 : 0;
    settings_.BitmapOption = ui_->backgroundCheck->isChecked() ? 1 : 0;
    TDialog::accept();
}

} // namespace wl
