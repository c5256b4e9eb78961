#include "gui/app/taboutdlg.h"

#include "ui_taboutdlg.h"

namespace wl {

TAboutDlg::TAboutDlg(QWidget* parent) : TDialog(parent), ui_(std::make_unique<Ui::TAboutDlg>()) {
    ui_->setupUi(this);
    //: The About box's last line: the version number, then the licence.
    ui_->versionLabel->setText(
        tr("Version %1 · Licence: GPL 3 or later").arg(QStringLiteral(WORDLARK_VERSION)));
    FinishSetup();
}

TAboutDlg::~TAboutDlg() = default;

} // namespace wl
