#pragma once

#include "gui/app/tdialog.h"

#include <QString>

#include <memory>

namespace Ui {
class TEditWordDlg;
}

namespace wl {

// Edit Spelling List: retypes one word. The box shows `transfer` when the
// dialog opens; only OK copies the box back into it.
class TEditWordDlg : public TDialog {
public:
    TEditWordDlg(QWidget* parent, QString& transfer);
    ~TEditWordDlg() override;

protected:
    void accept() override;

private:
    QString& transfer_;
    std::unique_ptr<Ui::TEditWordDlg> ui_;
};

} // namespace wl
