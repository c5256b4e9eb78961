/*
 * Fills the delete dialog's list box with the record's names in case-insensitive order. Each item
 * keeps its index in the record. Only accept writes the chosen index and the check state back
 * through the references it was given.
 */
#include "gui/lists/tdeletedlg.h"

#include "ui_tdeletedlg.h"

#include <algorithm>
#include <numeric>

namespace wl {

namespace {
// The box shows the names sorted; each item keeps its index in the record.
constexpr int kRecordIndexRole = Qt::UserRole;
} // namespace

TDeleteDlg::TDeleteDlg(QWidget* parent, TListBoxData& lists, int& deleteSounds)
    : TDialog(parent), lists_(lists), deleteSounds_(deleteSounds),
      ui_(std::make_unique<Ui::TDeleteDlg>()) {
    ui_->setupUi(this);
    FinishSetup();
    const QStringList& names = lists_.Strings();
    // With no selection in the record, -1 matches no item, so nothing is made current.
    const int selected = lists_.SelIndices().isEmpty() ? -1 : lists_.SelIndices().first();
    QList<int> order(names.size());
    std::iota(order.begin(), order.end(), 0);
    // The stable sort keeps names that differ only in case, such as "Cats" and "cats", in their
    // record order.
    std::stable_sort(order.begin(), order.end(), [&names](int a, int b) {
        return names.at(a).compare(names.at(b), Qt::CaseInsensitive) < 0;
    });
    for (const int i : order) {
        auto* item = new QListWidgetItem(names.at(i), ui_->listsList); // the box owns it
        item->setData(kRecordIndexRole, i);
        if (i == selected)
            ui_->listsList->setCurrentItem(item);
    }
    ui_->deleteSoundsCheck->setChecked(deleteSounds_ != 0);
}

TDeleteDlg::~TDeleteDlg() = default;

void TDeleteDlg::accept() {
    const QList<QListWidgetItem*> chosen = ui_->listsList->selectedItems();
    // The record index comes from the item's data, not its row, because the rows are sorted; with
    // nothing chosen, -1 is selected.
    lists_.Select(chosen.isEmpty() ? -1 : chosen.first()->data(kRecordIndexRole).toInt());
    deleteSounds_ = ui_->deleteSoundsCheck->isChecked() ? 1 : 0;
    TDialog::accept();
}

} // namespace wl
