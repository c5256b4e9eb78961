/*
 * Asks for a user name. The constructor fills the editable box from the catalogue's strings,
 * showing its current selection cut to kMaxNameChars. On OK, accept checks the name with
 * UserNameFault before writing it back to the catalogue and closing.
 */
#include "gui/eventlog/tuserdlg.h"

#include "core/app/catalogue.h"
#include "core/app/fileutil.h"
#include "core/app/namerules.h"
#include "core/app/warn.h"
#include "core/eventlog/logfile.h"
#include "ui_tuserdlg.h"

#include <QLineEdit>

namespace wl {

TUserDlg::TUserDlg(QWidget* parent, HostServices& host, TComboBoxData& users)
    : TDialog(parent), host_(host), ui_(std::make_unique<Ui::TUserDlg>()), users_(users) {
    ui_->setupUi(this);
    FinishSetup();

    FillUserBox(*ui_->userCombo, users_.Strings(), LeftWhole(users_.Selection(), kMaxNameChars));
    ui_->userCombo->setFocus();
}

TUserDlg::~TUserDlg() = default;

void TUserDlg::accept() {
    // Cut with LeftWhole to kMaxNameChars, as in the constructor, before it is checked.
    const QString name = LeftWhole(ui_->userCombo->currentText(), kMaxNameChars);
    // The name leads to a log file that Reset may delete: it must not point elsewhere.
    if (const QString fault = UserNameFault(name); !fault.isEmpty()) {
        // A rejected name keeps the dialog open, with the focus back in the box.
        Warn(host_, this, fault, tr("Input User Name"));
        ui_->userCombo->setFocus();
        return;
    }
    users_.SelectString(name);
    TDialog::accept();
}

} // namespace wl
