// Record Words through the scripted host: captures give scripted samples, message boxes
// are answered from the script, and the files left behind are checked.
#include "gui/recording/trecorddlg.h"
#include "support/audioanalysis.h"
#include "support/synthetic.h"
#include "support/waitfor.h"
#include "support/windowrun.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string_view>

#include <sys/stat.h>

using namespace wl;
using namespace wl::test;

namespace {

using Samples = std::vector<std::int16_t>;

// Six CRLF-terminated lines: grandmother and grandmothers share grandmot.wav, exit has a sound of
// the program's own, and x is left out of the dialog's rows.
const QByteArray kWeek1 = "cat\r\ndog\r\nx\r\ngrandmother\r\ngrandmothers\r\nexit\r\n";

TRecordDlg& Record(QDialog& dialog) {
    // A reference dynamic_cast throws std::bad_cast if the open dialog is anything but Record
    // Words, so a wrong dialog fails loudly rather than being misread.
    return dynamic_cast<TRecordDlg&>(dialog);
}

QTreeWidget& Words(QDialog& dialog) {
    // The tests read column 0 of each row as the word and column 1 as where its sound comes from.
    return Control<QTreeWidget>(dialog, "wordList");
}

void Select(QDialog& dialog, const QString& word) {
    QTreeWidget& words = Words(dialog);
    // Exact, case-sensitive match on column 0 only, so "Cat" and "cat" are different rows.
    const QList<QTreeWidgetItem*> found = words.findItems(word, Qt::MatchExactly, 0);
    // Throws unless exactly one row matches; a word listed twice, like "ice cream" below, cannot
    // be selected this way.
    if (found.size() != 1)
        throw std::runtime_error("no single row " + word.toStdString());
    // Record and Play act on the current row, so this is how a test chooses the word they work on.
    words.setCurrentItem(found.first());
}

QString StatusOf(QDialog& dialog, const QString& word) {
    // Gives "(no row)" instead of throwing, so a missing or repeated word shows up in the failing
    // comparison.
    const QList<QTreeWidgetItem*> found = Words(dialog).findItems(word, Qt::MatchExactly, 0);
    return found.size() == 1 ? found.first()->text(1) : QStringLiteral("(no row)");
}

QString RecordText(QDialog& dialog) {
    // The same button reads "&Record" when idle and "&Stop" while a take runs; the tests compare
    // this text to tell the state.
    return Control<QPushButton>(dialog, "recordButton").text();
}

// A word said between two moments of room noise.
std::shared_ptr<CaptureFeed> SayWord(ScriptedHost& host) {
    std::shared_ptr<CaptureFeed> feed = host.ScriptCapture();
    // The tone spans 0.5 s between 0.3 s of silence on each side; the save test expects the tone
    // plus 50 ms of each silence, 0.6 s in all.
    feed->chunks = {Silence(0.3), Sine(0.25, -20), Sine(0.25, -12), Silence(0.3)};
    return feed;
}

struct RecordWordsTest : testing::Test {
    // A fresh WindowRun per TEST_F: settings for Sam on week1, only the week1 list, and empty
    // sounds and logs folders.
    WindowRun run{QuietSettings(QStringLiteral("Sam"), QStringLiteral("week1")),
                  {{QStringLiteral("lists/week1.lst"), kWeek1}},
                  {QStringLiteral("sounds"), QStringLiteral("logs")}};
    // Declared after run so the reference binds to a member that is already built.
    ScriptedHost& host = run.host;

    // The list-only setup takes week1, then `action` runs in Record Words.
    void Open(ScriptedHost::DialogAction action) {
        // Dialogs are answered in order: the first one (the list-only setup) gets OK, which takes
        // week1.
        host.OnDialog([](QDialog& d) { PressOk(d); });
        // The second dialog, Record Words, runs the test's action, which must close it or
        // CmRecordWords never returns.
        host.OnDialog(std::move(action));
        run.window->CmRecordWords();
        // Fails if a scripted dialog answer, such as the Record Words action, was never used
        // because that dialog did not open.
        EXPECT_TRUE(host.ScriptDone());
    }
};

} // namespace

TEST_F(RecordWordsTest, ListsTheTestsWordsWithWhereEachSoundComesFrom) {
    // cat and Exit hold valid waves; DOG.WAV differs from its word in case and holds no wave, so
    // the rows show the sound file is found whatever its case and then judged by content.
    WriteFile(QStringLiteral("sounds/cat.wav"), MonoWaveFile(Sine(0.2, -1), kRecordRate));
    WriteFile(QStringLiteral("sounds/DOG.WAV"), "not a wave file at all");
    WriteFile(QStringLiteral("sounds/Exit.wav"), MonoWaveFile(Sine(0.2, -1), kRecordRate));
    QStringList rows;
    QString caption;
    bool firstChosen = false;
    Open([&](QDialog& d) {
        caption = d.windowTitle();
        QTreeWidget& words = Words(d);
        for (int i = 0; i < words.topLevelItemCount(); ++i)
            rows.append(words.topLevelItem(i)->text(0) + " | " + words.topLevelItem(i)->text(1));
        // The first row must be current, selected and focused on opening, so Enter or Record acts
        // on it at once.
        firstChosen = words.currentItem() == words.topLevelItem(0) &&
                      words.topLevelItem(0)->isSelected() && d.focusWidget() == &words;
        ClickButton(d, "closeButton");
    });
    EXPECT_EQ(caption, "Record Words: week1");
    EXPECT_TRUE(firstChosen);
    // "x" is no word a test asks.
    EXPECT_EQ(rows, QStringList({
                        "cat | Recorded",
                        "dog | Voice (recording cannot be played)",
                        "grandmother | Voice (no recording), shares grandmot.wav with "
                        "\"grandmothers\"",
                        "grandmothers | Voice (no recording), shares grandmot.wav with "
                        "\"grandmother\"",
                        "exit | Recorded",
                    }));
    // Listing and closing must start no capture.
    EXPECT_TRUE(host.CallsOf(HostCall::Capture).empty());
}

TEST_F(RecordWordsTest, PlayPlaysTheWordAsTheTestDoes) {
    WriteFile(QStringLiteral("sounds/dog.wav"), MonoWaveFile(Sine(0.2, -1), kRecordRate));
    Open([](QDialog& d) {
        Select(d, QStringLiteral("dog"));
        ClickButton(d, "playButton");
        ClickButton(d, "closeButton");
    });
    ASSERT_EQ(host.CallsOf(HostCall::Sound).size(), 1u);
    EXPECT_EQ(host.CallsOf(HostCall::Sound)[0].text, "sounds/dog.wav");
    // Played asynchronously with no fallback sound, so a missing file stays silent rather than
    // playing a default.
    EXPECT_EQ(host.CallsOf(HostCall::Sound)[0].flags, unsigned(SND_ASYNC | SND_NODEFAULT));
}

TEST_F(RecordWordsTest, StopSavesTheTrimmedTakeToTheFileTheTestPlays) {
    struct Case {
        const char* name;
        const char* word;
        const char* existing; // a sound file there before, or null
        const char* saved;    // where the take must go
        const char* other;    // a word whose status changes with it, or null
    };
    const Case cases[] = {
        {"no recording yet", "dog", nullptr, "sounds/dog.wav", nullptr},
        {"a recording in another case", "cat", "sounds/CAT.WAV", "sounds/CAT.WAV", nullptr},
        {"a sound name shared by two words", "grandmothers", nullptr, "sounds/grandmot.wav",
         "grandmother"},
        {"no sound folder yet", "dog", nullptr, "sounds/dog.wav", nullptr},
    };
    // The cases share one fixture, so each clears the sounds folder and the recorded host calls
    // first.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(QStringLiteral("sounds")).removeRecursively();
        // Only the last case leaves the sounds folder missing, so Stop has to create it before
        // saving.
        if (std::string_view(c.name) != "no sound folder yet")
            QDir().mkpath(QStringLiteral("sounds"));
        host.calls.clear();
        if (c.existing != nullptr)
            WriteFile(QLatin1String(c.existing), "old");
        std::shared_ptr<CaptureFeed> feed = SayWord(host);
        QString during, after, otherAfter;
        Open([&](QDialog& d) {
            Select(d, QLatin1String(c.word));
            ClickButton(d, "recordButton");
            during = RecordText(d);
            // Stop only after every scripted chunk was taken; stopping earlier would save a
            // shorter take and miss the 0.6 s expected.
            if (!WaitFor([&] { return feed->chunks.empty(); }))
                ADD_FAILURE() << "no samples taken";
            ClickButton(d, "recordButton");
            after = StatusOf(d, QLatin1String(c.word));
            if (c.other != nullptr)
                otherAfter = StatusOf(d, QLatin1String(c.other));
            ClickButton(d, "closeButton");
        });
        EXPECT_EQ(during, "&Stop");
        // The capture must be closed once the take ends, and it must have been opened at 22050 Hz.
        EXPECT_TRUE(feed->dropped);
        EXPECT_EQ(feed->rate, 22050);
        EXPECT_TRUE(host.CallsOf(HostCall::MessageBox).empty());
        EXPECT_TRUE(after.startsWith("Recorded")) << after.toStdString();
        EXPECT_TRUE(c.other == nullptr || otherAfter.startsWith("Recorded"))
            << otherAfter.toStdString();
        // Exactly one file left: the take went to the expected name and nothing else, no second
        // case variant or leftover, stays behind.
        EXPECT_EQ(QDir(QStringLiteral("sounds")).entryList(QDir::Files),
                  QStringList{QFileInfo(QLatin1String(c.saved)).fileName()});
        const std::optional<Recording> saved = readWav(QLatin1String(c.saved));
        ASSERT_TRUE(saved.has_value());
        EXPECT_EQ(saved->rate, kRecordRate);
        // The word (0.5 s) and 50 ms of the silence on each side.
        EXPECT_NEAR(saved->seconds(), 0.6, 0.002);
        const QByteArray bytes = ReadFile(QLatin1String(c.saved));
        // In a canonical 44-byte header, bytes 20–23 are the little-endian format tag 1 (PCM) and
        // channel count 1, and bytes 34–35 the bits per sample, 16.
        EXPECT_EQ(bytes.mid(20, 4), QByteArray("\x01\x00\x01\x00", 4)); // PCM, mono
        EXPECT_EQ(bytes.mid(34, 2), QByteArray("\x10\x00", 2));         // 16 bits
    }
}

TEST_F(RecordWordsTest, EscWhileRecordingDiscardsTheTakeAndKeepsTheDialog) {
    WriteFile(QStringLiteral("sounds/cat.wav"), "old");
    std::shared_ptr<CaptureFeed> feed = SayWord(host);
    bool openAfterEsc = false;
    QString buttonAfterEsc;
    Open([&](QDialog& d) {
        ClickButton(d, "recordButton");
        if (!WaitFor([&] { return feed->chunks.empty(); }))
            ADD_FAILURE() << "no samples taken";
        // The first reject only stops the take and throws it away; the dialog must stay open and
        // the button go back to "&Record".
        d.reject(); // what Esc does; the key itself is pressed in the key tests
        openAfterEsc = d.isVisible() && !Record(d).IsRecording();
        buttonAfterEsc = RecordText(d);
        // The second reject, with nothing recording, closes the dialog so Open can return.
        d.reject();
    });
    EXPECT_TRUE(openAfterEsc);
    EXPECT_EQ(buttonAfterEsc, "&Record");
    EXPECT_TRUE(feed->dropped);
    // The discarded take must leave the old file untouched and ask nothing.
    EXPECT_EQ(ReadFile(QStringLiteral("sounds/cat.wav")), "old");
    EXPECT_TRUE(host.CallsOf(HostCall::MessageBox).empty());
}

TEST_F(RecordWordsTest, OwnSoundAsksFirstAndNoKeepsTheFile) {
    // Runs once per answer with the same fixture, so the exit sound is rewritten and the calls
    // cleared each time.
    for (const int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer == IDNO ? "No" : "Yes");
        WriteFile(QStringLiteral("sounds/exit.wav"), "the program's own exit sound");
        host.calls.clear();
        // Scripted only where a capture should start.
        std::shared_ptr<CaptureFeed> feed = answer == IDYES ? SayWord(host) : nullptr;
        host.AnswerMessageBox(answer);
        Open([&](QDialog& d) {
            Select(d, QStringLiteral("exit"));
            ClickButton(d, "recordButton");
            // Waits for samples only if the Yes answer really started a take, so a failure here
            // does not hang on a feed that is never read.
            if (feed && Record(d).IsRecording()) {
                if (!WaitFor([&] { return feed->chunks.empty(); }))
                    ADD_FAILURE() << "no samples taken";
                ClickButton(d, "recordButton");
            }
            ClickButton(d, "closeButton");
        });
        const std::vector<HostCall> asked = host.CallsOf(HostCall::MessageBox);
        ASSERT_EQ(asked.size(), 1u);
        // The question names the file it would replace, sounds/exit.wav.
        EXPECT_TRUE(asked[0].text.contains("sounds/exit.wav")) << asked[0].text.toStdString();
        // No is the default: Enter keeps the program's own sound.
        EXPECT_EQ(asked[0].flags, unsigned(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2));
        if (answer == IDNO) {
            EXPECT_TRUE(host.CallsOf(HostCall::Capture).empty());
            EXPECT_EQ(ReadFile(QStringLiteral("sounds/exit.wav")), "the program's own exit sound");
        } else {
            EXPECT_EQ(host.CallsOf(HostCall::Capture).size(), 1u);
            // After Yes the program's own file is replaced by a wave.
            EXPECT_TRUE(ReadFile(QStringLiteral("sounds/exit.wav")).startsWith("RIFF"));
        }
    }
}

TEST_F(RecordWordsTest, ACaptureThatFailsOrDeliversNothingSaysSoAndWritesNothing) {
    struct Case {
        const char* name;
        std::function<void(CaptureFeed&)> script; // null: no capture scripted, no device
        bool pressStop;
        const char* message;
    };
    // Each case names the text its single message box must contain; all but the silence case end
    // without Stop being pressed.
    const Case cases[] = {
        {"no input device", nullptr, false, "no input device"},
        {"the input device goes away",
         [](CaptureFeed& f) {
             // A capture that fails mid-way: its failure text has to reach the message, as the "No
             // such entity" check shows.
             f.state = Capture::State::Failed;
             f.failure =
                 QStringLiteral("There is no input device to record from (No such entity).");
         },
         false, "No such entity"},
        {"a server that never answers", [](CaptureFeed& f) { f.state = Capture::State::Opening; },
         false, "did not answer"},
        {"an input that delivers nothing", [](CaptureFeed&) {}, false, "No sound arrived"},
        {"only digital silence",
         [](CaptureFeed& f) {
             // Two chunks of pure silence: samples arrive, so the take runs until Stop, and only
             // then is it judged empty.
             f.chunks = {Silence(0.5), Silence(0.5)};
         },
         true, "only silence"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.calls.clear();
        std::shared_ptr<CaptureFeed> feed;
        if (c.script) {
            feed = host.ScriptCapture();
            c.script(*feed);
        }
        bool backToRecord = false;
        bool ended = false;
        Open([&](QDialog& d) {
            ClickButton(d, "recordButton");
            if (c.pressStop) {
                if (!WaitFor([&] { return feed->chunks.empty(); }))
                    ADD_FAILURE() << "no samples taken";
                ClickButton(d, "recordButton");
            }
            // Cases without Stop end only when the dialog gives up by itself, so the wait is the
            // no-data limit plus three seconds of slack.
            ended = WaitFor([&] { return !Record(d).IsRecording(); },
                            int(TRecordDlg::kNoDataLimit.count()) + 3000);
            backToRecord = RecordText(d) == "&Record" && d.isVisible();
            ClickButton(d, "closeButton");
        });
        EXPECT_TRUE(ended);
        EXPECT_TRUE(backToRecord);
        EXPECT_TRUE(!feed || feed->dropped);
        const std::vector<HostCall> boxes = host.CallsOf(HostCall::MessageBox);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(boxes[0].text.contains(QLatin1String(c.message), Qt::CaseInsensitive))
            << boxes[0].text.toStdString();
        EXPECT_TRUE(boxes[0].text.contains("Nothing was")) << boxes[0].text.toStdString();
        EXPECT_TRUE(QDir(QStringLiteral("sounds")).entryList(QDir::Files).isEmpty());
    }
}

TEST_F(RecordWordsTest, TakeStopsByItselfAfterTenSeconds) {
    std::shared_ptr<CaptureFeed> feed = host.ScriptCapture();
    // No chunks, only a repeat: the feed never runs dry, so only the dialog's own limit can end
    // the take.
    feed->afterwards = Sine(1.5, -6); // every poll brings another second and a half
    bool stoppedAlone = false;
    int meterWhileRecording = -1;
    Open([&](QDialog& d) {
        ClickButton(d, "recordButton");
        // Reads the meter only once samples exist, so it shows the tone's level and not its idle
        // value.
        WaitFor([&] { return Record(d).TakeSamples() > 0; });
        meterWhileRecording = Control<QProgressBar>(d, "levelMeter").value();
        stoppedAlone = WaitFor([&] { return !Record(d).IsRecording(); });
        ClickButton(d, "closeButton");
    });
    EXPECT_TRUE(stoppedAlone);
    // -6 dBFS on a meter from -60 to 0 dB.
    EXPECT_EQ(meterWhileRecording, 90);
    const std::optional<Recording> saved = readWav(QStringLiteral("sounds/cat.wav"));
    ASSERT_TRUE(saved.has_value());
    // Polls bring 1.5 s each, 9 s after six and 10.5 s after seven, yet exactly ten seconds are
    // saved, so the last chunk is cut at the limit.
    EXPECT_EQ(saved->samples.size(), std::size_t(10 * kRecordRate));
}

TEST_F(RecordWordsTest, AListWithNoWordsWarnsAndOpensNothing) {
    // Only single letters and a blank line, none of which the dialog lists, like x above.
    WriteFile(QStringLiteral("lists/week1.lst"), "a\r\n\r\nb\r\n");
    host.OnDialog([](QDialog& d) { PressOk(d); });
    run.window->CmRecordWords();
    EXPECT_TRUE(host.ScriptDone());
    // Only the setup dialog opened; the warning box came instead of Record Words.
    EXPECT_EQ(host.CallsOf(HostCall::Dialog).size(), 1u);
    const std::vector<HostCall> boxes = host.CallsOf(HostCall::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains("no words to record")) << boxes[0].text.toStdString();
}

TEST_F(RecordWordsTest, AWordThatCanHaveNoSoundFileIsNotRecorded) {
    struct Case {
        const char* name;
        QByteArray line;
        QString word;
    };
    const Case cases[] = {
        {"a '/', naming a file in another folder", "and/or", QStringLiteral("and/or")},
        {"a NUL, which would cut the file name short", QByteArray("te\0st", 5),
         QStringLiteral("te") + QChar(0) + QStringLiteral("st")},
        {"a tab", "tab\tbed", QStringLiteral("tab\tbed")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case's list holds just the one word.
        WriteFile(QStringLiteral("lists/week1.lst"), c.line + "\r\n");
        host.calls.clear();
        host.ScriptCapture(); // there to be refused
        QString status;
        QStringList warnings;
        const QtMessageHandler old = qInstallMessageHandler(nullptr);
        static QStringList* seen = nullptr;
        seen = &warnings;
        qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& text) { seen->append(text); });
        Open([&](QDialog& d) {
            status = StatusOf(d, c.word);
            ClickButton(d, "recordButton");
            ClickButton(d, "closeButton");
        });
        qInstallMessageHandler(old);
        EXPECT_EQ(status, "Voice (cannot be recorded)");
        EXPECT_TRUE(host.CallsOf(HostCall::Capture).empty());
        const std::vector<HostCall> boxes = host.CallsOf(HostCall::MessageBox);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, QStringLiteral("'%1' cannot be recorded: its sound file name "
                                                "would hold a '/' or a control character.\n"
                                                "The test says it with the voice.")
                                     .arg(c.word));
        // Not even a folder or a leftover temp file may appear under sounds, and no Qt warning
        // collected above may contain "Broken filename".
        EXPECT_TRUE(QDir(QStringLiteral("sounds"))
                        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot)
                        .isEmpty());
        // Nothing tried a file name with a NUL in it.
        EXPECT_FALSE(warnings.join(u'\n').contains(QStringLiteral("Broken filename")))
            << warnings.join(u'\n').toStdString();
    }
}

TEST_F(RecordWordsTest, WordsSharingASoundFileNameEachOther) {
    // Going by the rows below, derived names drop spaces and keep eight characters: "ice cream",
    // "icecream" and "icecream cone" all come to icecream.wav.
    WriteFile(QStringLiteral("lists/week1.lst"),
              "ice cream\r\nice cream\r\nicecream\r\nCat\r\ncat\r\nicecream cone\r\n");
    // The existing CAT.wav is found for both "Cat" and "cat", so both rows read Recorded.
    WriteFile(QStringLiteral("sounds/CAT.wav"), MonoWaveFile(Sine(0.2, -1), kRecordRate));
    QStringList rows;
    Open([&](QDialog& d) {
        QTreeWidget& words = Words(d);
        for (int i = 0; i < words.topLevelItemCount(); ++i)
            rows.append(words.topLevelItem(i)->text(1));
        ClickButton(d, "closeButton");
    });
    // Each row names the first other spelling in list order with the same file; the two "ice
    // cream" rows skip each other and name "icecream".
    EXPECT_EQ(rows, QStringList({
                        "Voice (no recording), shares icecream.wav with \"icecream\"",
                        "Voice (no recording), shares icecream.wav with \"icecream\"",
                        "Voice (no recording), shares icecream.wav with \"ice cream\"",
                        "Recorded, shares CAT.wav with \"cat\"",
                        "Recorded, shares CAT.wav with \"Cat\"",
                        "Voice (no recording), shares icecream.wav with \"ice cream\"",
                    }));
}

TEST_F(RecordWordsTest, StatusComesFromTheHeadersWhateverStandsAtTheSoundsName) {
    const QByteArray wave = MonoWaveFile(Sine(0.2, -1), kRecordRate);
    // A wave of `seconds` whose samples are a hole in the file: nothing is written.
    const auto sparse = [](double seconds) {
        // Builds a header for n = seconds × kRecordRate 16-bit samples without writing them.
        return [seconds](const QString& path) {
            const auto samples = std::size_t(std::lround(seconds * kRecordRate));
            QByteArray header = MonoWaveFile({}, kRecordRate);
            // Offset 4 holds the RIFF size, the 36 remaining header bytes plus the data; offset 40
            // holds the data size, 2n.
            qToLittleEndian(std::uint32_t(36 + samples * 2), header.data() + 4);
            qToLittleEndian(std::uint32_t(samples * 2), header.data() + 40);
            WriteFile(path, header);
            // Growing the file leaves a hole where the samples would be, so minutes of sound take
            // almost no disk.
            QFile(path).resize(44 + qint64(samples) * 2);
        };
    };
    struct Case {
        const char* name;
        std::function<void(const QString& path)> make;
        const char* status;
    };
    const Case cases[] = {
        {"a recording", [&](const QString& p) { WriteFile(p, wave); }, "Recorded"},
        {"a long chunk before the samples",
         [&](const QString& p) {
             // The first 36 bytes end the fmt chunk, so the 10000-byte LIST chunk goes between it
             // and the data chunk.
             QByteArray file = wave.left(36);
             file += "LIST";
             file += QByteArray("\x10\x27\x00\x00", 4) + QByteArray(10000, 'x'); // 10000 bytes
             file += wave.mid(36);
             // The RIFF size is refreshed to cover the inserted chunk.
             qToLittleEndian(std::uint32_t(file.size() - 8), file.data() + 4);
             WriteFile(p, file);
         },
         "Recorded"},
        {"samples cut short", [&](const QString& p) { WriteFile(p, wave.left(1000)); }, "Recorded"},
        {"nine minutes", sparse(9 * 60), "Recorded"},
        {"eleven minutes, longer than any sound is played", sparse(11 * 60),
         "Voice (recording cannot be played)"},
        {"no samples", [&](const QString& p) { WriteFile(p, wave.left(44)); },
         "Voice (recording cannot be played)"},
        {"no wave file", [](const QString& p) { WriteFile(p, "RIFF, but no more"); },
         "Voice (recording cannot be played)"},
        {"a folder", [](const QString& p) { QDir().mkpath(p); },
         "Voice (recording cannot be played)"},
        {"a FIFO", [](const QString& p) { ::mkfifo(QFile::encodeName(p).constData(), 0600); },
         "Voice (recording cannot be played)"},
        {"a link to nothing",
         [](const QString& p) { QFile::link(QStringLiteral("nowhere.wav"), p); },
         "Voice (no recording)"},
    };
    WriteFile(QStringLiteral("lists/week1.lst"), "cat\r\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder, FIFO or link left at cat.wav by an earlier case would spoil the next, so each
        // starts from an empty folder.
        QDir(QStringLiteral("sounds")).removeRecursively();
        QDir().mkpath(QStringLiteral("sounds"));
        c.make(QStringLiteral("sounds/cat.wav"));
        QString status;
        Open([&](QDialog& d) {
            status = StatusOf(d, QStringLiteral("cat"));
            ClickButton(d, "closeButton");
        });
        // Nine minutes is Recorded while eleven is not, so the playable limit lies between; a
        // dangling link counts as no recording at all.
        EXPECT_EQ(status, c.status);
    }
}

TEST_F(RecordWordsTest, OpeningRemovesLeftoversOfTakesWhoseSaveWasCutOff) {
    const QByteArray take = MonoWaveFile(Sine(0.2, -1), kRecordRate);
    WriteFile(QStringLiteral("sounds/cat.wav"), take);
    // Temp names are the sound name plus ".wordlark-" and a suffix; one is aged below, the other
    // is fresh.
    WriteFile(QStringLiteral("sounds/cat.wav.wordlark-Qx81pZ"), take); // long gone
    WriteFile(QStringLiteral("sounds/dog.wav.wordlark-b7YtQ2"), take); // maybe still being saved
    QFile old(QStringLiteral("sounds/cat.wav.wordlark-Qx81pZ"));
    ASSERT_TRUE(old.open(QIODevice::ReadWrite));
    // Dated one second past kStaleTakeTime; the file is opened first because setFileTime needs an
    // open file.
    ASSERT_TRUE(old.setFileTime(QDateTime::currentDateTime().addSecs(-kStaleTakeTime.count() - 1),
                                QFileDevice::FileModificationTime));
    old.close();
    Open([](QDialog& d) { ClickButton(d, "closeButton"); });
    // Only the stale leftover goes: cat.wav stays, and so does the fresh one, whose save may still
    // be running.
    EXPECT_EQ(QDir(QStringLiteral("sounds")).entryList(QDir::Files, QDir::Name),
              QStringList({"cat.wav", "dog.wav.wordlark-b7YtQ2"}));
}
