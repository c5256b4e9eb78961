// The built program at start: the voice for words with no recording is loaded when a word is
// first spoken, and printing when the user asks to print, never by a start. The start-up sound is
// the sign that the window has painted and the start is over; the program's memory map then shows
// what it has loaded.
#include "support/audioanalysis.h"
#include "support/builtprogram.h"
#include "support/workdir.h"

#include <QDeadlineTimer>

#include <gtest/gtest.h>

using namespace wl::test;

TEST(ProgramStart, LoadsTheSoundLibraryButNotTheVoiceNorPrinting) {
    if (!pulseReachable())
        GTEST_SKIP() << "no PulseAudio server reachable; start one with "
                        "scripts/start-test-audio.sh";
    TempWorkDir dir;
    WriteFile(dir.Path(QStringLiteral("wordlark.ini")),
              ProgramSettings(/*startupWave=*/true, /*bitmapOption=*/false));
    QDir().mkpath(dir.Path(QStringLiteral("sounds")));
    ASSERT_TRUE(makeToneWav(dir.Path(QStringLiteral("sounds/startup.wav")), ToneFile{440, 1.0}));

    BuiltProgram program(dir.Path(QString()));
    ASSERT_TRUE(program.process().waitForStarted());
    program.WaitForSound(QDeadlineTimer(kProgramWaitMs));
    ASSERT_EQ(program.process().state(), QProcess::Running) << "the program ended";
    const QByteArray maps =
        ReadFile(QStringLiteral("/proc/%1/maps").arg(program.process().processId()));
    program.Kill();

    EXPECT_TRUE(maps.contains("libpulse"))
        << "no start-up sound within " << kProgramWaitMs << " ms";
    EXPECT_FALSE(maps.contains("libespeak-ng"));
    EXPECT_FALSE(maps.contains("libQt6PrintSupport"));
    EXPECT_FALSE(maps.contains("wordlark-qtprintsupport"));
}
