/*
 * Gives each test its own temporary current directory, and writes and reads fixture files there.
 * Relative paths given to WriteFile and ReadFile resolve against whichever directory is current.
 */
#pragma once

#include "support/qtprinters.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace wl::test {

// A fresh working directory for one test; the old one comes back afterwards.
class TempWorkDir {
public:
    // old_ is declared before dir_, so the previous directory is saved before the temporary one is
    // made.
    TempWorkDir() : old_(QDir::currentPath()) { QDir::setCurrent(dir_.path()); }
    // The old directory is restored before dir_'s destructor removes the temporary folder.
    ~TempWorkDir() { QDir::setCurrent(old_); }
    TempWorkDir(const TempWorkDir&) = delete;
    TempWorkDir& operator=(const TempWorkDir&) = delete;

    QString Path(const QString& name) const { return dir_.filePath(name); }

private:
    QString old_;
    QTemporaryDir dir_;
};

inline void WriteFile(const QString& path, const QByteArray& data) {
    // Parent folders are made first, so a path like "lists/a.txt" can be written into an empty
    // directory.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        throw std::runtime_error("cannot write fixture " + path.toStdString());
}

inline QByteArray ReadFile(const QString& path) {
    QFile file(path);
    // A missing or unreadable file gives an empty array, the same as an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace wl::test
