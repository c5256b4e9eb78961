#pragma once

#include "core/app/hostservices.h"
#include "gui/app/tdialog.h"

#include "core/app/transferdata.h"
#include <QCoreApplication>

#include <memory>
#include <optional>

namespace Ui {
class TSetupDlg;
}

namespace wl {

// What the setup dialog asks for.
enum class SetupMode {
    ListOnly,    // a spelling list, for a command on the list itself
    UserAndList, // the child and the list, before a test
};

// Chooses a user and a spelling list before a test, or only a list. Fills its
// controls from the catalogue and copies the choice back on OK.
class TSetupDlg : public TDialog {
    Q_DECLARE_TR_FUNCTIONS(TSetupDlg)

public:
    TSetupDlg(QWidget* parent, HostServices& host, TComboBoxData& users, TListBoxData& lists,
              SetupMode mode);
    ~TSetupDlg() override;

    // Before a test, OK with a name that has no log in `logPath` asks whether to add
    // the name as a new child: a mistyped name would otherwise take the child's score
    // to a new log of its own.
    void AskBeforeNewUsers(const QString& logPath);

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void EvListDblClk();
    void DropDownUsers();
    bool ConfirmUser(const QString& user);

    HostServices& host_;
    TComboBoxData& users_;
    TListBoxData& lists_;
    SetupMode mode_;
    bool dropDownPending_ = false;
    std::optional<QString> logPath_;
    std::unique_ptr<Ui::TSetupDlg> ui_;
};

} // namespace wl
