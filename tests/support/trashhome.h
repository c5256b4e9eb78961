#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

namespace wl::test {

// Sets an environment variable for the life of the object, then puts back what was there.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QByteArray& value) : name_(name) {
        if (qEnvironmentVariableIsSet(name))
            old_ = qgetenv(name);
        qputenv(name, value);
    }
    ~ScopedEnv() {
        if (old_)
            qputenv(name_, *old_);
        else
            qunsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<QByteArray> old_;
};

// A home folder of the test's own, so that what the program moves to the desktop's
// trash lands in $XDG_DATA_HOME/Trash here and never in the trash of whoever runs the
// tests. It is in the temporary folder, beside the tests' working directories, so that
// Qt takes it as the trash of their disk.
class TrashHome {
public:
    TrashHome()
        : home_("HOME", QFile::encodeName(dir_.path())),
          data_("XDG_DATA_HOME", QFile::encodeName(dir_.filePath(QStringLiteral("data")))) {}

    // A file's path in the trash, by its name.
    QString Trashed(const QString& name) const {
        return dir_.filePath(QStringLiteral("data/Trash/files/") + name);
    }
    // The names of the files in the trash, sorted.
    QStringList TrashedNames() const {
        return QDir(dir_.filePath(QStringLiteral("data/Trash/files")))
            .entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
    }
    // Its record of where the file came from, which lets it be put back.
    QString InfoOf(const QString& name) const {
        return dir_.filePath(QStringLiteral("data/Trash/info/") + name +
                             QStringLiteral(".trashinfo"));
    }

private:
    QTemporaryDir dir_;
    ScopedEnv home_;
    ScopedEnv data_;
};

} // namespace wl::test
