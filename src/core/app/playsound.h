#pragma once

#include "core/app/hostservices.h"

#include <QString>

namespace wl {

// Every sound the program plays goes through here. A sound copied from an old disk
// may carry its name in another case (WORDIS.WAV), and the host is handed the name
// it is found by, so what a test records is what would be heard.
void PlaySound(HostServices& host, const QString& path, unsigned flags);

} // namespace wl
