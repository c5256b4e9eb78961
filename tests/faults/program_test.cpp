// The built program over FIFOs: with wordlark.ini or wordlark.bmp a FIFO, opening
// it once blocked the program for good before any window was shown. Now it warns
// at once, as for a missing file. The warning's beep is the sign, heard in a recording
// of the test sound server's sink: the program is killed once it has sounded, since its
// warning box waits for a person.
#include "support/audioanalysis.h"
#include "support/workdir.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace wl::test;

namespace {

constexpr int kWaitMs = 15'000;

const QByteArray kSettings = "LastUser=\r\nLastList=\r\nWavePath=sounds/\r\nListPath=lists/\r\n"
                             "LogPath=logs/\r\nLogReset=5\r\nStartupWave=0\r\nExitWave=0\r\n"
                             "BitmapOption=1\r\n";

bool MakeFifo(const QString& path) {
    return mkfifo(QFile::encodeName(path).constData(), 0666) == 0;
}

// Whether some process has the FIFO open to read, as a program blocked opening it has.
bool HasReader(const QString& path) {
    const int fd = open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
    if (fd < 0)
        return errno != ENXIO;
    close(fd);
    return true;
}

// Whether the program has a stream open on the sound server. Before its window is shown
// it opens one only to sound a warning.
bool HasStream() {
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("sink-inputs")});
    pactl.waitForFinished();
    return pactl.readAllStandardOutput().contains("application.name = \"Wordlark\"");
}

// The program, killed at the end of the test whatever happens.
class Program {
public:
    explicit Program(const QString& dir) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("PULSE_SINK"), QString::fromLatin1(kTestSink));
        process_.setProcessEnvironment(environment);
        process_.setWorkingDirectory(dir);
        process_.setProgram(QStringLiteral(WORDLARK_PROGRAM));
        process_.setStandardOutputFile(QProcess::nullDevice());
        process_.setStandardErrorFile(QProcess::nullDevice());
        process_.start();
    }
    ~Program() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    QProcess& process() { return process_; }

private:
    QProcess process_;
};

} // namespace

TEST(Program, WarnsAtOnceWhenItsSettingsOrPictureIsAFifo) {
    if (!pulseReachable())
        GTEST_SKIP() << "no PulseAudio server reachable; start one with "
                        "scripts/start-test-audio.sh";
    struct Case {
        const char* name;
        bool settingsFifo;
    };
    const Case cases[] = {
        {"wordlark.ini and wordlark.bmp are FIFOs", true},
        {"wordlark.bmp is a FIFO", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        if (c.settingsFifo)
            ASSERT_TRUE(MakeFifo(dir.Path(QStringLiteral("wordlark.ini"))));
        else
            WriteFile(dir.Path(QStringLiteral("wordlark.ini")), kSettings);
        ASSERT_TRUE(MakeFifo(dir.Path(QStringLiteral("wordlark.bmp"))));
        SinkRecorder recorder(QString::fromLatin1(kTestSink), dir.Path(QStringLiteral("take.wav")));
        ASSERT_TRUE(recorder.start());

        Program program(dir.Path(QString()));
        ASSERT_TRUE(program.process().waitForStarted());
        const QDeadlineTimer deadline(kWaitMs);
        while (!HasStream() && program.process().state() == QProcess::Running &&
               !deadline.hasExpired())
            QThread::msleep(20);
        QThread::msleep(500); // the beep is short
        const std::optional<Recording> take = recorder.stop();
        ASSERT_EQ(program.process().state(), QProcess::Running) << "the program ended";
        ASSERT_TRUE(take);
        EXPECT_FALSE(soundSpans(*take).empty()) << "no warning within " << kWaitMs << " ms";
        // Waiting on its warning box, and on no FIFO.
        if (c.settingsFifo) {
            EXPECT_FALSE(HasReader(dir.Path(QStringLiteral("wordlark.ini"))));
        }
        EXPECT_FALSE(HasReader(dir.Path(QStringLiteral("wordlark.bmp"))));
    }
}
