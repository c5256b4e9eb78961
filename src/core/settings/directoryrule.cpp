#include "core/settings/directoryrule.h"

#include <QDir>

namespace wl {

QString DirectoryWithSeparator(const QString& text) {
    const QChar separator = QDir::separator();
    if (text.isEmpty() || text.endsWith(separator))
        return text;
    return text + separator;
}

} // namespace wl
