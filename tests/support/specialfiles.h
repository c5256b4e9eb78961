#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace wl::test {

// Things other than regular files, made under a file's name in a test's own folder.
// The device is a node of its own with the numbers of the null device, made here with
// mknod (the tests run as root): a test never points into the machine's /dev, where
// a writer that replaced the node would take it from everyone.
inline constexpr unsigned kNodeMajor = 1;
inline constexpr unsigned kNodeMinor = 3;

inline bool MakeDeviceNode(const QString& path) {
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666,
                   makedev(kNodeMajor, kNodeMinor)) == 0;
}

inline bool MakeFifo(const QString& path) {
    return ::mkfifo(QFile::encodeName(path).constData(), 0666) == 0;
}

inline bool MakeSocket(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::strncpy(address.sun_path, name.constData(), sizeof(address.sun_path) - 1);
    const bool bound =
        ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd); // the socket's file stays
    return bound;
}

// What is at `path` itself (a link is not followed): "file", "link", "device 1,3",
// "fifo", "socket", "folder", "missing" or "other".
inline std::string KindAt(const QString& path) {
    struct stat seen {};
    if (::lstat(QFile::encodeName(path).constData(), &seen) != 0)
        return "missing";
    if (S_ISREG(seen.st_mode))
        return "file";
    if (S_ISLNK(seen.st_mode))
        return "link";
    if (S_ISCHR(seen.st_mode))
        return "device " + std::to_string(major(seen.st_rdev)) + "," +
               std::to_string(minor(seen.st_rdev));
    if (S_ISFIFO(seen.st_mode))
        return "fifo";
    if (S_ISSOCK(seen.st_mode))
        return "socket";
    if (S_ISDIR(seen.st_mode))
        return "folder";
    return "other";
}

// One kind of thing a file's name can be taken by, and what must still be there after
// a writer was refused: the name itself and, for a link, what it leads to.
struct SpecialFile {
    const char* name;
    std::function<bool(const QString& path)> make;
    std::string kind;    // KindAt(path) before and after
    std::string leadsTo; // KindAt(path + ".target") for a link, else empty
};

inline std::vector<SpecialFile> SpecialFiles() {
    const auto linkTo = [](std::function<bool(const QString&)> make) {
        return [make](const QString& path) {
            const QString target = path + QStringLiteral(".target");
            return make(target) && QFile::link(QFileInfo(target).fileName(), path);
        };
    };
    return {
        {"device node", MakeDeviceNode, "device 1,3", "missing"},
        {"link to a device node", linkTo(MakeDeviceNode), "link", "device 1,3"},
        {"FIFO", MakeFifo, "fifo", "missing"},
        {"link to a FIFO", linkTo(MakeFifo), "link", "fifo"},
        {"socket", MakeSocket, "socket", "missing"},
        {"folder", [](const QString& path) { return QDir().mkdir(path); }, "folder", "missing"},
        {"link to a folder", linkTo([](const QString& path) { return QDir().mkdir(path); }), "link",
         "folder"},
    };
}

} // namespace wl::test
