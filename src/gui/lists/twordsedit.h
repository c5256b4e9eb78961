#pragma once

#include "core/lists/listimport.h"

#include <QPlainTextEdit>
#include <QStringList>

namespace wl {

// The words box of Create: one word per line, letter case as typed, since the test
// compares it ("Monday", "Blume").
class TWordsEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TWordsEdit(QWidget* parent = nullptr);

    // The lines as the box shows them: a line wrapped at the box's width gives one
    // line per displayed row.
    QStringList DisplayedLines() const;

    // Adds `words`, one a line, after whatever the box holds, and puts the cursor after them.
    void AppendWords(const QStringList& words);

signals:
    // Pasted text held entries that cannot be words; the rest went in.
    void PasteRefused(const QList<wl::RejectedEntry>& rejected);

protected:
    // Pasted text is divided into words as a file brought in is: a list copied from a
    // web page or a spreadsheet arrives one word a line.
    void insertFromMimeData(const QMimeData* source) override;
};

} // namespace wl
