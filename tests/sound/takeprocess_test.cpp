// A take made into a word's sound: the quiet ends trimmed, the peak normalised, written as
// a mono wave file that replaces the old one whole or not at all.
#include "sound/takeprocess.h"
#include "support/audioanalysis.h"
#include "support/filesizelimit.h"
#include "support/synthetic.h"
#include "support/workdir.h"

#include <QDir>
#include <QFileInfo>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <ctime>
#include <functional>

#include <cstddef>
#include <iterator>

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>

using namespace wl;
using namespace wl::test;

namespace {

using Samples = std::vector<std::int16_t>;

int Frames(double seconds) {
    return int(std::lround(seconds * kRecordRate));
}

// A square wave at the very limits of 16 bits, as a clipped input gives.
Samples Clipped(double seconds) {
    Samples s(std::size_t(Frames(seconds)));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = (i / 25) % 2 == 0 ? std::int16_t(32767) : std::int16_t(-32768);
    return s;
}

Samples Join(std::initializer_list<Samples> parts) {
    Samples all;
    for (const Samples& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

double Peak(const Samples& s) {
    return PeakDbfs(s.data(), s.size());
}

std::uint32_t Le32(const QByteArray& b, int at) {
    return qFromLittleEndian<std::uint32_t>(b.constData() + at);
}
std::uint16_t Le16(const QByteArray& b, int at) {
    return qFromLittleEndian<std::uint16_t>(b.constData() + at);
}

} // namespace

TEST(TakeProcess, TrimsQuietEndsKeepingAMarginAndNormalisesThePeak) {
    const double margin = kTrimMarginMs / 1000.0;
    struct Case {
        const char* name;
        Samples take;
        ProcessedTake::Status status;
        double seconds; // kept, when Kept
    };
    const Case cases[] = {
        {"no samples", {}, ProcessedTake::Empty, 0},
        {"digital silence", Silence(1.0), ProcessedTake::DigitalSilence, 0},
        {"quiet throughout: hiss below -40 dBFS", Sine(1.0, -46), ProcessedTake::TooQuiet, 0},
        {"quiet word between silences", Join({Silence(0.3), Sine(0.5, -30), Silence(0.4)}),
         ProcessedTake::Kept, 0.5 + 2 * margin},
        {"loud word filling the take", Sine(1.0, -6), ProcessedTake::Kept, 1.0},
        {"loud word after hiss", Join({Sine(0.5, -50), Sine(0.4, -3), Sine(0.5, -50)}),
         ProcessedTake::Kept, 0.4 + 2 * margin},
        {"clipped", Join({Silence(0.2), Clipped(0.3), Silence(0.2)}), ProcessedTake::Kept,
         0.3 + 2 * margin},
        {"short click at the start", Join({Sine(0.01, -10), Silence(0.5)}), ProcessedTake::Kept,
         0.01 + margin},
        {"short click in the middle", Join({Silence(0.5), Sine(0.01, -10), Silence(0.5)}),
         ProcessedTake::Kept, 0.01 + 2 * margin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProcessedTake out = ProcessTake(c.take, kRecordRate);
        EXPECT_EQ(out.status, c.status);
        if (c.status != ProcessedTake::Kept) {
            EXPECT_TRUE(out.samples.empty());
            continue;
        }
        // A sine's edges come up through the threshold within a fraction of its period.
        EXPECT_NEAR(double(out.samples.size()) / kRecordRate, c.seconds, 0.0015);
        EXPECT_NEAR(Peak(out.samples), kNormalisedPeakDbfs, 0.01);
        // The margin kept is the quiet that was there, made no louder than the gain allows.
        EXPECT_LT(std::abs(int(out.samples.back())), 32767);
    }
}

TEST(TakeProcess, KeepsTheWaveformOnlyScaled) {
    // Every sample of the word is above the threshold, so it is kept from its first to its last.
    Samples word(std::size_t(Frames(0.2)));
    for (std::size_t i = 0; i < word.size(); ++i)
        word[i] = std::int16_t((i % 7 == 0 ? 3000 : 1000 + int(i % 5) * 100) * (i % 2 ? -1 : 1));
    const Samples take = Join({Silence(0.5), word, Silence(0.5)});
    const ProcessedTake out = ProcessTake(take, kRecordRate);
    ASSERT_EQ(out.status, ProcessedTake::Kept);
    const auto lead = std::size_t(Frames(kTrimMarginMs / 1000.0));
    ASSERT_EQ(out.samples.size(), word.size() + 2 * lead);
    const double gain = 32768 * std::pow(10.0, kNormalisedPeakDbfs / 20) / 3000;
    for (std::size_t i = 0; i < lead; ++i) {
        ASSERT_EQ(out.samples[i], 0) << i;
        ASSERT_EQ(out.samples[out.samples.size() - 1 - i], 0) << i;
    }
    for (std::size_t i = 0; i < word.size(); ++i)
        ASSERT_NEAR(out.samples[lead + i], word[i] * gain, 0.5) << i;
}

TEST(TakeProcess, PeakLevelOfSamples) {
    const Samples full{0, -32768, 5};
    const Samples half{16384, -100};
    EXPECT_DOUBLE_EQ(PeakDbfs(full.data(), full.size()), 0.0);
    EXPECT_NEAR(PeakDbfs(half.data(), half.size()), -6.0206, 0.0001);
    EXPECT_TRUE(std::isinf(PeakDbfs(nullptr, 0)));
}

TEST(WaveWriter, HeaderDescribesMono16BitPcmAndTheDataFollows) {
    const Samples samples{0, 1, -1, 32767, -32768, 1234};
    const QByteArray file = MonoWaveFile(samples, kRecordRate);
    ASSERT_EQ(file.size(), 44 + 2 * int(samples.size()));
    EXPECT_EQ(file.left(4), "RIFF");
    EXPECT_EQ(Le32(file, 4), std::uint32_t(file.size() - 8));
    EXPECT_EQ(file.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(Le32(file, 16), 16u);
    EXPECT_EQ(Le16(file, 20), 1u); // PCM
    EXPECT_EQ(Le16(file, 22), 1u); // mono
    EXPECT_EQ(Le32(file, 24), 22050u);
    EXPECT_EQ(Le32(file, 28), 44100u); // bytes a second
    EXPECT_EQ(Le16(file, 32), 2u);     // bytes a frame
    EXPECT_EQ(Le16(file, 34), 16u);
    EXPECT_EQ(file.mid(36, 4), "data");
    EXPECT_EQ(Le32(file, 40), 2 * samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        EXPECT_EQ(std::int16_t(Le16(file, 44 + 2 * int(i))), samples[i]) << i;
}

TEST(WaveWriter, SavedFileReadsBackAsTheTake) {
    TempWorkDir dir;
    const Samples take = Sine(0.25, -1);
    ASSERT_TRUE(SaveMonoWave(QStringLiteral("word.wav"), take, kRecordRate));
    const std::optional<Recording> back = readWav(QStringLiteral("word.wav"));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->rate, kRecordRate);
    ASSERT_EQ(back->samples.size(), take.size());
    for (std::size_t i = 0; i < take.size(); i += 101)
        EXPECT_NEAR(back->samples[i], take[i] / 32768.0, 1e-4) << i;
}

TEST(WaveWriter, ReplacesTheOldFileWholeOrLeavesIt) {
    struct Case {
        const char* name;
        std::function<bool()> save; // under the case's conditions
        bool written;
    };
    const Samples take = Sine(0.5, -1);
    const QString path = QStringLiteral("sounds/cat.wav");
    const Case cases[] = {
        {"room to write", [&] { return SaveMonoWave(path, take, kRecordRate); }, true},
        {"the disk full after 1000 bytes",
         [&] {
             const FileSizeLimit limit(1000);
             return SaveMonoWave(path, take, kRecordRate);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        WriteFile(path, "the old recording");
        EXPECT_EQ(c.save(), c.written);
        EXPECT_EQ(ReadFile(path),
                  c.written ? MonoWaveFile(take, kRecordRate) : QByteArray("the old recording"));
        // Nothing half-written is left beside it.
        EXPECT_EQ(QDir(QStringLiteral("sounds")).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("cat.wav")});
    }
}

TEST(WaveWriter, RefusesWhatIsNoRegularFile) {
    TempWorkDir dir;
    QDir().mkpath(QStringLiteral("sounds/cat.wav"));
    EXPECT_FALSE(SaveMonoWave(QStringLiteral("sounds/cat.wav"), Sine(0.1, -1), kRecordRate));
    EXPECT_TRUE(QFileInfo(QStringLiteral("sounds/cat.wav")).isDir());
}

namespace {

// Gives what stands at `path` (a link itself, not what it points to) a last change
// `seconds` ago.
void Age(const QString& path, int seconds) {
    timespec then{};
    clock_gettime(CLOCK_REALTIME, &then);
    then.tv_sec -= seconds;
    const timespec times[2] = {then, then};
    if (::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) != 0)
        throw std::runtime_error("cannot age " + path.toStdString());
}

// In a child process: saves a second's take over sounds/cat.wav, and is killed by the
// kernel when its file reaches `bytes`.
void SaveKilledAt(rlim_t bytes) {
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, SIG_DFL);
    SaveMonoWave(QStringLiteral("sounds/cat.wav"), Sine(1, -1), kRecordRate);
    std::_Exit(0);
}

// In a child process: saves a second's take over sounds/cat.wav, and is killed by the
// kernel as it renames the finished temporary file over the sound (SIGSYS).
void SaveKilledAtRename() {
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_rename, 3, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_renameat, 2, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_renameat2, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
    };
    const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
        std::_Exit(2);
    SaveMonoWave(QStringLiteral("sounds/cat.wav"), Sine(1, -1), kRecordRate);
    std::_Exit(0);
}

QStringList Entries(const QString& dir) {
    return QDir(dir).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

TEST(StaleTakeFiles, OnlyOldLeftoversOfTakesAreRemoved) {
    const QByteArray take = MonoWaveFile(Sine(0.5, -1), kRecordRate);
    struct Case {
        const char* name;
        const char* file;
        std::function<void(const QString& path)> make;
        int age; // seconds since its last change
        bool removed;
    };
    const auto bytes = [](const QByteArray& data) {
        return [data](const QString& path) { WriteFile(path, data); };
    };
    const int old = int(kStaleTakeTime.count()) + 1;
    const Case cases[] = {
        {"a whole take, its rename cut off", "cat.wav.wordlark-Ab12Cd", bytes(take), old, true},
        {"a take cut off while written", "cat.wav.wordlark-Ab12Cd", bytes(take.left(100)), old,
         true},
        {"a take cut off inside its header", "cat.wav.wordlark-Ab12Cd", bytes(take.left(30)), old,
         true},
        {"a save cut off before it wrote", "cat.wav.wordlark-Ab12Cd", bytes({}), old, true},
        {"the name in other letter case", "CAT.WAV.wordlark-xyZ987", bytes(take), old, true},
        {"another program's temporary name", "cat.wav.Ab12Cd", bytes(take), old, false},
        {"a save that may still be going", "cat.wav.wordlark-Ab12Cd", bytes(take), 5, false},
        {"a wave of another rate", "cat.wav.wordlark-Ab12Cd",
         bytes(MonoWaveFile(Sine(0.5, -1), 44100)), old, false},
        {"more after the take's data", "cat.wav.wordlark-Ab12Cd", bytes(take + "and more"), old,
         false},
        {"a file of the user's", "cat.wav.backup", bytes("my own notes"), old, false},
        {"beside a list, not a sound", "week1.lst.wordlark-Ab12Cd", bytes(take), old, false},
        {"seven letters after the mark", "cat.wav.wordlark-Ab12Cde", bytes(take), old, false},
        {"a folder", "cat.wav.wordlark-Ab12Cd", [](const QString& path) { QDir().mkpath(path); },
         old, false},
        {"a link to a take", "cat.wav.wordlark-Ab12Cd",
         [&take](const QString& path) {
             WriteFile(QStringLiteral("take.wav"), take);
             QFile::link(QStringLiteral("../take.wav"), path);
         },
         old, false},
        {"a FIFO", "cat.wav.wordlark-Ab12Cd",
         [](const QString& path) { ::mkfifo(QFile::encodeName(path).constData(), 0600); }, old,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        WriteFile(QStringLiteral("sounds/cat.wav"), take);
        const QString path = QStringLiteral("sounds/") + QLatin1String(c.file);
        c.make(path);
        Age(path, c.age);
        const QStringList removed =
            RemoveStaleTakeFiles(QStringLiteral("sounds/"), Entries(QStringLiteral("sounds")));
        EXPECT_EQ(removed, c.removed ? QStringList{path} : QStringList{});
        EXPECT_EQ(QFileInfo::exists(path) || QFileInfo(path).isSymLink(), !c.removed);
        EXPECT_EQ(ReadFile(QStringLiteral("sounds/cat.wav")), take); // the sound itself stays
    }
}

TEST(StaleTakeFiles, ASaveKilledAtItsRenameLeavesATakeThatALaterCleanUpRemoves) {
    GTEST_FLAG_SET(death_test_style, "fast"); // the child works in this test's folder
    TempWorkDir dir;
    const QByteArray old = MonoWaveFile(Sine(0.2, -6), kRecordRate);
    WriteFile(QStringLiteral("sounds/cat.wav"), old);
    EXPECT_EXIT(SaveKilledAtRename(), testing::KilledBySignal(SIGSYS), "");
    const QStringList left = Entries(QStringLiteral("sounds"));
    ASSERT_EQ(left.size(), 2) << left.join(u' ').toStdString();
    EXPECT_EQ(left.at(0), "cat.wav");
    EXPECT_EQ(ReadFile(QStringLiteral("sounds/cat.wav")), old);
    const QString temporary = QStringLiteral("sounds/") + left.at(1);
    EXPECT_EQ(ReadFile(temporary), MonoWaveFile(Sine(1, -1), kRecordRate)); // whole, unnamed
    // Young, it may be another Wordlark's save still going; once stale, it goes.
    EXPECT_TRUE(RemoveStaleTakeFiles(QStringLiteral("sounds/"), left).isEmpty());
    Age(temporary, int(kStaleTakeTime.count()) + 1);
    EXPECT_EQ(RemoveStaleTakeFiles(QStringLiteral("sounds/"), left), QStringList{temporary});
    EXPECT_EQ(Entries(QStringLiteral("sounds")), QStringList{"cat.wav"});
    EXPECT_EQ(ReadFile(QStringLiteral("sounds/cat.wav")), old);
}

TEST(StaleTakeFiles, ASaveKilledWhileWritingLeavesOnlyWhatALaterCleanUpRemoves) {
    GTEST_FLAG_SET(death_test_style, "fast"); // the child works in this test's folder
    TempWorkDir dir;
    const QByteArray old = MonoWaveFile(Sine(0.2, -6), kRecordRate);
    WriteFile(QStringLiteral("sounds/cat.wav"), old);
    // The kernel kills the saving process when its file reaches 2000 bytes: the save is cut
    // off at a point that needs no luck to reach.
    EXPECT_EXIT(SaveKilledAt(2000), testing::KilledBySignal(SIGXFSZ), "");
    // Where the file system has unnamed temporary files, the take had no name yet;
    // elsewhere its temporary file is left beside the sound.
    const QStringList left = Entries(QStringLiteral("sounds"));
    ASSERT_FALSE(left.isEmpty());
    ASSERT_LE(left.size(), 2) << left.join(u' ').toStdString();
    EXPECT_EQ(left.at(0), "cat.wav");
    EXPECT_EQ(ReadFile(QStringLiteral("sounds/cat.wav")), old);
    if (left.size() == 2) {
        const QString temporary = QStringLiteral("sounds/") + left.at(1);
        // Young, it may be another Wordlark's save still going; once stale, it goes.
        EXPECT_TRUE(RemoveStaleTakeFiles(QStringLiteral("sounds/"), left).isEmpty());
        Age(temporary, int(kStaleTakeTime.count()) + 1);
        EXPECT_EQ(RemoveStaleTakeFiles(QStringLiteral("sounds/"), left), QStringList{temporary});
    }
    EXPECT_EQ(Entries(QStringLiteral("sounds")), QStringList{"cat.wav"});
    EXPECT_EQ(ReadFile(QStringLiteral("sounds/cat.wav")), old);
}
