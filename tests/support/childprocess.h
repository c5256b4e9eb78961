#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QThread>

namespace wl::test {

// A program a test starts, killed at the end of the test whatever happens, so a failed
// check never leaves it running into the next case.
class ChildProcess {
public:
    enum class Output {
        Dropped, // nothing it prints reaches the test's output
        Read,    // its standard output is the test's to read; its errors go to the test's
    };
    struct Options {
        QString program;
        QStringList arguments;
        QString workingDirectory; // empty: the test's own
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        Output output = Output::Read;
    };

    explicit ChildProcess(const Options& options) {
        process_.setProgram(options.program);
        process_.setArguments(options.arguments);
        process_.setProcessEnvironment(options.environment);
        if (!options.workingDirectory.isEmpty())
            process_.setWorkingDirectory(options.workingDirectory);
        if (options.output == Output::Dropped) {
            process_.setStandardOutputFile(QProcess::nullDevice());
            process_.setStandardErrorFile(QProcess::nullDevice());
        } else {
            process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        }
        process_.start();
    }
    ~ChildProcess() { Kill(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    QProcess& process() { return process_; }

    bool Running() const { return process_.state() != QProcess::NotRunning; }
    bool EndedWell() const {
        return process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
    }
    void Kill() {
        if (Running()) {
            process_.kill();
            process_.waitForFinished();
        }
    }

    // Polls `condition` until it holds, the process ends or `deadline` passes; whether it
    // holds. For what the process does outside the test's sight (a sound server's
    // streams), which no signal announces.
    template <typename Condition>
    bool PollUntil(Condition condition, const QDeadlineTimer& deadline) {
        for (;;) {
            if (condition())
                return true;
            if (process_.state() != QProcess::Running || deadline.hasExpired())
                return false;
            QThread::msleep(20);
        }
    }

    // The next line the process prints, without its line end; empty when none came
    // before `deadline`.
    QByteArray ReadLine(const QDeadlineTimer& deadline) {
        while (!process_.canReadLine()) {
            if (deadline.hasExpired() ||
                !process_.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
                return {};
        }
        return process_.readLine().trimmed();
    }
    void Say(const QByteArray& line) { process_.write(line + '\n'); }

private:
    QProcess process_;
};

} // namespace wl::test
