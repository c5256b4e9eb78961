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

class QKeyEvent;
class QListWidgetItem;

namespace Ui {
class TViewEditDlg;
}

namespace wl {

// View/Edit Spelling List: every entry of a list file in file order, as a list that can
// be edited from the keyboard. Enter or F2 retypes the selected word, Space plays it, a
// double-click does both; Insert (Add) puts a new word after the selection, Delete
// (Remove) takes one away, Alt+Up and Alt+Down move one. A word emptied is removed. OK
// writes the file back once anything was done to a word, Cancel drops every change.
// Words left as they were are written back with the very bytes they were read with,
// wherever they moved, and a file that another program changed meanwhile is replaced only
// when the user says so.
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
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void EvWordDblClk(QListWidgetItem* item);
    // Opens the word in `row` for retyping, after playing it when `play` is set.
    void EditWord(int row, bool play);
    void AddWord();
    void RemoveWord();
    // Takes the word in `row` out and selects the one that comes into its place.
    void TakeWord(int row);
    void MoveWord(int by);
    bool WordKey(const QKeyEvent& key);
    void EnableButtons();
    bool ReplaceChangedFile();

    HostServices& host_;
    std::chrono::milliseconds lockWait_;
    QList<ListEntry> asRead_;
    std::optional<QByteArray> readStamp_; // the file's content when it was read
    QString ListFile;
    QString ViewWavePath;
    QString ListName; // for the caption
    bool Changed = false;
    QString EditWordXfer; // the word being edited
    std::unique_ptr<Ui::TViewEditDlg> ui_;
};

} // namespace wl
