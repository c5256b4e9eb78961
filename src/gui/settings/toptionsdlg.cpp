#include "gui/settings/toptionsdlg.h"

#include "core/app/fileutil.h"
#include "core/settings/directoryrule.h"
#include "ui_toptionsdlg.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace wl {

TOptionsDlg::TOptionsDlg(QWidget* parent, HostServices& host, const Settings& settings,
                         const QString& dataFolder)
    : TDialog(parent), ui_(std::make_unique<Ui::TOptionsDlg>()), host_(host), settings_(settings),
      dataFolder_(dataFolder) {
    ui_->setupUi(this);
    FinishSetup();
    ui_->soundDirEdit->setText(settings_.WavePath);
    ui_->listDirEdit->setText(settings_.ListPath);
    ui_->logDirEdit->setText(settings_.LogPath);
    const QString count = QString::number(settings_.LogReset);
    // Typing takes two characters, but a longer count from the settings file is
    // shown whole so that OK does not cut it.
    ui_->logResetEdit->setMaxLength(
        std::max(ui_->logResetEdit->maxLength(), static_cast<int>(count.size())));
    ui_->logResetEdit->setText(count);
    ui_->startupSoundCheck->setChecked(settings_.StartupWave != 0);
    ui_->exitSoundCheck->setChecked(settings_.ExitWave != 0);
    ui_->backgroundCheck->setChecked(settings_.BitmapOption != 0);

    const struct {
        QLineEdit* edit;
        QLabel* shown;
        QPushButton* browse;
        QLabel* label;
    } directories[] = {
        {ui_->soundDirEdit, ui_->soundDirShown, ui_->soundBrowseButton, ui_->soundLabel},
        {ui_->listDirEdit, ui_->listDirShown, ui_->listBrowseButton, ui_->listLabel},
        {ui_->logDirEdit, ui_->logDirShown, ui_->logBrowseButton, ui_->logLabel},
    };
    for (const auto& d : directories) {
        connect(d.edit, &QLineEdit::textChanged, this,
                [this, edit = d.edit, shown = d.shown] { ShowFolder(*edit, *shown); });
        connect(d.browse, &QPushButton::clicked, this,
                [this, edit = d.edit, label = d.label] { Browse(*edit, label->text()); });
    }
    ShowFolders();
    ui_->soundDirEdit->setFocus();
}

TOptionsDlg::~TOptionsDlg() = default;

void TOptionsDlg::ShowFolder(const QLineEdit& edit, QLabel& shown) const {
    const QString folder = ResolvedDirectory(edit.text(), dataFolder_);
    QString text = QDir::toNativeSeparators(folder);
    if (!QFileInfo(folder).isDir())
        //: Under a directory field: the folder it names does not exist (yet).
        text = tr("%1 (no such folder)").arg(text);
    // A long path loses its middle rather than widening the dialog; the tip and a
    // screen reader have it whole.
    shown.setText(shown.fontMetrics().elidedText(text, Qt::ElideMiddle, shown.width()));
    shown.setToolTip(text);
    shown.setAccessibleName(text);
}

void TOptionsDlg::ShowFolders() const {
    ShowFolder(*ui_->soundDirEdit, *ui_->soundDirShown);
    ShowFolder(*ui_->listDirEdit, *ui_->listDirShown);
    ShowFolder(*ui_->logDirEdit, *ui_->logDirShown);
}

void TOptionsDlg::resizeEvent(QResizeEvent* event) {
    TDialog::resizeEvent(event);
    // A translation's longer texts widen the dialog, and the folders with it.
    ShowFolders();
}

void TOptionsDlg::Browse(QLineEdit& edit, const QString& what) {
    // The dialog opens at the folder the field names, or the nearest one that exists.
    QString start = ResolvedDirectory(edit.text(), dataFolder_);
    while (!QFileInfo(start).isDir() && !QDir(start).isRoot())
        start = QFileInfo(start).path();
    //: The caption of the folder dialog that Browse opens: "Sound Files Folder".
    const QString chosen = host_.GetExistingDirectory(this, tr("%1 Folder").arg(what), start);
    if (chosen.isEmpty())
        return;
    edit.setText(DirectorySetting(chosen, dataFolder_));
    edit.setFocus();
}

void TOptionsDlg::accept() {
    settings_.WavePath = DirectoryWithSeparator(ui_->soundDirEdit->text());
    settings_.ListPath = DirectoryWithSeparator(ui_->listDirEdit->text());
    settings_.LogPath = DirectoryWithSeparator(ui_->logDirEdit->text());
    settings_.LogReset = AtoiStyle(ui_->logResetEdit->text());
    settings_.StartupWave = ui_->startupSoundCheck->isChecked() ? 1 : 0;
    settings_.ExitWave = ui_->exitSoundCheck->isChecked() ? 1 : 0;
    settings_.BitmapOption = ui_->backgroundCheck->isChecked() ? 1 : 0;
    TDialog::accept();
}

} // namespace wl
