#pragma once

#include "core/app/hostservices.h"

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace wl {

// The warning that the list file at `path` could not be opened; the main window's
// commands all say it alike.
void WarnListNotOpened(HostServices& host, QWidget* owner, const QString& path);

// The words of the list `name` in `listPath` that a command takes (Take Test, Print
// Spelling List, Record Words): those a test asks, in order. Nothing once the user
// has been warned that the file could not be opened.
std::optional<QStringList> ReadListForCommand(HostServices& host, QWidget* owner,
                                              const QString& listPath, const QString& name);

} // namespace wl
