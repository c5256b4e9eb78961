#pragma once

#include <QPlainTextEdit>
#include <QStringList>

namespace wl {

// The words box of Create: one word per line, letter case as typed, since the test
// compares it ("Monday", "Blume").
class TWordsEdit : public QPlainTextEdit {
public:
    explicit TWordsEdit(QWidget* parent = nullptr);

    // The lines as the box shows them: a line wrapped at the box's width gives one
    // line per displayed row.
    QStringList DisplayedLines() const;
};

} // namespace wl
