#pragma once

#include "support/filesizelimit.h"
#include "support/trashhome.h"
#include "support/windowrun.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QListWidget>

#include <sys/resource.h>

#include <csignal>
#include <memory>
#include <utility>
#include <vector>

namespace wl::test {

// Sam's settings, with the list directory a test may point elsewhere.
inline Settings ListsSettings(const QString& lastList, const QString& listPath) {
    Settings settings = QuietSettings(QStringLiteral("Sam"), lastList);
    settings.ListPath = listPath;
    return settings;
}

// A working directory with lists in lists/ and sounds in sounds/, and the main
// window over it, started as at program start. Deleted files go to a trash of its own.
struct ListsRun : WindowRun {
    explicit ListsRun(const Files& files, const QString& lastList = QStringLiteral("animals"),
                      const QString& listPath = QStringLiteral("lists/"))
        : WindowRun(ListsSettings(lastList, listPath), files,
                    {QStringLiteral("lists"), QStringLiteral("sounds")}) {}

    TrashHome trash;

    // The warnings shown, each of which must have come after its beep.
    QStringList Warnings() const {
        QStringList texts;
        bool beeped = false;
        for (const HostCall& call : host.calls) {
            if (call.kind == HostCall::Beep)
                beeped = call.flags == MB_ICONEXCLAMATION;
            if (call.kind == HostCall::MessageBox && call.flags == (MB_OK | MB_ICONEXCLAMATION)) {
                texts.append(beeped ? call.text : QStringLiteral("(no beep) ") + call.text);
                beeped = false;
            }
        }
        return texts;
    }
};

// The names of the files in a directory, sorted.
inline QStringList FilesIn(const QString& dir) {
    return QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Makes the dialog the active window, so that focus moves within it as on a
// desktop and a control that loses the focus is told so.
inline void Activate(QDialog& dialog) {
    dialog.activateWindow();
    QCoreApplication::processEvents();
    if (!dialog.isActiveWindow())
        throw std::runtime_error("the dialog did not become active");
}

// Sends one key press and release per character; '\n' is the Enter key.
inline void Type(QWidget& widget, const QString& text) {
    for (const QChar c : text) {
        const bool enter = c == u'\n';
        const int key = enter ? int(Qt::Key_Return) : int(c.toUpper().unicode());
        const QString keyText = enter ? QStringLiteral("\r") : QString(c);
        const Qt::KeyboardModifiers shift = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        QKeyEvent press(QEvent::KeyPress, key, shift, keyText);
        QApplication::sendEvent(&widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, shift, keyText);
        QApplication::sendEvent(&widget, &release);
    }
}

// Selects the item showing `text` as a click would.
inline void SelectItem(QListWidget& list, const QString& text) {
    const auto found = list.findItems(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found.isEmpty())
        throw std::runtime_error("no item " + text.toStdString());
    list.setCurrentItem(found.first());
}

// A double-click on the item in `row`, with the presses a mouse sends before it.
inline void DoubleClickRow(QListWidget& list, int row) {
    const QPoint at = list.visualItemRect(list.item(row)).center();
    QWidget* view = list.viewport();
    const QPoint global = view->mapToGlobal(at);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                    QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, global, Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(view, &event);
    }
}

} // namespace wl::test
