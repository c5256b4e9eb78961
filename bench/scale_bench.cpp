// Times the catalogue refresh over large log and list directories and the loading of a very
// long spelling list, each beside a plain tool reading the same files in the same run.
//
//     ./scale_bench [runs]
//
// Each figure is printed as a row (benchrow.h) for scripts/bench.sh to gather into one table.
#include "benchrow.h"
#include "core/app/fileutil.h"
#include "core/app/hostservices.h"
#include "gui/app/spellwindow.h"
#include "sound/capture.h"
#include "support/spellwindowprobe.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

// posix_spawnp in Run hands this environment to each child, so find and wc run with the
// benchmark's own variables and PATH.
extern char** environ;

namespace {

// MakeDirectory writes this many files into each of logs and lists, and the check after the
// refresh expects exactly this many users and lists.
constexpr int kFiles = 10'000;
constexpr int kListLines = 100'000;

// No sound, no dialogs: only the directory listing is real, as the program does it.
class QuietHost final : public wl::HostServices {
public:
    void sndPlaySound(const QString&, unsigned) override {}
    void MessageBeep(unsigned) override {}
    // An unexpected message is printed to stderr so it shows beside the table, and is answered OK
    // so the timed run carries on.
    int MessageBox(QWidget*, const QString& text, const QString& caption, unsigned) override {
        std::fprintf(stderr, "message box: %s: %s\n", qPrintable(caption), qPrintable(text));
        return wl::IDOK;
    }
    int Execute(QDialog&) override { return wl::IDCANCEL; }
    void UpdateWindow(QWidget&) override {}
    // One attempt with no waiting; if the attempt does not succeed at once, the wait is reported
    // as cancelled.
    wl::WaitResult WaitWithCancel(QWidget*, const QString&, const QString&,
                                  std::chrono::milliseconds,
                                  const std::function<bool()>& attempt) override {
        return attempt() ? wl::WaitResult::Done : wl::WaitResult::Cancelled;
    }
    QDateTime CurrentDateTime() override { return QDateTime::currentDateTime(); }
    bool CapsLockOn() override { return false; }
    void SeedRandom(unsigned) override {}
    int Random() override { return 0; }
    // The one real service: the directory listing goes through wl::FindFiles, so the refresh
    // timing includes the actual scan of logs and lists.
    QStringList FindFiles(const QString& dir, const QString& extension) override {
        return wl::FindFiles(dir, extension);
    }

    // --- Recording (Record Words) ---
    std::unique_ptr<wl::Capture> StartCapture(int) override {
        return std::make_unique<wl::FailedCapture>(QStringLiteral("no recording here"));
    }
    QString GetSaveFileName(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
    QString GetOpenFileName(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
    QString GetExistingDirectory(QWidget*, const QString&, const QString&) override { return {}; }
    bool OpenFolder(const QString&) override { return false; }
    wl::PrintResult Print(QWidget*, const QString&, const QPageLayout&,
                          const wl::PaintPages&) override {
        return wl::PrintResult::Cancelled;
    }
    std::unique_ptr<wl::Progress> ShowProgress(QWidget*, const QString&, const QString&,
                                               int) override {
        // A progress that never asks to stop, so long work runs through without a dialog.
        struct Unwatched final : wl::Progress {
            bool Step(int) override { return true; }
        };
        return std::make_unique<Unwatched>();
    }

    // ---- The voice ----
    void PrepareSpeech(const QString&) override {}
    void Speak(const QString&, unsigned) override {}
};

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// The median of `runs` timed runs, after one untimed run that warms the caches.
double Median(int runs, const std::function<void()>& work) {
    // The untimed run fills the page cache and any lazy state, so the timed runs measure warm
    // reads.
    work();
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
        times.push_back(Milliseconds(work));
    std::sort(times.begin(), times.end());
    // The middle of the sorted times; with an even count this is the upper of the two middle
    // values. For 7 runs it is index 3, the fourth fastest.
    return times[times.size() / 2];
}

// Runs a command with its output thrown away; exits when it cannot run or fails.
void Run(std::vector<QByteArray> args) {
    std::vector<char*> argv;
    // args is taken by value, so these pointers into its own buffers stay valid until the spawn
    // returns.
    for (QByteArray& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only stdout goes to /dev/null, so find and wc listings do not mix with the printed rows;
    // their stderr still shows.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    // Starts non-zero, so a spawn that fails and never sets it is also treated as failure.
    int status = -1;
    if (posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0)
        waitpid(child, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    if (status != 0) {
        std::fprintf(stderr, "%s failed\n", argv[0]);
        std::exit(1);
    }
}

void WriteFile(const QString& path, const QByteArray& data) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

// Names as an old disk holds them (SAM00001.LOG) and as this program writes them.
void MakeDirectory(const QDir& dir, const QString& extension, const QByteArray& content) {
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(dir.path()));
        std::exit(1);
    }
    for (int i = 0; i < kFiles; ++i) {
        // Five-digit names from U00000 to U09999. Every third one (i = 0, 3, 6, …) is upper-cased
        // whole, e.g. U00000.LOG beside U00001.log, so both letter cases reach the catalogue.
        const QString base = QStringLiteral("U%1").arg(i, 5, 10, QLatin1Char('0'));
        WriteFile(dir.filePath(i % 3 == 0 ? (base + extension).toUpper() : base + extension),
                  content);
    }
}

// Words of 2 to 19 letters, one a line with CR LF, as Create writes them.
QByteArray LongList() {
    QByteArray text;
    for (int i = 0; i < kListLines; ++i) {
        const int length = 2 + i % 18;
        for (int c = 0; c < length; ++c)
            text += static_cast<char>('a' + (i * 7 + c * 3) % 26);
        text += "\r\n";
    }
    return text;
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    // Runs headless unless a platform was chosen, so the window needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QTemporaryDir temp;
    if (!temp.isValid())
        return 1;
    const QDir work(temp.path());
    // The window reads its settings from the working directory while it is built.
    WriteFile(work.filePath(QStringLiteral("wordlark.ini")),
              "LastUser=\r\nLastList=\r\nWavePath=sounds/\r\nListPath=lists/\r\nLogPath=logs/\r\n"
              "LogReset=5\r\nStartupWave=0\r\nExitWave=0\r\nBitmapOption=0\r\n");
    MakeDirectory(QDir(work.filePath(QStringLiteral("logs"))), QStringLiteral(".log"),
                  "Sam week1 80 03/07/95 10:15\r\n");
    MakeDirectory(QDir(work.filePath(QStringLiteral("lists"))), QStringLiteral(".lst"),
                  "cat\r\ndog\r\nbird\r\n");
    // The long list has its own directory, so it is not among the 10,000 lists counted by the
    // refresh.
    work.mkpath(QStringLiteral("big"));
    WriteFile(work.filePath(QStringLiteral("big/long.lst")), LongList());
    if (!QDir::setCurrent(work.path()))
        return 1;

    QuietHost host;
    wl::TSpellWindow window(host, QStringLiteral("Wordlark"));
    const wl::test::SpellWindowProbe probe(window);
    std::printf("Scale benchmark, median of %d runs, files in the page cache\n", runs);

    const double refresh = Median(runs, [&] { window.RefreshCatalogue(); });
    // Read after all the refreshes (one warm-up plus runs), so the counts must still equal kFiles
    // after refreshing repeatedly.
    if (probe.UserData().Strings().size() != kFiles ||
        probe.ListData().Strings().size() != kFiles) {
        std::fprintf(stderr, "catalogue has %lld users and %lld lists, expected %d each\n",
                     static_cast<long long>(probe.UserData().Strings().size()),
                     static_cast<long long>(probe.ListData().Strings().size()), kFiles);
        return 1;
    }
    const double find = Median(runs, [] {
        // The reference lists the same two directories, only their top level and only regular
        // files.
        Run({"find", "logs", "lists", "-maxdepth", "1", "-type", "f"});
    });
    wl::bench::PrintRow("RefreshCatalogue, 10k logs + 10k lists", refresh, "ms",
                        wl::bench::Reference{"find -maxdepth 1 -type f", find}, "");

    // Redirects list loading, so LoadSpellingList("long") reads big/long.lst rather than a file in
    // lists.
    probe.MutableSettings().ListPath = QStringLiteral("big/");
    bool loaded = true;
    const double load =
        Median(runs, [&] { loaded = window.LoadSpellingList(QStringLiteral("long")) && loaded; });
    if (!loaded || probe.Session().WordCount() != kListLines) {
        std::fprintf(stderr, "loaded %d words, expected %d\n", probe.Session().WordCount(),
                     kListLines);
        return 1;
    }
    // The reference reads the same file once, counting its CR LF lines.
    const double wc = Median(runs, [] { Run({"wc", "-l", "big/long.lst"}); });
    wl::bench::PrintRow("LoadSpellingList, 100k lines", load, "ms",
                        wl::bench::Reference{"wc -l", wc}, "");
    return 0;
}
