#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <optional>
#include <string>

#include <sys/mount.h>
#include <unistd.h>

namespace wl::test {

// A small disk of its own (tmpfs) for fault tests: it can be filled up or made
// read-only under the program. Needs root; Available() says why not otherwise.
class ScratchDisk {
public:
    explicit ScratchDisk(int kilobytes) {
        if (!dir_.isValid()) {
            why_ = "no temporary directory";
            return;
        }
        if (geteuid() != 0) {
            why_ = "mounting a scratch disk needs root";
            return;
        }
        const std::string options = "size=" + std::to_string(kilobytes) + "k,mode=0777";
        if (mount("tmpfs", Path().constData(), "tmpfs", 0, options.c_str()) != 0) {
            why_ = "cannot mount tmpfs here";
            return;
        }
        mounted_ = true;
    }
    ~ScratchDisk() {
        if (mounted_)
            umount2(Path().constData(), MNT_DETACH);
    }
    ScratchDisk(const ScratchDisk&) = delete;
    ScratchDisk& operator=(const ScratchDisk&) = delete;

    bool Available() const { return mounted_; }
    const std::string& WhyNot() const { return why_; }
    QString Dir() const { return dir_.path() + u'/'; }

    // Fills what is left of the disk with a file of its own.
    void Fill() {
        QFile filler(Dir() + QStringLiteral("filler.bin"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Append))
            return;
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        QByteArray tail(1, 'x');
        while (filler.write(tail) == 1 && filler.flush()) {
        }
    }
    bool MakeReadOnly() {
        return mount("tmpfs", Path().constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    QByteArray Path() const { return QFile::encodeName(dir_.path()); }

    QTemporaryDir dir_;
    bool mounted_ = false;
    std::string why_;
};

} // namespace wl::test

#define REQUIRE_SCRATCH_DISK(disk)                                                                 \
    if (!(disk).Available())                                                                       \
    GTEST_SKIP() << (disk).WhyNot()
