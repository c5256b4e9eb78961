#pragma once

#include "hostservices.h"

#include <QString>

class QWidget;

namespace wl {

// Beep, then the box: every warning in the program sounds and reads alike, and a
// test sees both calls on the host.
void Warn(HostServices& host, QWidget* owner, const QString& text,
          const QString& caption = QStringLiteral("File Error"));

} // namespace wl
