#pragma once

#include "gui/app/tdialog.h"

#include <memory>

namespace Ui {
class TAboutDlg;
}

namespace wl {

class TAboutDlg : public TDialog {
public:
    explicit TAboutDlg(QWidget* parent);
    ~TAboutDlg() override;

private:
    std::unique_ptr<Ui::TAboutDlg> ui_;
};

} // namespace wl
