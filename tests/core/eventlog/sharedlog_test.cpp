// Wordlarks on one shared folder: two append scores to one log while a third
// trims it every 50 ms. Every score is in the log or was trimmed away as the
// oldest, and no line is torn or glued to another. At set points both appenders
// wait, mid-run, for a trim the test asks for, so a trim between appends is seen
// however the machine schedules them.
#include "core/app/filelock.h"
#include "support/childprocess.h"
#include "support/workdir.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

using namespace wl;
using namespace wl::test;

namespace {

constexpr int kScores = 500; // by each of the two
constexpr int kPauseEvery = 100;
constexpr int kProcessMs = 20'000;
const QString kLog = QStringLiteral("Sam.log");

// A helper process, stopped at the end of the test whatever happens.
class Helper : public ChildProcess {
public:
    explicit Helper(const QStringList& arguments) : ChildProcess(OptionsFor(arguments)) {}

private:
    static Options OptionsFor(const QStringList& arguments) {
        Options options;
        options.program = QStringLiteral(WORDLARK_SHAREDLOG_HELPER);
        options.arguments = arguments;
        return options;
    }
};

// The scores of each appender found in the log, in file order. Fails the test on
// a line that is no whole entry.
std::map<QString, std::vector<int>> ScoresIn(const QByteArray& log) {
    static const QRegularExpression entry(
        QStringLiteral("^Sam ([AB])(\\d{4}) (\\d{1,3}) 3/7/1995  ?9:05a\\.m\\.$"));
    std::map<QString, std::vector<int>> scores;
    EXPECT_TRUE(log.isEmpty() || log.endsWith("\r\n")) << "the log ends inside a line";
    const QList<QByteArray> lines = log.split('\n');
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        const auto match = entry.match(QString::fromLatin1(line.chopped(line.endsWith('\r'))));
        if (!line.endsWith('\r') || !match.hasMatch()) {
            ADD_FAILURE() << "torn line " << i << ": " << line.toStdString();
            continue;
        }
        const int number = match.captured(2).toInt();
        EXPECT_EQ(match.captured(3).toInt(), number % 101) << line.toStdString();
        scores[match.captured(1)].push_back(number);
    }
    return scores;
}

// Each appender's scores present must run without a gap: trimming takes the
// oldest lines of the file, so a gap is a score lost. `complete`: the appenders
// have finished, so whatever is present runs up to the last score.
void ExpectNoScoreLost(const std::map<QString, std::vector<int>>& scores, bool complete) {
    for (const auto& [tag, numbers] : scores) {
        SCOPED_TRACE("appender " + tag.toStdString());
        for (size_t i = 1; i < numbers.size(); ++i)
            ASSERT_EQ(numbers[i], numbers[i - 1] + 1) << "a score lost before " << numbers[i];
        if (complete && !numbers.empty()) {
            EXPECT_EQ(numbers.back(), kScores);
        }
    }
}

// The log as it stands between two Wordlarks' turns.
QByteArray ReadLocked(const QString& path) {
    FileLock lock(path);
    EXPECT_TRUE(lock.Acquire(std::chrono::seconds(10)));
    return ReadFile(path);
}

} // namespace

TEST(SharedLog, ScoresAppendedWhileAnotherWordlarkTrimsAreKeptOrTrimmedNeverLost) {
    struct Case {
        const char* name;
        int keep;
    };
    const Case cases[] = {
        {"trims to the newest 20", 20},
        {"keeps them all", 1'000'000}, // every trim still writes the log anew
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        Helper trimmer({QStringLiteral("trim"), dir.Path(kLog), QString::number(c.keep)});
        ASSERT_TRUE(trimmer.process().waitForStarted());
        std::vector<std::unique_ptr<Helper>> appenders;
        for (const char* tag : {"A", "B"})
            appenders.push_back(std::make_unique<Helper>(
                QStringList{QStringLiteral("append"), dir.Path(kLog), QString::fromLatin1(tag),
                            QString::number(kScores), QString::number(kPauseEvery)}));

        // Looked at under the lock while they work: a lost score shows as a gap
        // until trimming takes it away.
        const auto lookWhileTheyWork = [&](Helper& appender) {
            appender.process().waitForReadyRead(10);
            ExpectNoScoreLost(ScoresIn(ReadLocked(dir.Path(kLog))), false);
        };
        for (int pause = kPauseEvery; pause < kScores; pause += kPauseEvery) {
            SCOPED_TRACE("both paused after score " + std::to_string(pause));
            const QDeadlineTimer deadline(kProcessMs);
            for (const auto& appender : appenders) {
                while (!appender->process().canReadLine()) {
                    ASSERT_TRUE(appender->Running()) << "an appender ended before its pause";
                    ASSERT_FALSE(deadline.hasExpired()) << "the appenders did not reach the pause";
                    lookWhileTheyWork(*appender);
                }
                ASSERT_EQ(appender->ReadLine(deadline), QByteArray::number(pause));
            }
            // Both wait between two appends: every score so far is in, or was
            // trimmed away as the oldest.
            ExpectNoScoreLost(ScoresIn(ReadLocked(dir.Path(kLog))), false);
            trimmer.Say("trim");
            ASSERT_EQ(trimmer.ReadLine(deadline), QByteArray("trimmed"));
            const QByteArray trimmed = ReadLocked(dir.Path(kLog));
            EXPECT_FALSE(trimmed.contains("1995  9:05")) << "a line the trim did not rewrite";
            const auto scores = ScoresIn(trimmed);
            ExpectNoScoreLost(scores, false);
            qsizetype total = 0;
            for (const auto& [tag, numbers] : scores) {
                SCOPED_TRACE("appender " + tag.toStdString());
                total += static_cast<qsizetype>(numbers.size());
                EXPECT_EQ(numbers.back(), pause) << "the newest score is gone";
            }
            EXPECT_EQ(total, std::min(c.keep, 2 * pause));
            for (const auto& appender : appenders)
                appender->Say("go");
        }
        QElapsedTimer clock;
        clock.start();
        while (std::any_of(appenders.begin(), appenders.end(),
                           [](const auto& a) { return a->Running(); })) {
            ASSERT_LT(clock.elapsed(), kProcessMs) << "the appenders did not finish";
            appenders.front()->process().waitForFinished(10);
            lookWhileTheyWork(*appenders.back());
        }
        for (const auto& appender : appenders)
            EXPECT_TRUE(appender->EndedWell());
        // One trim more, now that every score is in.
        trimmer.process().write("last\n");
        ASSERT_TRUE(trimmer.process().waitForFinished(kProcessMs));
        ASSERT_TRUE(trimmer.EndedWell());

        const auto scores = ScoresIn(ReadFile(dir.Path(kLog)));
        ExpectNoScoreLost(scores, true);
        qsizetype total = 0;
        for (const auto& [tag, numbers] : scores)
            total += static_cast<qsizetype>(numbers.size());
        EXPECT_EQ(total, std::min(c.keep, 2 * kScores));
        // Nothing left behind: no lock, no half-written copy.
        EXPECT_EQ(QDir(dir.Path(QString())).entryList(QDir::Files | QDir::Hidden),
                  QStringList{kLog});
    }
}
