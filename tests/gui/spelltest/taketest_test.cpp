/*
 * Tests of taking a spelling test and of the setup dialog, run through the window without real
 * sound or real modal loops. Each test builds a working directory with a word list and a log
 * through TestRun, then queues on the scripted host, in order, what is done at each dialog or
 * message box that opens. After CmTakeTest or RunSetupDialog returns, it checks what the host
 * recorded (sounds, speech, repaints, dialogs, boxes and their flags), the state read through
 * Probe, and the log file. ScriptDone confirms that every queued action was used.
 */
#include "gui/spelltest/tsetupdlg.h"
#include "gui/spelltest/tspelldlg.h"
#include "support/spellwindowprobe.h"
#include "support/wavefixture.h"
#include "support/windowrun.h"

#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace wl;
using namespace wl::test;

namespace {

// The list week1 with one word a line.
Files WordList(const QStringList& words) {
    // Each word ends in CRLF, as list files on disk do; an empty QString gives a blank line.
    QByteArray list;
    for (const QString& word : words)
        list += word.toUtf8() + "\r\n";
    // The list is always written as lists/week1.lst, the list that QuietSettings names for every
    // TestRun.
    return {{QStringLiteral("lists/week1.lst"), list}};
}

// A working directory with a list of the given words, the user's empty log, and a
// window over it.
struct TestRun : WindowRun {
    // The default user has an empty log written beside the list, so a test starts with a known
    // empty log and can compare whole log lines afterwards.
    explicit TestRun(const QStringList& words, const QString& user = QStringLiteral("Sarah"))
        : WindowRun(QuietSettings(user, QStringLiteral("week1")), WithLogOf(user, WordList(words)),
                    {QStringLiteral("logs")}) {}

    // An empty user name adds no log file, so a test can start with no user log at all; the later
    // setup dialog test uses this.
    static Files WithLogOf(const QString& user, Files files) {
        if (!user.isEmpty())
            files.emplace_back(QStringLiteral("logs/") + user + QStringLiteral(".log"), "");
        return files;
    }

    // Paths are relative, so this reads from the working directory that WindowRun set up.
    QByteArray Log(const char* name = "Sarah.log") const {
        return ReadFile(QStringLiteral("logs/") + QLatin1String(name));
    }
};

// Unlike the sound test's version, this one types with no pause, because no real sound has to
// finish.
ScriptedHost::DialogAction Answer(const QString& text) {
    return [text](QDialog& dialog) {
        Control<QLineEdit>(dialog, "answerEdit").setText(text);
        PressOk(dialog);
    };
}

// Presses OK on the setup dialog that opens first at every CmTakeTest, keeping the user and list
// the settings already hold.
void AcceptSetup(ScriptedHost& host) {
    host.OnDialog([](QDialog& d) { PressOk(d); });
}

// This is a substring match, so "/right" counts every praise sound from right0 to right9, and
// "tada" matches any path containing it.
int Count(const QStringList& sounds, const QString& fragment) {
    return static_cast<int>(std::count_if(sounds.begin(), sounds.end(),
                                          [&](const QString& s) { return s.contains(fragment); }));
}

} // namespace

// Only first-try answers count toward the score, and the percent is cut to a whole number: two
// right of three gives 200 / 3 = 66.67, shown as 66%.
TEST(TakeTest, ScoresAreTheIntegerPercentOfWordsRightAtTheFirstTry) {
    struct Case {
        const char* name;
        int words;
        // Each of these words is answered wrong once and then right, so it scores nothing but
        // still earns a praise sound.
        int wrongFirst;  // words answered wrong once, then right
        int wrongThrice; // words answered wrong three times
        const char* score;
        // Praise sounds expected, one for each word answered right at any try: with ten words and
        // three wrong only at first, 7 + 3 = 10.
        int praises;
    };
    const Case cases[] = {
        {"seven of ten", 10, 3, 0, "70%", 10},
        {"two of three", 3, 0, 1, "66%", 2},
        {"all right", 4, 0, 0, "100%", 4},
        {"none right", 2, 0, 2, "0%", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList words;
        for (int i = 0; i < c.words; ++i)
            words << QStringLiteral("word%1").arg(i);
        TestRun run(words);
        AcceptSetup(run.host);
        for (int i = 0; i < c.words; ++i) {
            const QString word = words[i];
            // The first wrongFirst words are missed once, the next wrongThrice are missed three
            // times, and the rest are right at once.
            if (i < c.wrongFirst) {
                run.host.OnDialog(Answer(QStringLiteral("wrong")));
                run.host.OnDialog(Answer(word));
            } else if (i < c.wrongFirst + c.wrongThrice) {
                // Three wrong answers use up a word's tries, so no right answer is queued for it.
                for (int t = 0; t < 3; ++t)
                    run.host.OnDialog(Answer(QStringLiteral("wrong")));
            } else {
                run.host.OnDialog(Answer(word));
            }
        }
        QString shown;
        // The score dialog is the last dialog; its label is read before it is closed.
        run.host.OnDialog([&shown](QDialog& dialog) {
            shown = Control<QLabel>(dialog, "scoreLabel").text();
            PressOk(dialog);
        });
        run.window->CmTakeTest();
        EXPECT_TRUE(run.host.ScriptDone());
        EXPECT_EQ(shown, c.score);
        EXPECT_EQ(Probe(*run.window).TestXfer().Answer, c.score);
        // The right count held by the session is already back to zero once the line is in the log.
        EXPECT_EQ(Probe(*run.window).Session().RightCount(), 0); // the log entry resets it
        const QStringList sounds = run.host.SoundsPlayed();
        EXPECT_EQ(Count(sounds, QStringLiteral("/right")), c.praises);
        QString percent = QString::fromLatin1(c.score);
        // Drops the trailing percent sign, since the log stores the bare number (for example "66%"
        // becomes "66").
        percent.chop(1);
        EXPECT_EQ(run.Log(), "Sarah week1 " + percent.toUtf8() + " 3/7/1995  9:05a.m.\r\n");
    }
}

TEST(TakeTest, ThreeWrongAnswersShowTheCorrectSpelling) {
    TestRun run({QStringLiteral("cat")});
    // A recording of the word, so each prompt is followed by that file and not by speech.
    WriteFile(QStringLiteral("sounds/cat.wav"), ToneWave(100));
    // The two queued random values pick which wrong sound plays at the first and second misses, as
    // the comments name.
    run.host.QueueRandom(0);     // wrong0
    run.host.QueueRandom(32767); // wrong4
    AcceptSetup(run.host);
    QStringList boxesSeen;
    // The first try starts empty; this wrong answer leads to the second try below.
    run.host.OnDialog(Answer(QStringLiteral("kat")));
    run.host.OnDialog([](QDialog& dialog) {
        // The second try opens with the previous answer, selected as a whole.
        EXPECT_EQ(Control<QLineEdit>(dialog, "answerEdit").text(), "kat");
        EXPECT_EQ(Control<QLineEdit>(dialog, "answerEdit").selectedText(), "kat");
        Control<QLineEdit>(dialog, "answerEdit").setText(QStringLiteral("catt"));
        PressOk(dialog);
    });
    run.host.OnDialog(Answer(QStringLiteral("ca")));
    run.host.OnDialog([](QDialog& d) { PressOk(d); }); // score
    run.window->CmTakeTest();

    // Each try plays the prompt and then the word. Only the first two misses play a wrong sound;
    // the third ends in the correct-spelling box and a beep, and the test still ends with the
    // fanfare.
    EXPECT_EQ(run.host.SoundsPlayed(),
              QStringList({"sounds/wordis.wav", "sounds/cat.wav", "sounds/wrong0.wav",
                           "sounds/wordis.wav", "sounds/cat.wav", "sounds/wrong4.wav",
                           "sounds/wordis.wav", "sounds/cat.wav", "sounds/tada.wav"}));
    const auto boxes = run.host.CallsOf(HostCall::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    // The box text opens with a newline and puts the word alone on the last line.
    EXPECT_EQ(boxes[0].text, "\nThe Correct Spelling Is:\n\ncat");
    EXPECT_EQ(boxes[0].caption, "Correct Spelling");
    EXPECT_EQ(boxes[0].flags, MB_OK | MB_ICONEXCLAMATION);
    // The beep comes with the correct-spelling box; nothing else in this test beeps.
    EXPECT_EQ(run.host.CallsOf(HostCall::Beep).size(), 1u);
    // Missing the only word gives 0%.
    EXPECT_EQ(Probe(*run.window).TestXfer().Answer, "0%");
}

TEST(TakeTest, SoundsRepaintsAndDialogsComeInOrderWithTheirFlags) {
    TestRun run({QStringLiteral("ice cream")});
    // The random values again only choose which wrong and praise sounds play.
    run.host.QueueRandom(16384); // wrong2
    run.host.QueueRandom(3277);  // right1
    AcceptSetup(run.host);
    // Dropping the space makes the answer wrong, so the word gets a second try.
    run.host.OnDialog(Answer(QStringLiteral("icecream")));
    run.host.OnDialog(Answer(QStringLiteral("ice cream")));
    run.host.OnDialog([](QDialog& d) { PressOk(d); });
    run.window->CmTakeTest();

    // The calls are flattened into one ordered list of names and flags, so a single comparison
    // checks both order and flags.
    std::vector<std::pair<QString, unsigned>> trace;
    for (const HostCall& call : run.host.calls) {
        if (call.kind == HostCall::Sound)
            trace.emplace_back(call.text, call.flags);
        else if (call.kind == HostCall::Repaint)
            trace.emplace_back(QStringLiteral("repaint"), 0);
        else if (call.kind == HostCall::Dialog)
            trace.emplace_back(call.text, 99);
        else if (call.kind == HostCall::PrepareSpeech)
            trace.emplace_back("prepare " + call.text, 0);
        else if (call.kind == HostCall::Speech)
            trace.emplace_back("say " + call.text, call.flags);
    }
    // The word has no recording: the voice makes it while the prompt plays, then says it.
    const std::vector<std::pair<QString, unsigned>> expected{
        {"Wordlark Setup", 99},
        {"repaint", 0},
        {"prepare ice cream", 0},
        {"sounds/wordis.wav", SND_SYNC},
        {"say ice cream", SND_ASYNC},
        {"Wordlark - Taking Test", 99},
        {"repaint", 0},
        {"sounds/wrong2.wav", SND_SYNC | SND_NODEFAULT},
        {"repaint", 0},
        {"prepare ice cream", 0},
        {"sounds/wordis.wav", SND_SYNC},
        {"say ice cream", SND_ASYNC},
        {"Wordlark - Taking Test", 99},
        {"sounds/right1.wav", SND_SYNC | SND_NODEFAULT},
        {"sounds/tada.wav", SND_ASYNC | SND_NODEFAULT},
        {"Your Score", 99},
    };
    // The prompt plays synchronously and the spoken word asynchronously, so the answer dialog
    // opens while the word is still being said. Wrong and praise sounds are synchronous with
    // SND_NODEFAULT, and the fanfare is asynchronous so it plays under the score dialog.
    EXPECT_EQ(trace, expected);
}

// Case, leading or trailing blanks, an empty box and a blank inside the word each make an answer
// wrong.
TEST(TakeTest, AnswersMustMatchExactly) {
    const char* wrongAnswers[] = {"Cat", " cat", "cat ", "", "ca t"};
    // Each answer misses the first word once before it is answered right, and the second word is
    // right at once, so every run scores 1 of 2 = 50%.
    for (const char* answer : wrongAnswers) {
        SCOPED_TRACE(answer);
        TestRun run({QStringLiteral("cat"), QStringLiteral("dog")});
        AcceptSetup(run.host);
        run.host.OnDialog(Answer(QString::fromLatin1(answer)));
        run.host.OnDialog(Answer(QStringLiteral("cat")));
        run.host.OnDialog(Answer(QStringLiteral("dog")));
        run.host.OnDialog([](QDialog& d) { PressOk(d); });
        run.window->CmTakeTest();
        EXPECT_EQ(Probe(*run.window).TestXfer().Answer, "50%");
    }
}

// Cancel at the fifth word's first try, with Yes to the question, stops the whole test.
TEST(TakeTest, CancelAtAFirstTryEndsTheTestWithNothingRecorded) {
    TestRun run({"one", "two", "three", "four", "five", "six"});
    AcceptSetup(run.host);
    for (const char* word : {"one", "two", "three", "four"})
        run.host.OnDialog(Answer(QString::fromLatin1(word)));
    run.host.OnDialog([](QDialog& d) { PressCancel(d); });
    // This answer is taken by the stop question that the Cancel raises.
    run.host.AnswerMessageBox(IDYES); // stop the test
    run.window->CmTakeTest();
    EXPECT_TRUE(run.host.ScriptDone());
    const auto dialogs = run.host.CallsOf(HostCall::Dialog);
    // The last dialog opened is a try; no score dialog follows a stopped test.
    EXPECT_EQ(dialogs.back().text, "Wordlark - Taking Test");
    const auto boxes = run.host.CallsOf(HostCall::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Stop the test? Your answers so far will not be kept.");
    EXPECT_EQ(boxes[0].caption, "Stop the Test");
    // MB_DEFBUTTON2 makes No the default, so pressing Enter at the question does not end the test.
    EXPECT_EQ(boxes[0].flags, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
    EXPECT_EQ(Count(run.host.SoundsPlayed(), QStringLiteral("tada")), 0);
    // Nothing is written for the four words already right: the log stays empty and no word record
    // file is made.
    EXPECT_EQ(run.Log(), "");
    EXPECT_FALSE(QFile::exists(QStringLiteral("logs/Sarah.words")));
}

// One stray key must not throw a test away: No goes back to the same try, as it was.
TEST(TakeTest, NoToStoppingGoesBackToTheSameTryWithTheAnswerAsTyped) {
    TestRun run({QStringLiteral("cat"), QStringLiteral("dog")});
    AcceptSetup(run.host);
    run.host.OnDialog([](QDialog& dialog) {
        Control<QLineEdit>(dialog, "answerEdit").setText(QStringLiteral("ca"));
        PressCancel(dialog);
    });
    // No keeps the test going; the same dialog comes back, as the next queued action checks.
    run.host.AnswerMessageBox(IDNO);
    QString boxText, caption;
    run.host.OnDialog([&](QDialog& dialog) {
        auto& edit = Control<QLineEdit>(dialog, "answerEdit");
        // The reopened try still holds the half-typed answer and the same word number.
        boxText = edit.text();
        caption = Control<QLabel>(dialog, "wordCaptionLabel").text();
        edit.setText(QStringLiteral("cat"));
        PressOk(dialog);
    });
    run.host.OnDialog(Answer(QStringLiteral("dog")));
    run.host.OnDialog([](QDialog& d) { PressOk(d); });
    run.window->CmTakeTest();
    EXPECT_TRUE(run.host.ScriptDone());
    EXPECT_EQ(boxText, "ca");
    // Where the caret is, typing after the text, takes real keys: see the keyboard tests.
    EXPECT_EQ(caption, "Word #1 of 2");
    EXPECT_EQ(run.host.CallsOf(HostCall::MessageBox).size(), 1u);
    // The word was not asked again: no second prompt, and the score is whole.
    EXPECT_EQ(Count(run.host.SoundsPlayed(), QStringLiteral("wordis")), 2);
    // The first word answered right after the No still counts as a first try, so the score is 100.
    EXPECT_EQ(run.Log(), "Sarah week1 100 3/7/1995  9:05a.m.\r\n");
}

// Escape at a second try gives up only that word: no stop question, the test goes on to the next
// word.
TEST(TakeTest, CancelAtASecondTryGivesUpTheWordOnlyAndCountsItMissed) {
    TestRun run({QStringLiteral("cat"), QStringLiteral("dog")});
    AcceptSetup(run.host);
    run.host.OnDialog(Answer(QStringLiteral("kat")));
    run.host.OnDialog([](QDialog& dialog) {
        // Esc at the second try leaves the record as it was.
        Control<QLineEdit>(dialog, "answerEdit").setText(QStringLiteral("typed"));
        PressKey(dialog, Qt::Key_Escape);
    });
    run.host.OnDialog(Answer(QStringLiteral("dog")));
    run.host.OnDialog([](QDialog& d) { PressOk(d); });
    run.window->CmTakeTest();
    EXPECT_TRUE(run.host.ScriptDone());
    EXPECT_TRUE(run.host.CallsOf(HostCall::MessageBox).empty());
    // The given-up word counts as missed, so one right of two gives 50% and a single praise sound.
    EXPECT_EQ(Probe(*run.window).TestXfer().Answer, "50%");
    EXPECT_EQ(Count(run.host.SoundsPlayed(), QStringLiteral("/right")), 1);
}

// Return in the answer box submits the answer just as the OK button does.
TEST(TakeTest, EnterInTheAnswerBoxIsOk) {
    TestRun run({QStringLiteral("cat")});
    AcceptSetup(run.host);
    run.host.OnDialog([](QDialog& dialog) {
        EXPECT_EQ(Control<QLabel>(dialog, "wordCaptionLabel").text(), "Word #1 of 1");
        EXPECT_EQ(Control<QLineEdit>(dialog, "answerEdit").text(), "");
        // The answer box takes at most 19 characters.
        EXPECT_EQ(Control<QLineEdit>(dialog, "answerEdit").maxLength(), 19);
        Control<QLineEdit>(dialog, "answerEdit").setText(QStringLiteral("cat"));
        PressKey(dialog, Qt::Key_Return);
    });
    run.host.OnDialog([](QDialog& d) { PressOk(d); });
    run.window->CmTakeTest();
    EXPECT_TRUE(run.host.ScriptDone());
    EXPECT_EQ(Probe(*run.window).TestXfer().Answer, "100%");
}

TEST(TakeTest, RepeatReplaysTheWordAndPutsTheCaretAfterTheText) {
    TestRun run({QStringLiteral("cats")});
    // A recording exists so the repeat plays a file that the test can name.
    WriteFile(QStringLiteral("sounds/cats.wav"), ToneWave(100));
    AcceptSetup(run.host);
    run.host.OnDialog([&run](QDialog& dialog) {
        auto& answer = Control<QLineEdit>(dialog, "answerEdit");
        answer.setText(QStringLiteral("kat"));
        answer.selectAll();
        // Clearing the recorded calls here means the checks below see only what the repeat button
        // did.
        run.host.calls.clear();
        ClickButton(dialog, "repeatButton");
        EXPECT_EQ(run.host.SoundsPlayed(), QStringList({"sounds/cats.wav"}));
        // The repeat plays asynchronously and without the default sound, so the dialog stays
        // usable while the word plays.
        EXPECT_EQ(run.host.calls.front().flags, SND_ASYNC | SND_NODEFAULT);
        EXPECT_FALSE(answer.hasSelectedText());
        // The selection is dropped and the caret goes after the three letters of "kat", so typed
        // letters are added at the end and do not replace the answer.
        EXPECT_EQ(answer.cursorPosition(), 3);
        answer.insert(QStringLiteral("s"));
        EXPECT_EQ(answer.text(), "kats");
        PressOk(dialog);
    });
    run.host.OnDialog(Answer(QStringLiteral("cats")));
    run.host.OnDialog([](QDialog& d) { PressOk(d); });
    run.window->CmTakeTest();
    EXPECT_TRUE(run.host.ScriptDone());
}

TEST(TakeTest, ListWithNoWordsWarnsAndEndsWithoutAScore) {
    // The list holds a one-letter line and a blank line; the test expects it to be warned about as
    // a list with no words, before any try opens.
    TestRun run({QStringLiteral("a"), QString()});
    AcceptSetup(run.host);
    run.window->CmTakeTest();
    EXPECT_TRUE(run.host.ScriptDone());
    const auto boxes = run.host.CallsOf(HostCall::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("no words")));
    // Only the setup dialog opened: no try and no score dialog.
    EXPECT_EQ(run.host.CallsOf(HostCall::Dialog).size(), 1u); // the setup dialog only
    EXPECT_EQ(run.Log(), "");
}

TEST(TakeTest, MissingListFileWarnsWithItsPath) {
    TestRun run({QStringLiteral("cat")});
    // Removing the list after the window is built makes opening it fail when the test starts.
    QFile::remove(QStringLiteral("lists/week1.lst"));
    AcceptSetup(run.host);
    run.window->CmTakeTest();
    const auto boxes = run.host.CallsOf(HostCall::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "File Error");
    EXPECT_EQ(boxes[0].text, "Error in Opening File: lists/week1.lst");
}

// The log folder is deleted during the only try, so writing the score fails after the score dialog
// closes.
TEST(TakeTest, LogThatCannotBeOpenedWarnsAfterTheScoreWithItsPath) {
    TestRun run({QStringLiteral("cat")});
    AcceptSetup(run.host);
    run.host.OnDialog([](QDialog& d) {
        // The log goes while the child answers.
        QDir(QStringLiteral("logs")).removeRecursively();
        Answer(QStringLiteral("cat"))(d);
    });
    run.host.OnDialog([](QDialog& d) { PressOk(d); });
    run.window->CmTakeTest();
    const auto boxes = run.host.CallsOf(HostCall::MessageBox);
    // Two warnings appear in order: first for the log, then for the word record kept in the same
    // folder.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Error in opening log file: logs/Sarah.log\nThis score was not kept.");
    EXPECT_EQ(boxes[0].caption, "File Error");
    // The word record beside it is lost too, and said after the score.
    EXPECT_EQ(boxes[1].text, "Error in opening the word record: logs/Sarah.words\n"
                             "The words of this round were not kept.");
    // The right count is reset even though the log line could not be written.
    EXPECT_EQ(Probe(*run.window).Session().RightCount(), 0);
    // The folder is not created again to save the score.
    EXPECT_FALSE(QFile::exists(QStringLiteral("logs")));
}

namespace {

// Five words, the second and fourth missed at their first try and right at the second.
const QStringList kFive{"cat", "dog", "sun", "pie", "egg"};
// Dog and pie are first answered in capitals, which is wrong since answers must match exactly, and
// then right; three of five right at first gives 60%.
void AnswerFiveMissingTwo(ScriptedHost& host) {
    for (const QString& word : kFive) {
        if (word == QLatin1String("dog") || word == QLatin1String("pie"))
            host.OnDialog(Answer(word.toUpper()));
        host.OnDialog(Answer(word));
    }
}

} // namespace

// After a test with two missed words, the score dialog offers practice of those two. The log line
// for the test is written only once, and practice scores are not logged.
TEST(TakeTest, PracticeAsksTheMissedWordsAndLogsOnlyTheTest) {
    TestRun run(kFive);
    AcceptSetup(run.host);
    AnswerFiveMissingTwo(run.host);
    QByteArray logAtScore = "(not seen)";
    run.host.OnDialog([&](QDialog& dialog) {
        EXPECT_EQ(Control<QLabel>(dialog, "scoreLabel").text(), "60%");
        EXPECT_TRUE(Control<QPushButton>(dialog, "practiceButton").isVisible());
        EXPECT_EQ(Control<QPushButton>(dialog, "practiceButton").text(), "&Practise missed words");
        // OK stays the default button even when practice is offered, which the Return test below
        // relies on.
        EXPECT_TRUE(Control<QPushButton>(dialog, "okButton").isDefault());
        logAtScore = run.Log();
        ClickButton(dialog, "practiceButton");
    });
    QStringList practised;
    // The first practice word is answered right at once; the second is answered wrong three times,
    // using up its tries.
    for (int i = 0; i < 2; ++i) {
        run.host.OnDialog([&practised, i](QDialog& dialog) {
            // The try dialog is cast to TSpellDlg to read which word it asks.
            auto& ask = static_cast<TSpellDlg&>(dialog);
            practised.append(ask.Word + QStringLiteral(" / ") +
                             Control<QLabel>(dialog, "wordCaptionLabel").text());
            Answer(i == 0 ? ask.Word : QStringLiteral("wrong"))(dialog);
        });
        if (i == 1) {
            run.host.OnDialog(Answer(QStringLiteral("wrong")));
            run.host.OnDialog(Answer(QStringLiteral("wrong")));
        }
    }
    bool practiceOffered = true;
    QString practiceScore;
    run.host.OnDialog([&](QDialog& dialog) {
        practiceOffered = Control<QPushButton>(dialog, "practiceButton").isVisible();
        practiceScore = Control<QLabel>(dialog, "scoreLabel").text();
        PressOk(dialog);
    });
    run.window->CmTakeTest();

    EXPECT_TRUE(run.host.ScriptDone());
    EXPECT_EQ(logAtScore, ""); // the line is written once the score dialog closes
    // Practice asks only the missed words, in list order, numbered within the practice round.
    EXPECT_EQ(practised, QStringList({"dog / Word #1 of 2", "pie / Word #2 of 2"}));
    EXPECT_FALSE(practiceOffered);
    // One of the two practice words right gives 50%, and a practice score with a miss offers no
    // further practice.
    EXPECT_EQ(practiceScore, "50%");
    // The log holds only the test's 60; the practice round adds no line.
    EXPECT_EQ(run.Log(), "Sarah week1 60 3/7/1995  9:05a.m.\r\n");
    // The practice sounds as a test does: prompt and word (said, as it has no recording), and
    // the fanfare at its end.
    const QStringList sounds = run.host.SoundsPlayed();
    // Dog has no recording, so it is spoken at each of its two test tries and once in practice,
    // where it was right at once.
    EXPECT_EQ(run.host.TextsSpoken().count(QStringLiteral("dog")), 2 + 1); // two tries, then one
    // One fanfare ends the test and one ends the practice round.
    EXPECT_EQ(Count(sounds, QStringLiteral("/tada.wav")), 2);
}

TEST(TakeTest, EnterOnAScoreOfferingPracticeJustCloses) {
    TestRun run(kFive);
    AcceptSetup(run.host);
    AnswerFiveMissingTwo(run.host);
    run.host.OnDialog([](QDialog& dialog) {
        ASSERT_TRUE(Control<QPushButton>(dialog, "practiceButton").isVisible());
        PressKey(dialog, Qt::Key_Return);
    });
    run.window->CmTakeTest();

    EXPECT_TRUE(run.host.ScriptDone());
    // 1 setup dialog, 7 tries (five words plus one extra try for each of the two missed) and 1
    // score dialog: Return closes the score without starting practice.
    EXPECT_EQ(run.host.CallsOf(HostCall::Dialog).size(), 1u + 7u + 1u); // setup, tries, score
    EXPECT_EQ(run.Log(), "Sarah week1 60 3/7/1995  9:05a.m.\r\n");
}

TEST(TakeTest, AScoreWithNothingMissedOffersNoPractice) {
    TestRun run({QStringLiteral("cat")});
    AcceptSetup(run.host);
    run.host.OnDialog(Answer(QStringLiteral("cat")));
    bool offered = true;
    run.host.OnDialog([&offered](QDialog& dialog) {
        offered = Control<QPushButton>(dialog, "practiceButton").isVisible();
        PressOk(dialog);
    });
    run.window->CmTakeTest();
    // A perfect score shows no practice button.
    EXPECT_FALSE(offered);
    EXPECT_EQ(run.Log(), "Sarah week1 100 3/7/1995  9:05a.m.\r\n");
}

// In user-and-list mode the user box is visible and preselects the current user and list. A name
// with a blank is refused and keeps the dialog open.
TEST(SetupDialog, TestModeShowsTheUsersAndRefusesANameWithABlank) {
    TestRun run({QStringLiteral("cat")});
    // A log with an upper-case name, and a second list, give the dialog more than one entry to
    // show.
    WriteFile(QStringLiteral("logs/TOM.LOG"), "");
    WriteFile(QStringLiteral("lists/animals.lst"), "dog\r\n");
    run.window->RefreshCatalogue();
    run.host.OnDialog([&run](QDialog& dialog) {
        auto& users = Control<QComboBox>(dialog, "userCombo");
        EXPECT_TRUE(users.isVisible());
        EXPECT_FALSE(Control<QLabel>(dialog, "hintLabel").isVisible());
        EXPECT_EQ(users.currentText(), "Sarah");
        // Names are held to 19 characters, as answers are.
        EXPECT_EQ(users.lineEdit()->maxLength(), 19);
        auto& lists = Control<QListWidget>(dialog, "listsList");
        ASSERT_NE(lists.currentItem(), nullptr);
        EXPECT_EQ(lists.currentItem()->text(), "week1");
        users.setEditText(QStringLiteral("Mary Ann"));
        PressOk(dialog);
        EXPECT_TRUE(dialog.isVisible()); // refused, still open
        EXPECT_EQ(run.host.CallsOf(HostCall::MessageBox).size(), 1u);
        users.setEditText(QStringLiteral("Mary"));
        // The lists are sorted, so the second list comes before the current one at row 0.
        lists.setCurrentRow(0);           // animals, sorted first
        // The typed name has no log, so OK asks whether to add the name as a new child; Yes
        // accepts it.
        run.host.AnswerMessageBox(IDYES); // a new child
        PressOk(dialog);
    });
    ASSERT_TRUE(run.window->RunSetupDialog(SetupMode::UserAndList));
    EXPECT_TRUE(run.host.ScriptDone());
    EXPECT_EQ(run.window->CurrentSettings().LastUser, "Mary");
    EXPECT_EQ(run.window->CurrentSettings().LastList, "animals");
}

TEST(SetupDialog, ANameWithNoLogAsksBeforeItBecomesANewChild) {
    struct Case {
        const char* name;
        // An empty typed name means the test picks an entry from the combo list instead of typing
        // one.
        const char* typed;    // empty: Max picked from the list
        // Zero means no question may be asked: no message box handler is installed, so a question
        // would leave the script unfinished or fail.
        int answer;           // to the question; 0: none may be asked
        bool closes;          // the dialog closed as OK
        const char* lastUser; // afterwards
        QStringList logs;     // the files in logs/ afterwards
        QStringList warnings;
    };
    // The logs present before each case: three written by the test and the default user's own.
    // Their names mix letter cases and one is cut to eight characters.
    const QStringList before{"Christop.log", "MAX.LOG", "Mia.log", "Sarah.log"};
    const Case cases[] = {
        {"a typo, No", "Mai", IDNO, false, "Sarah", before, {}},
        {"a new child, Yes", "Zoe", IDYES, true, "Zoe", before + QStringList{"Zoe.log"}, {}},
        {"another letter case", "mia", 0, true, "mia", before, {}},
        {"a log in capitals", "Max", 0, true, "Max", before, {}},
        {"picked from the list", "", 0, true, "Max", before, {}},
        {"the first 8 characters share a log", "Christopher", 0, true, "Christopher", before, {}},
        {"Yes, but a folder has the log's name",
         "Dir",
         IDYES,
         false,
         "Sarah",
         before + QStringList{"Dir.log"},
         {"Error in opening log file: logs/Dir.log"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestRun run({QStringLiteral("cat")});
        for (const char* file : {"logs/Christop.log", "logs/MAX.LOG", "logs/Mia.log"})
            WriteFile(QString::fromLatin1(file), "");
        const QString typed = QString::fromLatin1(c.typed);
        // A folder named like a log makes the new log impossible to open, so Yes is followed by a
        // warning and the dialog stays open.
        if (typed == QLatin1String("Dir"))
            QDir().mkpath(QStringLiteral("logs/Dir.log"));
        run.window->RefreshCatalogue();
        QStringList asked;
        QString leftInBox;
        bool stayedOpen = false;
        run.host.OnDialog([&](QDialog& dialog) {
            auto& users = Control<QComboBox>(dialog, "userCombo");
            if (typed.isEmpty())
                users.setCurrentIndex(users.findText(QStringLiteral("Max")));
            else
                users.setEditText(typed);
            if (c.answer != 0) {
                // Installed only for cases that expect a question; it records the text and checks
                // the caption and flags before answering.
                run.host.OnMessageBox([&](const HostCall& box) {
                    asked.append(box.text);
                    EXPECT_EQ(box.caption, "Wordlark Setup");
                    EXPECT_EQ(box.flags, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
                    return c.answer;
                });
            }
            PressOk(dialog);
            // Whether the dialog is still open after OK shows whether the name was accepted; a
            // refused dialog is then cancelled so the run ends.
            stayedOpen = dialog.isVisible();
            leftInBox = users.currentText();
            if (stayedOpen)
                PressCancel(dialog);
        });
        // RunSetupDialog returns true only when the dialog closed through OK.
        EXPECT_EQ(run.window->RunSetupDialog(SetupMode::UserAndList), c.closes);
        EXPECT_TRUE(run.host.ScriptDone());
        EXPECT_EQ(stayedOpen, !c.closes);
        if (stayedOpen) {
            EXPECT_EQ(leftInBox, typed); // the name to put right
        }
        if (c.answer != 0) {
            EXPECT_EQ(asked, QStringList{QStringLiteral("Wordlark has no log for '%1' yet. Add %1 "
                                                        "as a new child?")
                                             .arg(typed)});
        }
        QStringList warnings;
        for (const HostCall& box : run.host.CallsOf(HostCall::MessageBox)) {
            // Only boxes with these flags count as warnings, which sets them apart from the Yes/No
            // question.
            if (box.flags == (MB_OK | MB_ICONEXCLAMATION))
                warnings.append(box.text);
        }
        EXPECT_EQ(warnings, c.warnings);
        EXPECT_EQ(run.window->CurrentSettings().LastUser, c.lastUser);
        // All entries are listed, folders included, so the folder case shows up among the logs.
        QStringList logs =
            QDir(QStringLiteral("logs")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        QStringList expectedLogs = c.logs;
        logs.sort();
        expectedLogs.sort();
        EXPECT_EQ(logs, expectedLogs);
        // Only a Yes that closes the dialog creates an empty log for the new name and adds it to
        // the user data.
        if (c.closes && c.answer == IDYES) {
            EXPECT_EQ(ReadFile(QStringLiteral("logs/Zoe.log")), "");
            EXPECT_TRUE(Probe(*run.window).UserData().Strings().contains("Zoe"));
        }
    }
}

// In list-only mode the user box is hidden; a current user with no log brings up no question and
// no log is created for it.
TEST(SetupDialog, ListOnlyModeAsksNothingOfTheHiddenUserBox) {
    TestRun run({QStringLiteral("cat")}, QStringLiteral("Nobody"));
    QFile::remove(QStringLiteral("logs/Nobody.log"));
    run.host.OnDialog([](QDialog& dialog) { PressOk(dialog); });
    ASSERT_TRUE(run.window->RunSetupDialog(SetupMode::ListOnly));
    EXPECT_TRUE(run.host.CallsOf(HostCall::MessageBox).empty());
    EXPECT_FALSE(QFile::exists(QStringLiteral("logs/Nobody.log")));
}

TEST(SetupDialog, ListOnlyModeHidesTheUserBoxAndDoubleClickIsOk) {
    TestRun run({QStringLiteral("cat")});
    WriteFile(QStringLiteral("lists/animals.lst"), "dog\r\n");
    run.window->RefreshCatalogue();
    run.host.OnDialog([](QDialog& dialog) {
        EXPECT_FALSE(Control<QComboBox>(dialog, "userCombo").isVisible());
        EXPECT_FALSE(Control<QLabel>(dialog, "userLabel").isVisible());
        EXPECT_TRUE(Control<QLabel>(dialog, "hintLabel").isVisible());
        auto& lists = Control<QListWidget>(dialog, "listsList");
        QListWidgetItem* animals = lists.item(0);
        lists.setCurrentItem(animals);
        // The double-click signal is emitted directly; the dialog accepts on it with no OK
        // pressed.
        emit lists.itemDoubleClicked(animals);
    });
    ASSERT_TRUE(run.window->RunSetupDialog(SetupMode::ListOnly));
    EXPECT_EQ(run.window->CurrentSettings().LastList, "animals");
    // In list-only mode the user is left as it was.
    EXPECT_EQ(run.window->CurrentSettings().LastUser, "Sarah");
}

TEST(SetupDialog, CancelChangesNothingAndEmptyChoicesTakeTheFirstEntries) {
    // The run's user is empty, so no user log is written and the only log is the one written next.
    TestRun run({QStringLiteral("cat")}, "");
    WriteFile(QStringLiteral("logs/TOM.LOG"), "");
    Probe(*run.window).MutableSettings().LastUser = QStringLiteral("Kim");
    run.window->RefreshCatalogue();
    // Cancel returns false and keeps the settings that were set before the dialog opened.
    run.host.OnDialog([](QDialog& dialog) { PressCancel(dialog); });
    EXPECT_FALSE(run.window->RunSetupDialog(SetupMode::UserAndList));
    EXPECT_EQ(run.window->CurrentSettings().LastUser, "Kim");
    EXPECT_EQ(run.window->CurrentSettings().LastList, "week1");

    run.host.OnDialog([](QDialog& dialog) {
        // With the user box emptied and no list selected, OK takes the first entries: the only
        // log's user and the only list.
        Control<QComboBox>(dialog, "userCombo").setEditText(QString());
        Control<QListWidget>(dialog, "listsList").clearSelection();
        PressOk(dialog);
    });
    ASSERT_TRUE(run.window->RunSetupDialog(SetupMode::UserAndList));
    // The name is taken from the log file and differs in letter case from the file name, which is
    // all upper case.
    EXPECT_EQ(run.window->CurrentSettings().LastUser, "Tom");
    EXPECT_EQ(run.window->CurrentSettings().LastList, "week1");
}

// Sound files are found whatever their letter case, and each is played under the path found on
// disk, not under the name asked for.
TEST(TakeTest, EverySoundIsPlayedByTheNameItIsFoundBy) {
    TestRun run({QStringLiteral("cat")});
    // Copied from an old disk: names in other cases, and no file of the exact name.
    for (const char* file : {"sounds/WORDIS.WAV", "sounds/Cat.wav", "sounds/WRONG0.WAV",
                             "sounds/RIGHT9.WAV", "sounds/TADA.WAV"})
        WriteFile(QString::fromLatin1(file), ToneWave(100));
    run.host.QueueRandom(0);     // wrong0
    run.host.QueueRandom(32767); // right9
    AcceptSetup(run.host);
    run.host.OnDialog(Answer(QStringLiteral("kat")));
    run.host.OnDialog([](QDialog& dialog) {
        ClickButton(dialog, "repeatButton");
        Control<QLineEdit>(dialog, "answerEdit").setText(QStringLiteral("cat"));
        PressOk(dialog);
    });
    run.host.OnDialog([](QDialog& d) { PressOk(d); });
    run.window->CmTakeTest();
    EXPECT_TRUE(run.host.ScriptDone());
    // The second try plays the prompt and the word, then the word again from the repeat button,
    // then the praise sound and the fanfare.
    EXPECT_EQ(run.host.SoundsPlayed(),
              QStringList({"sounds/WORDIS.WAV", "sounds/Cat.wav", "sounds/WRONG0.WAV",
                           "sounds/WORDIS.WAV", "sounds/Cat.wav", "sounds/Cat.wav",
                           "sounds/RIGHT9.WAV", "sounds/TADA.WAV"}));
}

// A word with no recording is spoken after each of its prompts and at each repeat, while a missing
// program sound is still passed to the sound output by its usual path.
TEST(TakeTest, AWordWithNoRecordingIsSaidAfterThePromptAndAtRepeat) {
    // cat has a recording, elephant none; none of the program's own sounds is there.
    TestRun run({QStringLiteral("cat"), QStringLiteral("elephant")});
    WriteFile(QStringLiteral("sounds/cat.wav"), ToneWave(100));
    AcceptSetup(run.host);
    run.host.OnDialog(Answer(QStringLiteral("kat")));
    run.host.OnDialog(Answer(QStringLiteral("cat")));
    run.host.OnDialog([&run](QDialog& dialog) {
        const QStringList before = run.host.TextsSpoken();
        ClickButton(dialog, "repeatButton");
        EXPECT_EQ(run.host.TextsSpoken(), before + QStringList{"elephant"});
        // A spoken repeat uses SND_ASYNC alone, without SND_NODEFAULT.
        EXPECT_EQ(run.host.calls.back().flags, SND_ASYNC);
        Control<QLineEdit>(dialog, "answerEdit").setText(QStringLiteral("elephant"));
        PressOk(dialog);
    });
    run.host.OnDialog([](QDialog& d) { PressOk(d); });
    run.window->CmTakeTest();
    EXPECT_TRUE(run.host.ScriptDone());

    // Only the word is ever said: the program's missing sounds stay sounds, silent or a chime.
    EXPECT_EQ(run.host.TextsSpoken(), QStringList({"elephant", "elephant"}));
    for (const HostCall& call : run.host.CallsOf(HostCall::PrepareSpeech))
        EXPECT_EQ(call.text, "elephant");
    const QStringList sounds = run.host.SoundsPlayed();
    // Three prompts: two for the two tries at cat and one for elephant.
    EXPECT_EQ(Count(sounds, QStringLiteral("sounds/wordis.wav")), 3);
    EXPECT_EQ(Count(sounds, QStringLiteral("sounds/cat.wav")), 2);
    // The word with no recording is never passed to the sound output as a file.
    EXPECT_EQ(Count(sounds, QStringLiteral("elephant")), 0);
    EXPECT_EQ(Count(sounds, QStringLiteral("sounds/tada.wav")), 1);

    // elephant is made before its prompt and said right after it.
    std::vector<HostCall::Kind> aroundPrompt;
    // Finds the prompt that is directly followed by a call carrying "elephant" and records the
    // kinds of the calls just before and just after it.
    for (std::size_t i = 0; i < run.host.calls.size(); ++i) {
        const HostCall& call = run.host.calls[i];
        if (call.kind == HostCall::Sound && call.text == "sounds/wordis.wav" && i > 0 &&
            i + 1 < run.host.calls.size() && run.host.calls[i + 1].text == "elephant") {
            aroundPrompt = {run.host.calls[i - 1].kind, run.host.calls[i + 1].kind};
        }
    }
    // The speech is prepared before the prompt plays and said right after it, so making it
    // overlaps with the prompt.
    EXPECT_EQ(aroundPrompt,
              std::vector<HostCall::Kind>({HostCall::PrepareSpeech, HostCall::Speech}));
}

// A word containing a slash, a NUL or a control character never leads to a sound file: only the
// prompt plays and the word is spoken, even though a file named after it exists.
TEST(TakeTest, AWordWithASlashOrAControlCharacterIsSaidByTheVoiceWhateverFilesThereAre) {
    // The files the word's name would once have reached: a folder's file, the name cut
    // at the NUL.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("and/or"), QStringLiteral("sounds/and/or.wav")},
        {QString::fromUtf8(QByteArrayLiteral("te\0st")), QStringLiteral("sounds/te")},
        {QStringLiteral("ice\x1f"), QStringLiteral("sounds/ice\x1f.wav")},
    };
    for (const auto& [word, file] : cases) {
        SCOPED_TRACE(file.toStdString());
        TestRun run({word});
        WriteFile(file, ToneWave(100));
        AcceptSetup(run.host);
        // The first try is cancelled and Yes ends the test, so only the first prompt and the first
        // saying of the word are recorded.
        run.host.OnDialog([](QDialog& d) { PressCancel(d); });
        run.host.AnswerMessageBox(IDYES);
        run.window->CmTakeTest();
        EXPECT_TRUE(run.host.ScriptDone());
        EXPECT_EQ(run.host.SoundsPlayed(), QStringList{"sounds/wordis.wav"});
        EXPECT_EQ(run.host.TextsSpoken(), QStringList{word});
    }
}

namespace {

// What a try of the test dialog shows under the answer, and where its buttons are.
struct TryView {
    // Only visible notes are listed, caps-lock note first, then the try note.
    QStringList notes; // visible notes, top to bottom
    int okY = 0;
    int height = 0;
    // Set when any visible note's bottom edge reaches the divider's top.
    bool overlaps = false; // a note runs into the divider or the buttons
};

// Reads the two note labels, the OK button's position and the dialog's height from the try dialog
// as it is shown.
TryView See(QDialog& dialog) {
    TryView view;
    const QFrame& divider = Control<QFrame>(dialog, "divider");
    for (const char* name : {"capsLockLabel", "hintLabel"}) {
        const auto& label = Control<QLabel>(dialog, name);
        if (!label.isVisible())
            continue;
        view.notes.append(label.text());
        // geometry().bottom() is the label's last pixel row, so touching the divider's first row
        // already counts as an overlap.
        view.overlaps = view.overlaps || label.geometry().bottom() >= divider.y();
    }
    view.okY = Control<QPushButton>(dialog, "okButton").y();
    view.height = dialog.height();
    return view;
}

} // namespace

// Each case answers all three tries wrong and records what each try shows. The try note appears
// from the second try on, a capitals hint is added when the last answer differed from the word
// only in letter case, and the caps-lock note appears whenever Caps Lock is on.
TEST(TakeTest, NotesUnderTheAnswerSayTheTryCapitalsAndCapsLockAndTheDialogGrows) {
    struct Case {
        const char* name;
        bool capsLock;
        QStringList answers; // all wrong
        std::vector<QStringList> notes;
    };
    const QString second = QStringLiteral("Not quite. Try again (2 of 3)");
    const QString third = QStringLiteral("Not quite. Try again (3 of 3)");
    const QString capitals = QStringLiteral("\nCheck your capital letters.");
    const QString caps = QStringLiteral("Caps Lock is on");
    // In the Caps Lock case, "mONDAY" differs only in case, so the second try carries the capitals
    // hint; "x" does not, so the third try has none.
    const Case cases[] = {
        {"letters wrong", false, {"Munday", "Mondy", "Mnday"}, {{}, {second}, {third}}},
        {"capitals only",
         false,
         {"MONDAY", "monday", "x"},
         {{}, {second + capitals}, {third + capitals}}},
        {"Caps Lock on",
         true,
         {"mONDAY", "x", "y"},
         {{caps}, {caps, second + capitals}, {caps, third}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestRun run({QStringLiteral("Monday")});
        // The host reports this Caps Lock state to the dialog.
        run.host.capsLock = c.capsLock;
        AcceptSetup(run.host);
        std::vector<TryView> views;
        for (const QString& answer : c.answers) {
            run.host.OnDialog([&views, answer](QDialog& dialog) {
                views.push_back(See(dialog));
                Answer(answer)(dialog);
            });
        }
        run.host.OnDialog([](QDialog& d) { PressOk(d); }); // the score
        run.window->CmTakeTest();
        EXPECT_TRUE(run.host.ScriptDone());
        ASSERT_EQ(views.size(), c.notes.size());
        for (size_t i = 0; i < views.size(); ++i) {
            SCOPED_TRACE(i + 1);
            EXPECT_EQ(views[i].notes, c.notes[i]);
            EXPECT_FALSE(views[i].overlaps);
            // The buttons move down by as much as the dialog grows, and no further.
            EXPECT_EQ(views[i].height - views[0].height, views[i].okY - views[0].okY);
            // With more notes than the first try, the dialog must actually have grown.
            if (views[i].notes.size() > views[0].notes.size()) {
                EXPECT_GT(views[i].okY, views[0].okY);
            }
        }
    }
}
