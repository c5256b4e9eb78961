#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace wl::test {

// A home folder of the test's own while the object lives: Qt's file dialog keeps its
// history in the home's settings, and a test must write only inside its own folders.
struct TempHome {
    QByteArray oldHome = qgetenv("HOME");
    QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    QString path;
    explicit TempHome(const QString& where) : path(where) {
        QDir().mkpath(path + QStringLiteral("/.config"));
        qputenv("HOME", QFile::encodeName(path));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(path + QStringLiteral("/.config")));
    }
    ~TempHome() {
        qputenv("HOME", oldHome);
        qputenv("XDG_CONFIG_HOME", oldConfig);
    }
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;
};

} // namespace wl::test
