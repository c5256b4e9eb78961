#include "gui/lists/twordsedit.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextLayout>

namespace wl {

TWordsEdit::TWordsEdit(QWidget* parent) : QPlainTextEdit(parent) {}

QStringList TWordsEdit::DisplayedLines() const {
    const auto* layout = qobject_cast<QPlainTextDocumentLayout*>(document()->documentLayout());
    QStringList lines;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        // Blocks that were never scrolled into view may not be laid out yet.
        if (layout != nullptr)
            layout->ensureBlockLayout(block);
        const QString text = block.text();
        const QTextLayout* rows = block.layout();
        if (rows == nullptr || rows->lineCount() == 0) {
            lines.append(text);
            continue;
        }
        for (int i = 0; i < rows->lineCount(); ++i) {
            const QTextLine row = rows->lineAt(i);
            lines.append(text.mid(row.textStart(), row.textLength()));
        }
    }
    return lines;
}

void TWordsEdit::AppendWords(const QStringList& words) {
    if (words.isEmpty())
        return;
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    // The words typed so far keep their lines; the new ones start on a line of their own.
    QString text = cursor.block().text().isEmpty() ? QString() : QStringLiteral("\n");
    text += words.join(u'\n');
    cursor.insertText(text);
    setTextCursor(cursor);
}

void TWordsEdit::insertFromMimeData(const QMimeData* source) {
    if (source == nullptr || !source->hasText())
        return;
    const ImportedWords pasted = SplitImportedWords(source->text());
    if (!pasted.words.isEmpty())
        insertPlainText(pasted.words.join(u'\n'));
    if (!pasted.rejected.isEmpty())
        emit PasteRefused(pasted.rejected);
}

} // namespace wl
