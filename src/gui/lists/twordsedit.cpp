#include "gui/lists/twordsedit.h"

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

} // namespace wl
