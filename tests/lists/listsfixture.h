#pragma once

#include "filesizelimit.h"
#include "scriptedhost.h"
#include "spellwindow.h"
#include "workdir.h"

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

// A working directory with lists in lists/ and sounds in sounds/, and the main
// window over it, started as at program start.
struct ListsRun {
    TempWorkDir dir;
    ScriptedHost host;
    std::unique_ptr<TSpellWindow> window;

    explicit ListsRun(std::vector<std::pair<QString, QByteArray>> files,
                      const QByteArray& lastList = "animals",
                      const QByteArray& listPath = "lists/") {
        WriteFile(QStringLiteral("wordlark.ini"),
                  "LastUser=Sam\r\nLastList=" + lastList +
                      "\r\nWavePath=sounds/\r\nListPath=" + listPath +
                      "\r\nLogPath=logs/\r\nLogReset=5\r\nStartupWave=0\r\nExitWave=0\r\n"
                      "BitmapOption=0\r\n");
        QDir().mkpath(QStringLiteral("lists"));
        QDir().mkpath(QStringLiteral("sounds"));
        for (const auto& [path, data] : files)
            WriteFile(path, data);
        window = std::make_unique<TSpellWindow>(host, QStringLiteral("Wordlark"));
        window->SetupWindow();
        host.calls.clear();
    }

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
