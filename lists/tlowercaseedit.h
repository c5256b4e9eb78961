#pragma once

#include <QPlainTextEdit>
#include <QStringList>

namespace wl {

// A multi-line edit that turns every letter into lower case, whether typed,
// pasted, dropped or composed by an input method.
class TLowerCaseEdit : public QPlainTextEdit {
public:
    explicit TLowerCaseEdit(QWidget* parent = nullptr);

    // The lines as the box shows them: a line wrapped at the box's width gives one
    // line per displayed row.
    QStringList DisplayedLines() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
};

} // namespace wl
