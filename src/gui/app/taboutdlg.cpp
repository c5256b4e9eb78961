#include "gui/app/taboutdlg.h"

#include "ui_taboutdlg.h"

namespace wl {

TAboutDlg::TAboutDlg(QWidget* parent) : TDialog(parent), ui_(std::make_unique<Ui::TAboutDlg>()) {
    ui_->setupUi(this);
    FinishSetup();
}

TAboutDlg::~TAboutDlg() = default;

} // namespace wl
