#pragma once

#include "core/app/hostservices.h"
#include "core/lists/listimport.h"
#include "gui/app/tdialog.h"

#include <QCoreApplication>
#include <QString>

#include <memory>

namespace Ui {
class TCreateDlg;
}

namespace wl {

class TKEdit;
class TWordsEdit;

// Create Spelling List: a list name and the words, one per displayed line. Import
// brings the words of a text file into the box, checked as pasted words are. OK
// writes a new list file and never replaces an existing one.
class TCreateDlg : public TDialog {
    Q_DECLARE_TR_FUNCTIONS(TCreateDlg)

public:
    TCreateDlg(QWidget* parent, HostServices& host, const QString& listDir);
    ~TCreateDlg() override;

    // True when no list file of the name in the name box can be made afresh:
    // the list exists (in any letter case) or the directory takes no new file.
    bool ListExists();

    // The name read from the name box when it last lost the focus; once the
    // dialog has ended with OK, the name the list was created under.
    QString ListName;

protected:
    void accept() override;

private:
    void EvNameKillFocus();
    void EvImport();
    // Names the entries that did not go into the words box, and why.
    void ShowRefused(const QList<RejectedEntry>& rejected);
    QString NameInBox() const;
    TKEdit& NameBox() const;
    TWordsEdit& WordsBox() const;

    HostServices& host_;
    QString ListDir;
    std::unique_ptr<Ui::TCreateDlg> ui_;
};

} // namespace wl
