// Times Wordlark's start-up, from launch to its first painted main window, beside a minimal
// Qt Widgets program that opens an empty window of the same size and place, and reads the
// resident memory of each once idle.
//
//     DISPLAY=:N ./startup_bench [runs] [wordlark] [minimal_window] [sample dir]
//
// Needs an X server with no window manager (Xvfb). The root window is painted a colour no
// window here uses; a program has painted when every probe pixel near the screen's centre,
// where both windows are centred, has left that colour. Both programs run, alternately, in one
// copy of the sample working directory with the start-up and exit sounds off.
//
// Each figure is printed as a row (benchrow.h) for scripts/bench.sh to gather into one table;
// the launches themselves as notes.
#include "benchrow.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr auto kPoll = std::chrono::microseconds(500);
constexpr auto kTimeout = std::chrono::seconds(20);
constexpr auto kSettle = std::chrono::seconds(1);

struct DisplayCloser {
    void operator()(Display* d) const { XCloseDisplay(d); }
};
struct ImageDestroyer {
    void operator()(XImage* i) const { XDestroyImage(i); }
};
using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;
using ImagePtr = std::unique_ptr<XImage, ImageDestroyer>;

class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "startup_benchXXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Pixels near the screen's centre, inside either window.
class Probe {
public:
    explicit Probe(Display* display) : display_(display), root_(DefaultRootWindow(display)) {
        const int cx = DisplayWidth(display, DefaultScreen(display)) / 2;
        const int cy = DisplayHeight(display, DefaultScreen(display)) / 2;
        points_ = {{{cx, cy},
                    {cx - 60, cy - 60},
                    {cx + 60, cy - 60},
                    {cx - 60, cy + 60},
                    {cx + 60, cy + 60}}};
        XColor colour{};
        XColor exact{};
        if (!XAllocNamedColor(display, DefaultColormap(display, DefaultScreen(display)), "magenta",
                              &colour, &exact)) {
            std::fprintf(stderr, "cannot allocate the root colour\n");
            std::exit(1);
        }
        background_ = colour.pixel;
        XSetWindowBackground(display, root_, background_);
        XClearWindow(display, root_);
        XSync(display, False);
    }

    // How many probe pixels show something other than the root's colour.
    int Changed() const {
        int changed = 0;
        for (const auto& [x, y] : points_) {
            const ImagePtr image(XGetImage(display_, root_, x, y, 1, 1, AllPlanes, ZPixmap));
            if (image && XGetPixel(image.get(), 0, 0) != background_)
                ++changed;
        }
        return changed;
    }
    int Count() const { return static_cast<int>(points_.size()); }
    int CentreX() const { return points_[0].first; }
    int CentreY() const { return points_[0].second; }

private:
    Display* display_;
    Window root_;
    unsigned long background_ = 0;
    std::array<std::pair<int, int>, 5> points_;
};

// The size of the top-level window over the screen's centre, if one is mapped there.
std::optional<std::pair<int, int>> WindowAtCentre(Display* display, const Probe& probe) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return std::nullopt;
    std::optional<std::pair<int, int>> found;
    for (unsigned i = count; i-- > 0 && !found;) {
        XWindowAttributes a{};
        if (XGetWindowAttributes(display, children[i], &a) && a.map_state == IsViewable &&
            a.x <= probe.CentreX() && probe.CentreX() < a.x + a.width && a.y <= probe.CentreY() &&
            probe.CentreY() < a.y + a.height)
            found = std::pair{a.width, a.height};
    }
    if (children != nullptr)
        XFree(children);
    return found;
}

long ResidentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

struct Program {
    std::string name;
    std::string path;
    std::vector<double> ms;
    std::vector<long> rssKb;
    std::optional<std::pair<int, int>> size;
};

// Launches one program, waits for its window to be painted, lets it settle, reads its memory
// and ends it. Returns false when it did not paint.
bool Measure(Display* display, const Probe& probe, Program& program, const fs::path& work,
             bool keep) {
    // The window of the run before must be gone first.
    const auto clearBy = Clock::now() + kTimeout;
    while (probe.Changed() != 0) {
        if (Clock::now() > clearBy) {
            std::fprintf(stderr, "the screen did not clear\n");
            return false;
        }
        std::this_thread::sleep_for(kPoll);
    }
    const std::string errors = (work / "stderr.txt").string();
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        return false;
    }
    if (child == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        const int log = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (chdir(work.c_str()) != 0 || quiet < 0 || log < 0)
            _exit(127);
        dup2(quiet, 1);
        dup2(log, 2);
        execl(program.path.c_str(), program.path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    bool painted = false;
    while (Clock::now() - start < kTimeout) {
        if (probe.Changed() == probe.Count()) {
            painted = true;
            break;
        }
        if (waitpid(child, nullptr, WNOHANG) == child) {
            std::fprintf(stderr, "%s ended before painting; its errors are:\n",
                         program.name.c_str());
            std::ifstream log(errors);
            std::fprintf(stderr, "%s",
                         std::string(std::istreambuf_iterator<char>(log), {}).c_str());
            return false;
        }
        std::this_thread::sleep_for(kPoll);
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (painted) {
        std::this_thread::sleep_for(kSettle);
        if (keep) {
            program.ms.push_back(ms);
            program.rssKb.push_back(ResidentKilobytes(child));
        }
        if (!program.size)
            program.size = WindowAtCentre(display, probe);
    } else {
        std::fprintf(stderr, "%s painted nothing in %lld s\n", program.name.c_str(),
                     static_cast<long long>(kTimeout.count()));
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return painted;
}

template <typename T> double Median(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? static_cast<double>(v[n / 2]) : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

// A copy of the sample working directory with the start-up and exit sounds off.
void PrepareWorkDir(const fs::path& sample, const fs::path& work) {
    fs::copy(sample, work, fs::copy_options::recursive);
    const fs::path ini = work / "wordlark.ini";
    std::ifstream in(ini, std::ios::binary);
    std::ostringstream out;
    std::string line;
    while (std::getline(in, line)) {
        const bool cr = !line.empty() && line.back() == '\r';
        if (line.rfind("StartupWave=", 0) == 0)
            line = "StartupWave=0";
        else if (line.rfind("ExitWave=", 0) == 0)
            line = "ExitWave=0";
        else if (cr)
            line.pop_back();
        out << line << (cr ? "\r\n" : "\n");
    }
    in.close();
    std::ofstream(ini, std::ios::binary | std::ios::trunc) << out.str();
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    Program wordlark{"Wordlark", argc > 2 ? argv[2] : WORDLARK_BINARY, {}, {}, {}};
    Program minimal{"minimal Qt Widgets window", argc > 3 ? argv[3] : MINIMAL_BINARY, {}, {}, {}};
    const fs::path sample = argc > 4 ? argv[4] : WORDLARK_SAMPLE;

    const DisplayPtr display(XOpenDisplay(nullptr));
    if (!display) {
        std::fprintf(stderr, "no X display: start Xvfb and set DISPLAY\n");
        return 1;
    }
    // Both run as plain X clients, whatever the caller's environment says.
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    const TempDir temp;
    const fs::path work = temp.path() / "work";
    PrepareWorkDir(sample, work);
    const Probe probe(display.get());

    // One untimed launch each fills the file cache, then they take turns.
    for (Program* p : {&wordlark, &minimal}) {
        if (!Measure(display.get(), probe, *p, work, false))
            return 1;
    }
    for (int i = 0; i < runs; ++i) {
        for (Program* p : {&wordlark, &minimal}) {
            if (!Measure(display.get(), probe, *p, work, true))
                return 1;
        }
    }

    std::printf("Start-up benchmark, median of %d launches each, %dx%d X server\n", runs,
                DisplayWidth(display.get(), 0), DisplayHeight(display.get(), 0));
    for (const Program* p : {&wordlark, &minimal}) {
        const auto [lo, hi] = std::minmax_element(p->ms.begin(), p->ms.end());
        const std::string size =
            p->size ? std::to_string(p->size->first) + "x" + std::to_string(p->size->second) : "?";
        std::printf("%-26s window %s, first paint %.1f ms (min %.1f, max %.1f), "
                    "resident %.1f MB once idle\n",
                    p->name.c_str(), size.c_str(), Median(p->ms), *lo, *hi,
                    Median(p->rssKb) / 1024.0);
        std::printf("%-26s each launch (ms):", "");
        for (const double ms : p->ms)
            std::printf(" %.0f", ms);
        std::printf("\n");
    }
    if (wordlark.size != minimal.size)
        std::printf("WARNING: the two windows differ in size\n");
    using wl::bench::PrintRow;
    using wl::bench::Reference;
    PrintRow("Wordlark start-up, launch to first painted window (median)", Median(wordlark.ms),
             "ms", Reference{minimal.name, Median(minimal.ms)}, "<= 1.2");
    // The fastest launch of each shows the cost with the least interference from other work.
    PrintRow("Wordlark start-up, fastest of " + std::to_string(runs) + " launches",
             *std::min_element(wordlark.ms.begin(), wordlark.ms.end()), "ms",
             Reference{minimal.name, *std::min_element(minimal.ms.begin(), minimal.ms.end())}, "");
    PrintRow("Wordlark resident memory once idle", Median(wordlark.rssKb) / 1024.0, "MB",
             Reference{minimal.name, Median(minimal.rssKb) / 1024.0}, "<= 1.2");
    return 0;
}
