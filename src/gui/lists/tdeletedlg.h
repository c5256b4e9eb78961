#pragma once

#include "core/app/transferdata.h"
#include "gui/app/tdialog.h"

#include <memory>

namespace Ui {
class TDeleteDlg;
}

namespace wl {

// Delete Spelling List: picks a list and whether its words' sound files go too.
// The list box and the check box fill from `lists` and `deleteSounds` when the
// dialog opens; only OK copies the selection and the check state back.
class TDeleteDlg : public TDialog {
public:
    TDeleteDlg(QWidget* parent, TListBoxData& lists, int& deleteSounds);
    ~TDeleteDlg() override;

protected:
    void accept() override;

private:
    TListBoxData& lists_;
    int& deleteSounds_;
    std::unique_ptr<Ui::TDeleteDlg> ui_;
};

} // namespace wl
