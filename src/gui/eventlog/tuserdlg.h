#pragma once

#include "core/app/hostservices.h"
#include "gui/app/tdialog.h"

#include "core/app/transferdata.h"
#include <QCoreApplication>

#include <memory>

namespace Ui {
class TUserDlg;
}

namespace wl {

// Dialog 209: picks a user from the catalogue or takes a typed name of up to 19
// characters. The choice goes back into the catalogue's selection only on OK.
class TUserDlg : public TDialog {
    Q_DECLARE_TR_FUNCTIONS(TUserDlg)

public:
    TUserDlg(QWidget* parent, HostServices& host, TComboBoxData& users);
    ~TUserDlg() override;

    void accept() override;

private:
    HostServices& host_;
    std::unique_ptr<Ui::TUserDlg> ui_;
    TComboBoxData& users_;
};

} // namespace wl
