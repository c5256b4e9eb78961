#pragma once

#include "core/app/filelock.h"
#include "core/app/hostservices.h"
#include "core/lists/listfile.h"
#include "gui/app/tdialog.h"

#include <QCoreApplication>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>

class QListWidgetItem;

namespace Ui {
class TViewEditDlg;
}

namespace wl {

// View/Edit Spelling List: every entry of a list file in file order. A
// double-click plays the word's sound and lets it be retyped in place; OK writes
// the file back once a word has been double-clicked, Cancel drops every change.
// Words left as they were are written back with the very bytes they were read
// with, and a file that another program changed meanwhile is replaced only when
// the user says so.
class TViewEditDlg : public TDialog {
    Q_DECLARE_TR_FUNCTIONS(TViewEditDlg)

public:
    TViewEditDlg(QWidget* parent, HostServices& host, const QString& listFile,
                 const QString& wavePath, std::chrono::milliseconds lockWait = kLockWait);
    ~TViewEditDlg() override;

    // Sets the caption and fills the word box from the list file; anything but
    // Read leaves the box empty. A file over kMaxEditedListBytes is not read.
    FileRead SetupWindow();

protected:
    void accept() override;

private:
    void EvWordDblClk(QListWidgetItem* item);
    bool ReplaceChangedFile();

    HostServices& host_;
    std::chrono::milliseconds lockWait_;
    QList<ListEntry> asRead_;
    std::optional<QByteArray> readStamp_; // the file's content when it was read
    QString ListFile;
    QString ViewWavePath;
    QString ListName; // for the caption
    int ItemCount = 0;
    bool Changed = false;
    QString EditWordXfer; // the word being edited
    std::unique_ptr<Ui::TViewEditDlg> ui_;
};

} // namespace wl
