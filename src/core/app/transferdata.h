#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace wl {

// Strings of a combo box with the text shown in its edit field. The selection
// index points at the entry equal to that text, or is -1 when none is.
class TComboBoxData {
public:
    void Clear();
    void AddString(const QString& text);
    // Selects the first entry equal to `text` (case counts); the selection text
    // becomes `text` whether or not an entry matched.
    void SelectString(const QString& text);
    void Select(int index);
    // The selection text, cut to maxChars characters (whole characters only).
    QString GetSelString(int maxChars) const;

    const QStringList& Strings() const { return strings_; }
    const QString& Selection() const { return selection_; }
    int SelIndex() const { return selIndex_; }

private:
    QStringList strings_;
    QString selection_;
    int selIndex_ = -1;
};

// Strings of a list box and the indexes of its selected entries (at most one is used).
class TListBoxData {
public:
    void Clear();
    void AddString(const QString& text);
    // Selects the first entry equal to `text`; nothing is selected when none is.
    void SelectString(const QString& text);
    void Select(int index);
    // The first selected entry cut to maxChars characters (whole characters only), or
    // empty without a selection.
    QString GetSelString(int maxChars) const;

    const QStringList& Strings() const { return strings_; }
    const QList<int>& SelIndices() const { return selIndices_; }

private:
    QStringList strings_;
    QList<int> selIndices_;
};

// The order of a sorted list or combo box: letter case does not count, and names
// equal but for case keep the order they came in.
QStringList SortedForDisplay(QStringList names);

} // namespace wl
