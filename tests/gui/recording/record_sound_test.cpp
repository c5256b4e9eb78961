// Recording through the real capture from the test server's sine source, then a test that
// plays the recording into the test sink: the word is heard as it was recorded.
#include "gui/recording/trecorddlg.h"
#include "sound/pulsecapture.h"
#include "sound/soundoutput.h"
#include "support/audioanalysis.h"
#include "support/silentserver.h"
#include "support/waitfor.h"
#include "support/windowrun.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QProcess>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>

using namespace wl;
using namespace wl::test;

namespace {

// The tone the sine source plays, which the recording must contain.
constexpr double kSine = 440;

// Runs pactl for up to 10 seconds. ok is true only when it exits normally with code 0. The trimmed
// standard output is returned either way.
QString Pactl(const QStringList& args, bool* ok = nullptr) {
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), args);
    const bool done = pactl.waitForFinished(10000) && pactl.exitStatus() == QProcess::NormalExit &&
                      pactl.exitCode() == 0;
    if (ok != nullptr)
        *ok = done;
    return QString::fromUtf8(pactl.readAllStandardOutput()).trimmed();
}

// A 440 Hz source on the test server while it lives, made the one recordings come from.
class SineSource {
public:
    // The process id in the source name keeps sources from different test processes apart.
    // PULSE_SOURCE is set even when loading fails, so Loaded() must be checked before use.
    SineSource()
        : name_(QStringLiteral("wordlark_sine_%1").arg(QCoreApplication::applicationPid())) {
        bool ok = false;
        // On success, pactl load-module prints the new module's index, which is kept for
        // unloading.
        module_ = Pactl({QStringLiteral("load-module"), QStringLiteral("module-sine-source"),
                         QStringLiteral("source_name=") + name_, QStringLiteral("rate=22050"),
                         QStringLiteral("frequency=440")},
                        &ok);
        if (!ok)
            module_.clear();
        qputenv("PULSE_SOURCE", name_.toUtf8());
    }
    // Clears PULSE_SOURCE and unloads the module only when loading succeeded.
    ~SineSource() {
        qunsetenv("PULSE_SOURCE");
        if (!module_.isEmpty())
            Pactl({QStringLiteral("unload-module"), module_});
    }
    SineSource(const SineSource&) = delete;
    SineSource& operator=(const SineSource&) = delete;

    bool Loaded() const { return !module_.isEmpty(); }

private:
    QString name_;
    // Empty when the module failed to load.
    QString module_;
};

// Waits inside a nested event loop rather than sleeping, so timers and queued events keep being
// handled during the wait.
void Wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct RecordSoundTest : testing::Test {
    // Each test in this fixture is skipped when no PulseAudio server can be reached.
    void SetUp() override {
        if (!pulseReachable())
            GTEST_SKIP()
                << "no PulseAudio server; start one with eval \"$(scripts/start-test-audio.sh)\"";
    }
};

// Records "cat" in Record Words through the real capture for about `seconds`; the samples
// the dialog held just before Stop.
std::size_t RecordCat(ScriptedHost& host, TSpellWindow& window, double seconds) {
    // Recording uses the real PulseAudio capture at the rate the dialog asks for.
    host.captureSource = [](int rate) { return std::make_unique<PulseCapture>(rate); };
    std::size_t before = 0;
    // The first dialog is accepted as it opens.
    host.OnDialog([](QDialog& d) { PressOk(d); });
    host.OnDialog([&](QDialog& d) {
        auto& dialog = dynamic_cast<TRecordDlg&>(d);
        ClickButton(d, "recordButton");
        // Waits up to 8 seconds for seconds times 22050 samples, 22050 for one second; on a
        // timeout the test fails but still stops and closes the dialog.
        if (!WaitFor([&] { return dialog.TakeSamples() >= std::size_t(seconds * 22050); }, 8000))
            ADD_FAILURE() << "the capture gave " << dialog.TakeSamples() << " samples";
        // The sample count just before Stop; capture can still add samples while Stop is being
        // handled.
        before = dialog.TakeSamples();
        // Presses Record again to stop, but only if the take is still running.
        if (dialog.IsRecording())
            ClickButton(d, "recordButton");
        ClickButton(d, "closeButton");
    });
    window.CmRecordWords();
    EXPECT_TRUE(host.ScriptDone());
    return before;
}

} // namespace

TEST_F(RecordSoundTest, RecordsTheInputAndATestPlaysTheRecording) {
    TempWorkDir dir;
    QDir().mkpath(QStringLiteral("sounds"));
    ASSERT_TRUE(makeToneWav(dir.Path(QStringLiteral("sounds/wordis.wav")), ToneFile{300, 0.25}));
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(makeToneWav(dir.Path(QStringLiteral("sounds/right%1.wav").arg(i)),
                                ToneFile{1000, 0.25}));
    WriteWorkDir(
        QuietSettings(QStringLiteral("Sarah"), QStringLiteral("week1")),
        {{QStringLiteral("lists/week1.lst"), "cat\r\n"}, {QStringLiteral("logs/Sarah.log"), ""}},
        {QStringLiteral("logs")});

    std::size_t taken = 0;
    {
        // The source is scoped to this block, so it is unloaded and PULSE_SOURCE cleared before
        // playback begins.
        const SineSource sine;
        ASSERT_TRUE(sine.Loaded());
        ScriptedHost host;
        TSpellWindow window(host, QStringLiteral("Wordlark"));
        window.RefreshCatalogue();
        taken = RecordCat(host, window, 1.0);
        EXPECT_TRUE(host.CallsOf(HostCall::MessageBox).empty())
            << host.CallsOf(HostCall::MessageBox)[0].text.toStdString();
    }

    const QByteArray file = ReadFile(QStringLiteral("sounds/cat.wav"));
    ASSERT_GT(file.size(), 44);
    EXPECT_EQ(file.mid(20, 4), QByteArray("\x01\x00\x01\x00", 4)); // PCM, mono
    EXPECT_EQ(file.mid(24, 4), QByteArray("\x22\x56\x00\x00", 4)); // 22050 Hz
    EXPECT_EQ(file.mid(34, 2), QByteArray("\x10\x00", 2));         // 16 bits
    const std::optional<Recording> saved = readWav(QStringLiteral("sounds/cat.wav"));
    ASSERT_TRUE(saved.has_value());
    // A steady sine has no quiet ends to trim: the take as it stood at Stop, and what
    // arrived while Stop was pressed.
    EXPECT_GE(saved->samples.size() + 2, taken);
    // The saved file may be up to 2 samples shorter than the take at Stop, or up to 22050 / 4 =
    // 5512 samples longer, about a quarter second.
    EXPECT_LE(saved->samples.size(), taken + 22050 / 4);
    float peak = 0;
    for (const float s : saved->samples)
        peak = std::max(peak, std::abs(s));
    EXPECT_NEAR(20 * std::log10(peak), -1.0, 0.05);
    // The recording must hold exactly one tone, within 2% of 440 Hz.
    const std::vector<Tone> recorded = findTones(*saved);
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_NEAR(recorded[0].freq, kSine, kSine * 0.02);

    // A test of the list plays the prompt, then the recording.
    SoundOutput output;
    ASSERT_TRUE(output.HasDevice());
    // Playback goes to the test sink so SinkRecorder can capture it.
    qputenv("PULSE_SINK", kTestSink);
    std::vector<Tone> heard;
    // Tries the whole test up to three times and keeps the first take in which no tone shows a
    // dropout. After three tries, the last take is checked anyway.
    for (int attempt = 0; attempt < 3; ++attempt) {
        ScriptedHost host;
        host.soundOutput = [&output](const QString& path, unsigned flags) {
            // Events are processed while a sound plays, so the dialog script keeps running during
            // playback.
            output.Play(path, flags, [] { QCoreApplication::processEvents(); });
        };
        TSpellWindow window(host, QStringLiteral("Wordlark"));
        window.RefreshCatalogue();
        host.OnDialog([](QDialog& d) { PressOk(d); });
        const int wordMs = int(1000 * saved->seconds());
        host.OnDialog([wordMs](QDialog& d) {
            Wait(wordMs + 600); // the word is heard out before the answer
            Control<QLineEdit>(d, "answerEdit").setText(QStringLiteral("cat"));
            PressOk(d);
        });
        // Waits 400 ms so the reply sound is heard before OK is pressed.
        host.OnDialog([](QDialog& d) {
            Wait(400);
            PressOk(d);
        });
        SinkRecorder recorder(QString::fromLatin1(kTestSink), dir.Path(QStringLiteral("take.wav")));
        ASSERT_TRUE(recorder.start());
        window.CmTakeTest();
        const std::optional<Recording> take = recorder.stop();
        ASSERT_TRUE(take.has_value());
        heard = findTones(*take);
        if (std::none_of(heard.begin(), heard.end(), [](const Tone& t) { return t.dropout > 0; }))
            break;
        std::cerr << "note: the machine fell behind in this take; taking it again\n";
    }
    // A summary of each heard tone's frequency and length, printed with any failure below.
    std::string order;
    for (const Tone& t : heard)
        order +=
            std::to_string(int(t.freq)) + "Hz/" + std::to_string(int(t.length() * 1000)) + "ms ";
    // Expects three tones in order: the 300 Hz prompt, the recorded 440 Hz word at its recorded
    // length, then a 1000 Hz reply. Every right file is the same 1000 Hz tone, so whichever one
    // plays gives the same result.
    ASSERT_EQ(heard.size(), 3u) << order;
    EXPECT_NEAR(heard[0].freq, 300, 15) << order;
    EXPECT_NEAR(heard[1].freq, kSine, kSine * 0.02) << order;
    EXPECT_NEAR(heard[1].length(), saved->seconds(), 0.03) << order;
    EXPECT_NEAR(heard[2].freq, 1000, 50) << order;
}

// Presses Record on the first word of week1 through the real capture and closes the dialog
// once the take has ended; false when it did not end within `ms`.
bool RecordTheFirstWord(ScriptedHost& host, int ms) {
    // Writes a work folder with a one-word week1 list and an empty sounds folder, so any sound
    // file found later was written by this take.
    WriteWorkDir(QuietSettings(QStringLiteral("Sarah"), QStringLiteral("week1")),
                 {{QStringLiteral("lists/week1.lst"), "cat\r\n"}}, {QStringLiteral("sounds")});
    host.captureSource = [](int rate) { return std::make_unique<PulseCapture>(rate); };
    TSpellWindow window(host, QStringLiteral("Wordlark"));
    window.RefreshCatalogue();
    bool ended = false;
    host.OnDialog([](QDialog& d) { PressOk(d); });
    host.OnDialog([&](QDialog& d) {
        auto& dialog = dynamic_cast<TRecordDlg&>(d);
        ClickButton(d, "recordButton");
        // ended is true only when the take stops on its own within ms; the dialog is closed either
        // way.
        ended = WaitFor([&] { return !dialog.IsRecording(); }, ms);
        ClickButton(d, "closeButton");
    });
    window.CmRecordWords();
    return ended;
}

TEST_F(RecordSoundTest, AnInputThatDoesNotExistSaysSoAndWritesNothing) {
    TempWorkDir dir;
    // PULSE_SOURCE names a source that does not exist, and is cleared as soon as the take is over.
    qputenv("PULSE_SOURCE", "wordlark_no_such_source");
    ScriptedHost host;
    const bool ended = RecordTheFirstWord(host, 5000);
    qunsetenv("PULSE_SOURCE");
    EXPECT_TRUE(ended);
    const std::vector<HostCall> boxes = host.CallsOf(HostCall::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains("no input device")) << boxes[0].text.toStdString();
    // A failed take must leave the sounds folder empty.
    EXPECT_TRUE(QDir(QStringLiteral("sounds")).entryList(QDir::Files).isEmpty());
}

TEST_F(RecordSoundTest, AServerThatNeverAnswersEndsTheTakeWithoutHanging) {
    TempWorkDir dir;
    // A server on this socket that never answers; PULSE_SERVER points clients at it and is
    // restored right after the take.
    const QString socket = dir.Path(QStringLiteral("silent.sock"));
    const SilentServer silent(socket);
    ASSERT_TRUE(silent.ok());
    const QByteArray oldServer = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(socket));
    ScriptedHost host;
    // Allows up to 8 seconds for the take to give up on the silent server.
    const bool ended = RecordTheFirstWord(host, 8000);
    qputenv("PULSE_SERVER", oldServer);
    EXPECT_TRUE(ended);
    const std::vector<HostCall> boxes = host.CallsOf(HostCall::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains("did not answer")) << boxes[0].text.toStdString();
    EXPECT_TRUE(QDir(QStringLiteral("sounds")).entryList(QDir::Files).isEmpty());
}
