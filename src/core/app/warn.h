#pragma once

#include "core/app/hostservices.h"

#include <QString>

class QWidget;

namespace wl {

// Beep, then the box: every warning in the program sounds and reads alike, and a
// test sees both calls on the host. With no caption the box reads "File Error", in
// the user's language.
void Warn(HostServices& host, QWidget* owner, const QString& text,
          const QString& caption = QString());

} // namespace wl
