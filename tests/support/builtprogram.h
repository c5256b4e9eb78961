#pragma once

// The built program, started as a person starts it, for tests that look at it from outside.
// The test's target defines WORDLARK_PROGRAM as the program's path.
#ifndef WORDLARK_PROGRAM
#error "WORDLARK_PROGRAM names the built program"
#endif

#include "support/audioanalysis.h"
#include "support/childprocess.h"

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

namespace wl::test {

// How long a test waits for the built program to sound.
inline constexpr int kProgramWaitMs = 15'000;

// A wordlark.ini with the folders sounds/, lists/ and logs/, no user or list chosen yet and
// no exit sound; the start-up sound and the background picture on or off as asked.
inline QByteArray ProgramSettings(bool startupWave, bool bitmapOption) {
    return "LastUser=\r\nLastList=\r\nWavePath=sounds/\r\nListPath=lists/\r\nLogPath=logs/\r\n"
           "LogReset=5\r\nStartupWave=" +
           QByteArray::number(int(startupWave)) +
           "\r\nExitWave=0\r\nBitmapOption=" + QByteArray::number(int(bitmapOption)) + "\r\n";
}

// Whether the program has a stream open on the test sound server.
inline bool ProgramHasSoundStream() {
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("sink-inputs")});
    pactl.waitForFinished();
    return pactl.readAllStandardOutput().contains("application.name = \"Wordlark\"");
}

// The built program in `dir`, with no display and its sounds played into the test sound
// server's null sink; its output is dropped.
class BuiltProgram : public ChildProcess {
public:
    explicit BuiltProgram(const QString& dir) : ChildProcess(OptionsFor(dir)) {}

    // Waits until the program has a stream open on the sound server, as it has once it
    // sounds, unless it ends first or `deadline` passes.
    bool WaitForSound(const QDeadlineTimer& deadline) {
        return PollUntil(ProgramHasSoundStream, deadline);
    }

private:
    static Options OptionsFor(const QString& dir) {
        Options options;
        options.program = QStringLiteral(WORDLARK_PROGRAM);
        options.workingDirectory = dir;
        options.output = Output::Dropped;
        options.environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        options.environment.insert(QStringLiteral("PULSE_SINK"), QString::fromLatin1(kTestSink));
        return options;
    }
};

} // namespace wl::test
