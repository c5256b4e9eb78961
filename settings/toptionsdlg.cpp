#include "toptionsdlg.h"

#include "directoryrule.h"
#include "fileutil.h"
#include "ui_toptionsdlg.h"

#include <algorithm>

namespace wl {

TOptionsDlg::TOptionsDlg(QWidget* parent, const Settings& settings)
    : TDialog(parent), ui_(std::make_unique<Ui::TOptionsDlg>()), settings_(settings) {
    ui_->setupUi(this);
    FinishSetup();
    ui_->id116->setText(settings_.WavePath);
    ui_->id117->setText(settings_.ListPath);
    ui_->id118->setText(settings_.LogPath);
    const QString count = QString::number(settings_.LogReset);
    // Typing takes two characters, but a longer count from the settings file is
    // shown whole so that OK does not cut it.
    ui_->id119->setMaxLength(std::max(ui_->id119->maxLength(), static_cast<int>(count.size())));
    ui_->id119->setText(count);
    ui_->id121->setChecked(settings_.StartupWave != 0);
    ui_->id105->setChecked(settings_.ExitWave != 0);
    ui_->id106->setChecked(settings_.BitmapOption != 0);
    ui_->id116->setFocus();
}

TOptionsDlg::~TOptionsDlg() = default;

void TOptionsDlg::accept() {
    settings_.WavePath = DirectoryWithSeparator(ui_->id116->text());
    settings_.ListPath = DirectoryWithSeparator(ui_->id117->text());
    settings_.LogPath = DirectoryWithSeparator(ui_->id118->text());
    settings_.LogReset = AtoiStyle(ui_->id119->text());
    settings_.StartupWave = ui_->id121->isChecked() ? 1 : 0;
    settings_.ExitWave = ui_->id105->isChecked() ? 1 : 0;
    settings_.BitmapOption = ui_->id106->isChecked() ? 1 : 0;
    TDialog::accept();
}

} // namespace wl
