/*
 * Lets the user choose a user name and a spelling list. testMode_ 1 shows the user combo and
 * id121; 0 shows id120 instead. The choices go back into users_ and lists_ only in accept, after
 * the user name passes its check in test mode.
 */
#include "tsetupdlg.h"

#include "catalogue.h"
#include "logfile.h"
#include "ui_tsetupdlg.h"

#include <QLineEdit>
#include <QTimer>

namespace wl {

TSetupDlg::TSetupDlg(QWidget* parent, HostServices& host, TComboBoxData& users, TListBoxData& lists,
                     int testMode)
    : TDialog(parent), host_(host), users_(users), lists_(lists), testMode_(testMode),
      ui_(std::make_unique<Ui::TSetupDlg>()) {
    ui_->setupUi(this);
    FinishSetup();
    PlaceAt(17, 30);

    QStringList names = users_.Strings();
    // The names are sorted case-insensitively for display only; the order in users_ is left as it
    // is.
    names.sort(Qt::CaseInsensitive);
    ui_->id110->addItems(names);
    // Typing is capped at kMaxNameChars, the same cut applied when the test reads the selection.
    ui_->id110->lineEdit()->setMaxLength(kMaxNameChars);
    ui_->id110->setEditText(users_.Selection());

    ui_->id111->addItems(lists_.Strings());
    const QString selected = lists_.GetSelString(INT_MAX);
    // A list is preselected only when lists_ has a selection, and only by an exact, case-sensitive
    // match; the first match wins.
    if (!lists_.SelIndices().isEmpty()) {
        const auto matches =
            ui_->id111->findItems(selected, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (!matches.isEmpty())
            ui_->id111->setCurrentItem(matches.first());
    }
    // A double-click goes through accept, so the name check still applies.
    connect(ui_->id111, &QListWidget::itemDoubleClicked, this, &TSetupDlg::EvListDblClk);

    ui_->id110->setVisible(testMode_ == 1);
    ui_->id121->setVisible(testMode_ == 1);
    ui_->id120->setVisible(testMode_ == 0);
}

TSetupDlg::~TSetupDlg() = default;

void TSetupDlg::showEvent(QShowEvent* event) {
    TDialog::showEvent(event);
    if (testMode_ == 1) {
        ui_->id110->setFocus();
        // Queued with a zero delay so the popup opens after the dialog has finished showing.
        QTimer::singleShot(0, ui_->id110, &QComboBox::showPopup);
    }
}

void TSetupDlg::EvListDblClk() {
    accept();
}

void TSetupDlg::accept() {
    const QString user = ui_->id110->currentText();
    // A blank in the name would shift every later field of the event log, and a
    // separator would put the log outside its directory.
    if (const QString fault = UserNameFault(user); testMode_ == 1 && !fault.isEmpty()) {
        // The dialog stays open and the focus goes back to the name, so the user can correct it.
        host_.MessageBeep(MB_ICONEXCLAMATION);
        host_.MessageBox(this, fault, QStringLiteral("Wordlark Setup"), MB_OK | MB_ICONEXCLAMATION);
        ui_->id110->setFocus();
        return;
    }
    users_.SelectString(user);
    const QListWidgetItem* item = ui_->id111->currentItem();
    // The list item must be both current and selected; otherwise Select(-1) leaves no list chosen.
    if (item != nullptr && item->isSelected())
        lists_.SelectString(item->text());
    else
        lists_.Select(-1);
    TDialog::accept();
}

} // namespace wl
