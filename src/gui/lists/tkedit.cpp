/*
 * A line edit that swallows Return and Enter, and emits FocusLost when the focus leaves it, except
 * when the window deactivates or a popup opens.
 */
#include "gui/lists/tkedit.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace wl {

TKEdit::TKEdit(QWidget* parent) : QLineEdit(parent) {}

void TKEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TKEdit::focusOutEvent(QFocusEvent* event) {
    // The base handler runs first, so the edit has finished losing the focus before FocusLost is
    // emitted.
    QLineEdit::focusOutEvent(event);
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit FocusLost();
}

} // namespace wl
