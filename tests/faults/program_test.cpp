// The built program over FIFOs: with wordlark.ini or wordlark.bmp a FIFO, opening it
// would block the program for good before any window is shown, so it warns at once,
// as for a missing file. The warning's beep is the sign, heard in a recording
// of the test sound server's sink: the program is killed once it has sounded, since its
// warning box waits for a person.
#include "support/audioanalysis.h"
#include "support/builtprogram.h"
#include "support/workdir.h"

#include <QDeadlineTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace wl::test;

namespace {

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
            WriteFile(dir.Path(QStringLiteral("wordlark.ini")),
                      ProgramSettings(/*startupWave=*/false, /*bitmapOption=*/true));
        ASSERT_TRUE(MakeFifo(dir.Path(QStringLiteral("wordlark.bmp"))));
        SinkRecorder recorder(QString::fromLatin1(kTestSink), dir.Path(QStringLiteral("take.wav")));
        ASSERT_TRUE(recorder.start());

        // Before its window is shown it opens a stream only to sound a warning.
        BuiltProgram program(dir.Path(QString()));
        ASSERT_TRUE(program.process().waitForStarted());
        program.WaitForSound(QDeadlineTimer(kProgramWaitMs));
        QThread::msleep(500); // the beep is short
        const std::optional<Recording> take = recorder.stop();
        ASSERT_EQ(program.process().state(), QProcess::Running) << "the program ended";
        ASSERT_TRUE(take);
        EXPECT_FALSE(soundSpans(*take).empty()) << "no warning within " << kProgramWaitMs << " ms";
        // Waiting on its warning box, and on no FIFO.
        if (c.settingsFifo) {
            EXPECT_FALSE(HasReader(dir.Path(QStringLiteral("wordlark.ini"))));
        }
        EXPECT_FALSE(HasReader(dir.Path(QStringLiteral("wordlark.bmp"))));
    }
}
