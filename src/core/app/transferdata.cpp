/*
 * Holds the contents and selection of combo and list boxes apart from any widget; selected text is
 * read back through LeftWhole, so a cut never splits a surrogate pair.
 */
#include "core/app/transferdata.h"

#include "core/app/fileutil.h"

#include <algorithm>

namespace wl {

void TComboBoxData::Clear() {
    strings_.clear();
    selection_.clear();
    selIndex_ = -1;
}

void TComboBoxData::AddString(const QString& text) {
    strings_.append(text);
}

void TComboBoxData::SelectString(const QString& text) {
    // indexOf gives -1 when no entry matches, while the typed text is still kept as the selection.
    selIndex_ = static_cast<int>(strings_.indexOf(text));
    selection_ = text;
}

void TComboBoxData::Select(int index) {
    // An index out of range clears both the index and the text, so they never disagree.
    if (index < 0 || index >= strings_.size()) {
        selIndex_ = -1;
        selection_.clear();
        return;
    }
    selIndex_ = index;
    selection_ = strings_.at(index);
}

QString TComboBoxData::GetSelString(int maxChars) const {
    return LeftWhole(selection_, maxChars);
}

void TListBoxData::Clear() {
    strings_.clear();
    selIndices_.clear();
}

void TListBoxData::AddString(const QString& text) {
    strings_.append(text);
}

void TListBoxData::SelectString(const QString& text) {
    selIndices_.clear();
    const auto index = strings_.indexOf(text);
    if (index >= 0)
        selIndices_.append(static_cast<int>(index));
}

void TListBoxData::Select(int index) {
    selIndices_.clear();
    if (index >= 0 && index < strings_.size())
        selIndices_.append(index);
}

QString TListBoxData::GetSelString(int maxChars) const {
    if (selIndices_.isEmpty())
        return {};
    return LeftWhole(strings_.at(selIndices_.first()), maxChars);
}

QStringList SortedForDisplay(QStringList names) {
    // A stable sort keeps "ann" before "Ann" when they came in that order.
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return names;
}

} // namespace wl
