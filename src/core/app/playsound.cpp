#include "core/app/playsound.h"

#include "core/app/fileutil.h"

namespace wl {

void PlaySound(HostServices& host, const QString& path, unsigned flags) {
    // An empty path names no file; looking it up would list the working directory.
    host.sndPlaySound(path.isEmpty() ? path : ResolveFileCase(path), flags);
}

} // namespace wl
