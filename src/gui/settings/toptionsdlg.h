#pragma once

#include "core/app/hostservices.h"
#include "core/settings/settingsfile.h"
#include "gui/app/tdialog.h"

#include <QCoreApplication>

#include <memory>

class QLabel;
class QLineEdit;

namespace Ui {
class TOptionsDlg;
}

namespace wl {

// Dialog 205: the three directories, the number of log entries a reset keeps,
// and the three preferences, shown from one settings value. Under each directory
// field is the full folder it names, taken from the data folder and kept up to date
// as the field is typed in; its Browse button chooses the folder in a folder dialog.
class TOptionsDlg : public TDialog {
    Q_DECLARE_TR_FUNCTIONS(TOptionsDlg)

public:
    // `dataFolder` is the folder holding the settings file, from which relative
    // directories are taken.
    TOptionsDlg(QWidget* parent, HostServices& host, const Settings& settings,
                const QString& dataFolder);
    ~TOptionsDlg() override;

    // After OK, the settings shown with what was typed and ticked in force.
    const Settings& Result() const { return settings_; }

    void accept() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Asks for the folder of `edit`, whose label is `what`, and puts the choice in it.
    void Browse(QLineEdit& edit, const QString& what);
    void ShowFolder(const QLineEdit& edit, QLabel& shown) const;
    void ShowFolders() const;

    std::unique_ptr<Ui::TOptionsDlg> ui_;
    HostServices& host_;
    Settings settings_;
    QString dataFolder_;
};

} // namespace wl
