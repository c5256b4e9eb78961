// The built program at start: the voice for words with no recording is loaded when a word is
// first spoken, and printing when the user asks to print, never by a start. The start-up sound is
// the sign that the window has painted and the start is over; the program's memory map then shows
// what it has loaded.
#include "support/audioanalysis.h"
#include "support/workdir.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

using namespace wl::test;

namespace {

constexpr int kWaitMs = 15'000;

const QByteArray kSettings = "LastUser=\r\nLastList=\r\nWavePath=sounds/\r\nListPath=lists/\r\n"
                             "LogPath=logs/\r\nLogReset=5\r\nStartupWave=1\r\nExitWave=0\r\n"
                             "BitmapOption=0\r\n";

// Whether the program has a stream open on the sound server.
bool HasStream() {
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("sink-inputs")});
    pactl.waitForFinished();
    return pactl.readAllStandardOutput().contains("application.name = \"Wordlark\"");
}

} // namespace

TEST(ProgramStart, LoadsTheSoundLibraryButNotTheVoiceNorPrinting) {
    if (!pulseReachable())
        GTEST_SKIP() << "no PulseAudio server reachable; start one with "
                        "scripts/start-test-audio.sh";
    TempWorkDir dir;
    WriteFile(dir.Path(QStringLiteral("wordlark.ini")), kSettings);
    QDir().mkpath(dir.Path(QStringLiteral("sounds")));
    ASSERT_TRUE(makeToneWav(dir.Path(QStringLiteral("sounds/startup.wav")), ToneFile{440, 1.0}));

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("PULSE_SINK"), QString::fromLatin1(kTestSink));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(dir.Path(QString()));
    program.setStandardOutputFile(QProcess::nullDevice());
    program.setStandardErrorFile(QProcess::nullDevice());
    program.start(QStringLiteral(WORDLARK_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted());
    const QDeadlineTimer deadline(kWaitMs);
    while (!HasStream() && program.state() == QProcess::Running && !deadline.hasExpired())
        QThread::msleep(20);
    ASSERT_EQ(program.state(), QProcess::Running) << "the program ended";
    const QByteArray maps = ReadFile(QStringLiteral("/proc/%1/maps").arg(program.processId()));
    program.kill();
    program.waitForFinished();

    EXPECT_TRUE(maps.contains("libpulse")) << "no start-up sound within " << kWaitMs << " ms";
    EXPECT_FALSE(maps.contains("libespeak-ng"));
    EXPECT_FALSE(maps.contains("libQt6PrintSupport"));
    EXPECT_FALSE(maps.contains("wordlark-qtprintsupport"));
}
