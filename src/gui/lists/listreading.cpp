/*
 * Reads a list for the main window's commands. ReadListForCommand builds the file path from the
 * directory and name. If the entries cannot be read, it gives the same opening warning as
 * WarnListNotOpened and returns nothing; otherwise it returns the entries passed through
 * TestWords.
 */
#include "gui/lists/listreading.h"

#include "core/app/warn.h"
#include "core/lists/listfile.h"
#include "gui/app/spellwindow.h"

#include <utility>

namespace wl {

void WarnListNotOpened(HostServices& host, QWidget* owner, const QString& path) {
    Warn(host, owner, TSpellWindow::tr("Error in Opening File: %1").arg(path));
}

std::optional<QStringList> ReadListForCommand(HostServices& host, QWidget* owner,
                                              const QString& listPath, const QString& name) {
    const QString path = ListFilePath(listPath, name);
    std::optional<QStringList> entries = ReadListEntries(path);
    if (!entries) {
        WarnListNotOpened(host, owner, path);
        return std::nullopt;
    }
    return TestWords(std::move(*entries));
}

} // namespace wl
