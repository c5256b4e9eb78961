#pragma once

#include "core/settings/settingsfile.h"
#include "gui/app/tdialog.h"

#include <QCoreApplication>

class QTextBrowser;

namespace wl {

// Help: a short page on what the program keeps and where, how a test goes, and the
// keys, with the folders of this run filled in. Esc or Enter closes it; the arrows and
// Page keys scroll it.
class THelpDlg : public TDialog {
    Q_DECLARE_TR_FUNCTIONS(THelpDlg)

public:
    // `dataFolder` is the folder holding the settings file, from which `settings`'
    // directories are taken.
    THelpDlg(QWidget* parent, const QString& dataFolder, const Settings& settings);

    // The page as HTML.
    static QString Page(const QString& dataFolder, const Settings& settings);

private:
    QTextBrowser* text_ = nullptr;
};

} // namespace wl
