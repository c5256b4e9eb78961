#include "gui/spelltest/tsetupdlg.h"

#include "core/app/catalogue.h"
#include "core/app/fileutil.h"
#include "core/app/namerules.h"
#include "core/app/warn.h"
#include "core/eventlog/logfile.h"
#include "ui_tsetupdlg.h"

#include <QEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>

namespace wl {

TSetupDlg::TSetupDlg(QWidget* parent, HostServices& host, TComboBoxData& users, TListBoxData& lists,
                     SetupMode mode)
    : TDialog(parent), host_(host), users_(users), lists_(lists), mode_(mode),
      ui_(std::make_unique<Ui::TSetupDlg>()) {
    ui_->setupUi(this);
    FinishSetup();
    PlaceAt(17, 30);

    // The box's text is the choice, and the list drops down with that name highlighted.
    FillUserBox(*ui_->userCombo, users_.Strings(), users_.Selection());

    ui_->listsList->addItems(SortedForDisplay(lists_.Strings()));
    const QString selected = lists_.GetSelString(INT_MAX);
    if (!lists_.SelIndices().isEmpty()) {
        const auto matches =
            ui_->listsList->findItems(selected, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (!matches.isEmpty())
            ui_->listsList->setCurrentItem(matches.first());
    }
    connect(ui_->listsList, &QListWidget::itemDoubleClicked, this, &TSetupDlg::EvListDblClk);

    ui_->userCombo->setVisible(mode_ == SetupMode::UserAndList);
    ui_->userLabel->setVisible(mode_ == SetupMode::UserAndList);
    ui_->hintLabel->setVisible(mode_ == SetupMode::ListOnly);
}

TSetupDlg::~TSetupDlg() = default;

void TSetupDlg::showEvent(QShowEvent* event) {
    TDialog::showEvent(event);
    if (mode_ == SetupMode::UserAndList) {
        ui_->userCombo->setFocus();
        dropDownPending_ = true;
        if (isActiveWindow())
            QTimer::singleShot(0, this, &TSetupDlg::DropDownUsers);
    }
}

bool TSetupDlg::event(QEvent* event) {
    // Under a window manager the dialog is active only some time after it is shown;
    // a list dropped down before then would be closed again at once.
    if (event->type() == QEvent::WindowActivate && dropDownPending_)
        QTimer::singleShot(0, this, &TSetupDlg::DropDownUsers);
    return TDialog::event(event);
}

void TSetupDlg::DropDownUsers() {
    if (!dropDownPending_ || !isVisible())
        return;
    dropDownPending_ = false;
    ui_->userCombo->showPopup();
}

void TSetupDlg::EvListDblClk() {
    accept();
}

void TSetupDlg::AskBeforeNewUsers(const QString& logPath) {
    logPath_ = logPath;
}

bool TSetupDlg::ConfirmUser(const QString& user) {
    const QString path = LogFilePath(*logPath_, user);
    if (QFileInfo(ResolveFileCase(path)).isFile())
        return true;
    if (host_.MessageBox(this,
                         tr("Wordlark has no log for '%1' yet. Add %1 as a new child?").arg(user),
                         tr("Wordlark Setup"), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return false;
    // Appending nothing makes the empty log, under its lock and with the checks of
    // every append; the child is then one of the users.
    if (AppendLogLine(path, {}) == AppendResult::Written)
        return true;
    Warn(host_, this, tr("Error in opening log file: %1").arg(path));
    return false;
}

void TSetupDlg::accept() {
    const QString user = ui_->userCombo->currentText();
    if (mode_ == SetupMode::UserAndList) {
        // A blank in the name would shift every later field of the event log, and a
        // separator would put the log outside its directory.
        const QString fault = UserNameFault(user);
        if (!fault.isEmpty())
            Warn(host_, this, fault, tr("Wordlark Setup"));
        // An empty box takes the first user, who has a log.
        if (!fault.isEmpty() || (logPath_.has_value() && !user.isEmpty() && !ConfirmUser(user))) {
            ui_->userCombo->setFocus();
            return;
        }
    }
    users_.SelectString(user);
    const QListWidgetItem* item = ui_->listsList->currentItem();
    if (item != nullptr && item->isSelected())
        lists_.SelectString(item->text());
    else
        lists_.Select(-1);
    TDialog::accept();
}

} // namespace wl
