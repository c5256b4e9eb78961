#pragma once

#include "spellwindow.h"
#include "tdialog.h"

#include <memory>

namespace Ui {
class TOptionsDlg;
}

namespace wl {

// Dialog 205: the three directories, the number of log entries a reset keeps,
// and the three preferences. The record is filled back only on OK.
class TOptionsDlg : public TDialog {
public:
    TOptionsDlg(QWidget* parent, TOptionsXfer& xfer);
    ~TOptionsDlg() override;

    void accept() override;

private:
    std::unique_ptr<Ui::TOptionsDlg> ui_;
    TOptionsXfer& xfer_;
};

} // namespace wl
