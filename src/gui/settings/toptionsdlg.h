#pragma once

#include "core/settings/settingsfile.h"
#include "gui/app/tdialog.h"

#include <memory>

namespace Ui {
class TOptionsDlg;
}

namespace wl {

// Dialog 205: the three directories, the number of log entries a reset keeps,
// and the three preferences, shown from one settings value.
class TOptionsDlg : public TDialog {
public:
    TOptionsDlg(QWidget* parent, const Settings& settings);
    ~TOptionsDlg() override;

    // After OK, the settings shown with what was typed and ticked in force.
    const Settings& Result() const { return settings_; }

    void accept() override;

private:
    std::unique_ptr<Ui::TOptionsDlg> ui_;
    Settings settings_;
};

} // namespace wl
