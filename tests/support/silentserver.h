#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

#include <algorithm>
#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace wl::test {

// A listening socket that takes connections and never says a word, as a hung sound server
// does: a client's connection succeeds, and its first request is never answered.
class SilentServer {
public:
    explicit SilentServer(const QString& path) {
        fd_ = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::memcpy(address.sun_path, name.constData(),
                    std::min(sizeof(address.sun_path) - 1, std::size_t(name.size())));
        ok_ = fd_ >= 0 && bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
              listen(fd_, 8) == 0;
    }
    ~SilentServer() {
        if (fd_ >= 0)
            close(fd_);
    }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    bool ok() const { return ok_; }

private:
    int fd_ = -1;
    bool ok_ = false;
};

// A silent server that the sound output of this process is pointed at while it lives: an
// output opened meanwhile waits for it for good, so every sound is decoded, each synchronous
// one waits its longest for the output to open, and nothing is heard.
class SilentSoundServer {
public:
    SilentSoundServer() : server_(dir_.filePath(QStringLiteral("native"))) {
        qputenv("PULSE_SERVER",
                "unix:" + QFile::encodeName(dir_.filePath(QStringLiteral("native"))));
    }
    ~SilentSoundServer() { qputenv("PULSE_SERVER", old_); }
    SilentSoundServer(const SilentSoundServer&) = delete;
    SilentSoundServer& operator=(const SilentSoundServer&) = delete;
    bool ok() const { return dir_.isValid() && server_.ok(); }

private:
    QByteArray old_ = qgetenv("PULSE_SERVER");
    QTemporaryDir dir_;
    SilentServer server_;
};

} // namespace wl::test
