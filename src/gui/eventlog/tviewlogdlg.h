#pragma once

#include "core/app/transferdata.h"
#include "gui/app/tdialog.h"

#include <functional>
#include <memory>

namespace Ui {
class TViewLogDlg;
}

class QListWidget;

namespace wl {

// Dialog 211: a user's log, one row per entry with its fields in columns, then
// the average. The rows are shown as given, unsorted, none of them selected.
// Words opens the child's word report over it.
class TViewLogDlg : public TDialog {
public:
    TViewLogDlg(QWidget* parent, const TListBoxData& rows);
    ~TViewLogDlg() override;

    QListWidget& LogList();
    // What Words does: it runs while this dialog stays open beneath.
    void OnWords(std::function<void()> showWords);

private:
    std::unique_ptr<Ui::TViewLogDlg> ui_;
    std::function<void()> showWords_;
};

} // namespace wl
