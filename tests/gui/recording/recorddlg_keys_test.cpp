// Record Words at the keyboard: real keys through the real modal loops. The host is the
// program's own, but for captures, which are scripted: these tests are about keys, and
// the test machine has no microphone.
#include "gui/app/realhost.h"
#include "gui/recording/trecorddlg.h"
#include "support/keydriver.h"
#include "support/synthetic.h"
#include "support/windowrun.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QThread>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace wl;
using namespace wl::test;

namespace {

const QString kSetup = QStringLiteral("Wordlark Setup");
const QString kRecord = QStringLiteral("Record Words: week1");

// The real host services, with captures from a script and the sounds asked for noted.
class KeyHost final : public RealHost {
public:
    std::deque<std::shared_ptr<CaptureFeed>> feeds;
    QStringList sounds;

    void sndPlaySound(const QString& path, unsigned flags) override {
        sounds.append(path);
        RealHost::sndPlaySound(path, flags);
    }
    std::unique_ptr<Capture> StartCapture(int rate) override {
        if (feeds.empty())
            return std::make_unique<FailedCapture>(QStringLiteral("no capture scripted"));
        std::shared_ptr<CaptureFeed> feed = std::move(feeds.front());
        feeds.pop_front();
        feed->rate = rate;
        return std::make_unique<ScriptedCapture>(std::move(feed));
    }
};

// The main window over lists week1 (by default cat, dog, grandmother) and food, week1
// chosen last.
struct RecordKeyRun {
    TempWorkDir dir;
    std::unique_ptr<KeyHost> host;
    std::unique_ptr<TSpellWindow> window;
    KeyDriver keys;

    explicit RecordKeyRun(const QByteArray& week1 = "cat\r\ndog\r\ngrandmother\r\n") {
        WriteWorkDir(QuietSettings(QStringLiteral("Sam"), QStringLiteral("week1")),
                     {{QStringLiteral("lists/week1.lst"), week1},
                      {QStringLiteral("lists/food.lst"), "pie\r\n"}},
                     {QStringLiteral("sounds"), QStringLiteral("logs")});
        host = std::make_unique<KeyHost>();
        window = std::make_unique<TSpellWindow>(*host, QStringLiteral("Wordlark"));
        window->show();
        window->SetupWindow();
    }
    ~RecordKeyRun() {
        window.reset();
        host.reset();
    }
    RecordKeyRun(const RecordKeyRun&) = delete;
    RecordKeyRun& operator=(const RecordKeyRun&) = delete;

    // A word said between two moments of room noise, for the next capture.
    std::shared_ptr<CaptureFeed> SayWord() {
        auto feed = std::make_shared<CaptureFeed>();
        feed->chunks = {Silence(0.2), Sine(0.3, -10), Silence(0.2)};
        host->feeds.push_back(feed);
        return feed;
    }

    // The list-only setup takes week1 at Enter, then `action` runs in Record Words.
    void Run(std::function<void()> action) {
        keys.Press(kSetup, {Qt::Key_Return});
        keys.In(kRecord, std::move(action));
        keys.Start();
        window->CmRecordWords();
    }
};

TRecordDlg& Dialog() {
    auto* dialog = dynamic_cast<TRecordDlg*>(QApplication::activeModalWidget());
    if (dialog == nullptr)
        throw std::runtime_error("Record Words is not the active dialog");
    return *dialog;
}

QString SelectedWord() {
    const QTreeWidgetItem* item = Dialog().findChild<QTreeWidget*>()->currentItem();
    return item != nullptr ? item->text(0) : QStringLiteral("(none)");
}

// Lets the program run until `done`: a button pressed by its Alt letter shows itself
// pressed for a moment before it acts.
void WaitUntil(const std::function<bool()>& done, const char* what) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > 5000)
            throw std::runtime_error(std::string("never ") + what);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
}

// Lets the program run until everything scripted has been taken.
void WaitForSamples(const CaptureFeed& feed) {
    WaitUntil([&feed] { return feed.chunks.empty(); }, "took the samples");
}

void Expect(bool ok, const QString& what) {
    if (!ok)
        throw std::runtime_error(what.toStdString());
}

bool IsWave(const QString& path) {
    return ReadFile(path).startsWith("RIFF");
}

} // namespace

TEST(RecordWordsKeys, EnterRecordsAndEnterStops) {
    RecordKeyRun run;
    std::shared_ptr<CaptureFeed> feed = run.SayWord();
    QStringList seen;
    run.Run([&] {
        seen.append(KeyDriver::FocusName());
        KeyDriver::Key(Qt::Key_Return);
        Expect(Dialog().IsRecording(), QStringLiteral("Enter did not start recording"));
        seen.append(KeyDriver::FocusName());
        WaitForSamples(*feed);
        KeyDriver::Key(Qt::Key_Return);
        Expect(!Dialog().IsRecording(), QStringLiteral("Enter did not stop recording"));
        seen.append(KeyDriver::FocusName());
        KeyDriver::Key(Qt::Key_Escape);
    });
    EXPECT_TRUE(run.keys.Done());
    EXPECT_TRUE(run.keys.Failures().isEmpty()) << run.keys.Failures().join(u'\n').toStdString();
    // The words, then the Stop button while recording, then the words again.
    EXPECT_EQ(seen, QStringList({"Words", "Stop", "Words"}));
    EXPECT_TRUE(IsWave(QStringLiteral("sounds/cat.wav")));
    EXPECT_EQ(feed->rate, 22050);
}

TEST(RecordWordsKeys, AltLettersRecordStopPlayAndClose) {
    RecordKeyRun run;
    std::shared_ptr<CaptureFeed> feed = run.SayWord();
    QString chosen;
    bool recordingAfterAltR = false;
    bool recordingAfterAltS = true;
    QStringList soundsAfterAltP;
    run.Run([&] {
        KeyDriver::Key(Qt::Key_Down);
        chosen = SelectedWord();
        KeyDriver::Key(Qt::Key_R, Qt::AltModifier);
        WaitUntil([] { return Dialog().IsRecording(); }, "started recording at Alt+R");
        recordingAfterAltR = true;
        WaitForSamples(*feed);
        KeyDriver::Key(Qt::Key_S, Qt::AltModifier);
        WaitUntil([] { return !Dialog().IsRecording(); }, "stopped recording at Alt+S");
        recordingAfterAltS = false;
        KeyDriver::Key(Qt::Key_P, Qt::AltModifier);
        WaitUntil([&] { return !run.host->sounds.isEmpty(); }, "played at Alt+P");
        soundsAfterAltP = run.host->sounds;
        KeyDriver::Key(Qt::Key_C, Qt::AltModifier);
    });
    EXPECT_TRUE(run.keys.Failures().isEmpty()) << run.keys.Failures().join(u'\n').toStdString();
    EXPECT_EQ(chosen, "dog");
    EXPECT_TRUE(recordingAfterAltR);
    EXPECT_FALSE(recordingAfterAltS);
    EXPECT_EQ(soundsAfterAltP, QStringList{"sounds/dog.wav"});
    EXPECT_TRUE(IsWave(QStringLiteral("sounds/dog.wav")));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("sounds/cat.wav")));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr); // Alt+C closed it
}

TEST(RecordWordsKeys, EscWhileRecordingDiscardsThenEscCloses) {
    RecordKeyRun run;
    std::shared_ptr<CaptureFeed> feed = run.SayWord();
    bool openAfterFirstEsc = false;
    run.Run([&] {
        KeyDriver::Key(Qt::Key_Return);
        Expect(Dialog().IsRecording(), QStringLiteral("Enter did not start recording"));
        WaitForSamples(*feed);
        KeyDriver::Key(Qt::Key_Escape);
        openAfterFirstEsc = KeyDriver::KeyWindowCaption() == kRecord && !Dialog().IsRecording();
        KeyDriver::Key(Qt::Key_Escape);
    });
    EXPECT_TRUE(run.keys.Failures().isEmpty()) << run.keys.Failures().join(u'\n').toStdString();
    EXPECT_TRUE(openAfterFirstEsc);
    EXPECT_TRUE(feed->dropped);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(QDir(QStringLiteral("sounds")).entryList(QDir::Files).isEmpty());
}

TEST(RecordWordsKeys, TabGoesRoundTheControlsAndArrowsMoveTheWord) {
    RecordKeyRun run;
    QStringList focus;
    QStringList words;
    run.Run([&] {
        for (int i = 0; i < 4; ++i) {
            focus.append(KeyDriver::FocusName());
            KeyDriver::Key(Qt::Key_Tab);
        }
        focus.append(KeyDriver::FocusName());
        words.append(SelectedWord());
        for (const int key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Home}) {
            KeyDriver::Key(key);
            words.append(SelectedWord());
        }
        KeyDriver::Key(Qt::Key_Escape);
    });
    EXPECT_TRUE(run.keys.Failures().isEmpty()) << run.keys.Failures().join(u'\n').toStdString();
    EXPECT_EQ(focus, QStringList({"Words", "Record", "Play", "Close", "Words"}));
    EXPECT_EQ(words, QStringList({"cat", "dog", "grandmother", "grandmother", "dog", "cat"}));
    EXPECT_TRUE(run.host->feeds.empty());
}

TEST(RecordWordsKeys, EnterOnTheQuestionWhetherToReplaceAnOwnSoundKeepsIt) {
    RecordKeyRun run("exit\r\ncat\r\n");
    WriteFile(QStringLiteral("sounds/exit.wav"), "the program's own exit sound");
    run.SayWord(); // taken only if the question were answered Yes
    // The question opens inside a step of the main driver, where its own steps cannot run:
    // it gets a driver of its own, started right before it opens.
    KeyDriver question;
    QString asked;
    question.In(kRecord, [&asked] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        Expect(box != nullptr, QStringLiteral("Record asked nothing"));
        asked = box->text();
        KeyDriver::Key(Qt::Key_Return);
    });
    bool recordingAfterNo = true;
    run.Run([&] {
        Expect(SelectedWord() == "exit", QStringLiteral("exit is not chosen"));
        question.Start();
        KeyDriver::Key(Qt::Key_Return); // Record
        recordingAfterNo = Dialog().IsRecording();
        if (recordingAfterNo)
            KeyDriver::Key(Qt::Key_Escape); // the take first, so the next Esc closes
        KeyDriver::Key(Qt::Key_Escape);
    });
    for (const KeyDriver* keys : {&run.keys, &question}) {
        EXPECT_TRUE(keys->Done());
        EXPECT_TRUE(keys->Failures().isEmpty()) << keys->Failures().join(u'\n').toStdString();
    }
    EXPECT_TRUE(asked.endsWith("Record 'exit' and replace it?")) << asked.toStdString();
    // Enter is No: nothing recorded, the program's sound as it was.
    EXPECT_FALSE(recordingAfterNo);
    EXPECT_EQ(run.host->feeds.size(), 1u);
    EXPECT_EQ(ReadFile(QStringLiteral("sounds/exit.wav")), "the program's own exit sound");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
