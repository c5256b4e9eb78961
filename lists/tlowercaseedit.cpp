/*
 * Lowercases text entering the edit by each of three routes: key presses, input-method commits and
 * pasted or dropped data. Each route checks whether lowering changes anything. If it does, it
 * builds a lowered copy of the event or data and passes that copy to the base class, which does
 * the actual insertion. DisplayedLines reads the document block by block and splits each block at
 * the rows its layout wrapped it into.
 */
#include "tlowercaseedit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextLayout>

namespace wl {

TLowerCaseEdit::TLowerCaseEdit(QWidget* parent) : QPlainTextEdit(parent) {}

QStringList TLowerCaseEdit::DisplayedLines() const {
    // The cast gives null when the document uses another kind of layout; blocks are then read as
    // their layout already stands.
    const auto* layout = qobject_cast<QPlainTextDocumentLayout*>(document()->documentLayout());
    QStringList lines;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        // Blocks that were never scrolled into view may not be laid out yet.
        if (layout != nullptr)
            layout->ensureBlockLayout(block);
        const QString text = block.text();
        const QTextLayout* rows = block.layout();
        // A block with no layout or no rows counts as one line holding its whole text, so an empty
        // block still gives one empty line.
        if (rows == nullptr || rows->lineCount() == 0) {
            lines.append(text);
            continue;
        }
        for (int i = 0; i < rows->lineCount(); ++i) {
            const QTextLine row = rows->lineAt(i);
            // Row offsets index into the block's text, so a block "abcdef" laid out as rows
            // starting at 0 and 4 gives "abcd" and "ef".
            lines.append(text.mid(row.textStart(), row.textLength()));
        }
    }
    return lines;
}

void TLowerCaseEdit::keyPressEvent(QKeyEvent* event) {
    const QString lower = event->text().toLower();
    if (lower == event->text()) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    // Only the text is replaced; the key code, modifiers, native codes, repeat flag and count are
    // copied so the base sees the same key.
    QKeyEvent lowered(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                      event->nativeVirtualKey(), event->nativeModifiers(), lower,
                      event->isAutoRepeat(), static_cast<quint16>(event->count()));
    QPlainTextEdit::keyPressEvent(&lowered);
    // Passes the copy's acceptance back so the original event is not handled again further up.
    event->setAccepted(lowered.isAccepted());
}

void TLowerCaseEdit::inputMethodEvent(QInputMethodEvent* event) {
    const QString lower = event->commitString().toLower();
    if (lower == event->commitString()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    // Only the committed text is lowered; the preedit text, attributes and replacement range are
    // kept so the composition replaces the same characters.
    QInputMethodEvent lowered(event->preeditString(), event->attributes());
    lowered.setCommitString(lower, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&lowered);
    event->setAccepted(lowered.isAccepted());
}

void TLowerCaseEdit::insertFromMimeData(const QMimeData* source) {
    if (source == nullptr || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    // The copy carries plain text only, so any other formats in the source are not inserted.
    QMimeData lowered;
    lowered.setText(source->text().toLower());
    QPlainTextEdit::insertFromMimeData(&lowered);
}

} // namespace wl
