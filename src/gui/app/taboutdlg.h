#pragma once

#include "gui/app/tdialog.h"

#include <QCoreApplication>

#include <memory>

namespace Ui {
class TAboutDlg;
}

namespace wl {

// The About box: the program's name and picture, its version and its licence.
class TAboutDlg : public TDialog {
    Q_DECLARE_TR_FUNCTIONS(TAboutDlg)

public:
    explicit TAboutDlg(QWidget* parent);
    ~TAboutDlg() override;

private:
    std::unique_ptr<Ui::TAboutDlg> ui_;
};

} // namespace wl
