// Take Test at the keyboard: real keys through the real modal loops.
#include "support/keyrun.h"
#include "support/spellwindowprobe.h"
#include "support/waitfor.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace wl;
using namespace wl::test;

namespace {

const QString kSetup = QStringLiteral("Wordlark Setup");
const QString kTest = QStringLiteral("Wordlark - Taking Test");
const QString kScore = QStringLiteral("Your Score");
const QString kStop = QStringLiteral("Stop the Test");
const QString kDropDown = KeyDriver::kDropDown;

// The name under the highlight of the dropped-down list.
QString Highlighted() {
    // A combo box's dropped-down list is the active popup, so the view inside it holds the
    // highlight. Throwing when no list is down keeps "no list" apart from an empty highlight,
    // which one case below expects after a name that matches no row.
    QWidget* popup = QApplication::activePopupWidget();
    auto* view = popup != nullptr ? popup->findChild<QAbstractItemView*>() : nullptr;
    if (view == nullptr)
        throw std::runtime_error("no list is dropped down");
    return view->currentIndex().data().toString();
}

// The user box's text as it stands.
QString UserBoxText() {
    // The box is looked up by object name in the dialog that is modal now. When no such box is
    // found, a marker text comes back instead of an empty string, so a comparison fails with a
    // value that can be read.
    auto* box =
        QApplication::activeModalWidget()->findChild<QComboBox*>(QStringLiteral("userCombo"));
    return box != nullptr ? box->currentText() : QStringLiteral("(no user box)");
}

// The text of the message box that takes keys now, or empty when none does.
QString QuestionText() {
    // qobject_cast gives null when the modal widget is not a message box, for instance the setup
    // dialog itself. An empty result therefore means no question is up, and the No-answer test
    // relies on this.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return box != nullptr ? box->text() : QString();
}

// Turns a false check inside a key step into an exception carrying `what`, so the rest of that
// step is not run.
void Expect(bool ok, const QString& what) {
    if (!ok)
        throw std::runtime_error(what.toStdString());
}

// The program's real host, noting what the voice is asked for.
class ListeningHost final : public RealHost {
public:
    // Each text is recorded in call order before it reaches the real host, so a test can compare
    // whole lists. The repeat test expects one preparation and two entries in `spoken`.
    QStringList prepared;
    QStringList spoken;

    void PrepareSpeech(const QString& text) override {
        prepared.append(text);
        RealHost::PrepareSpeech(text);
    }
    void Speak(const QString& text, unsigned flags) override {
        spoken.append(text);
        RealHost::Speak(text, flags);
    }
};

// Esc at a first try, then Yes (Alt+Y) to the question whether to stop.
void StopTest(KeyDriver& keys) {
    keys.Press(kTest, {Qt::Key_Escape});
    // Alt+Y is pressed rather than Enter, because Enter at this question answers No, as the last
    // test checks.
    keys.In(kStop, [] { KeyDriver::Key(Qt::Key_Y, Qt::AltModifier); });
}

// The lines added to a log since the run began.
QByteArray Added(const QString& log, const QByteArray& before) {
    // If the log still begins with its old content, only the new tail is returned: before "A\r\n"
    // and now "A\r\nB\r\n" gives "B\r\n". Otherwise the whole file comes back prefixed
    // "(rewritten) ", so any startsWith check fails and the message shows the file.
    const QByteArray now = ReadFile(log);
    return now.startsWith(before) ? now.mid(before.size()) : "(rewritten) " + now;
}

} // namespace

TEST(TakeTestKeys, EnterTakesTheLastUserAndTheScoreGoesToHerLog) {
    KeyRun run;
    QString highlighted;
    // The highlight is read before Enter, so the test shows that the list opened on the last user
    // and that Enter took that row.
    run.keys.In(kDropDown, [&] {
        highlighted = Highlighted();
        KeyDriver::Key(Qt::Key_Return);
    });
    run.keys.Answer(kTest, QStringLiteral("cat"));
    run.keys.Answer(kTest, QStringLiteral("dog"));
    run.keys.Press(kScore, {Qt::Key_Return});
    run.Run(&TSpellWindow::CmTakeTest);

    EXPECT_TRUE(run.keys.Done()) << run.keys.Failures().join(u'\n').toStdString();
    EXPECT_TRUE(run.keys.Failures().isEmpty()) << run.keys.Failures().join(u'\n').toStdString();
    EXPECT_EQ(highlighted, "Sam");
    // Both words are answered right, 2 of 2, so the score line appended after the old log reads
    // 100.
    EXPECT_TRUE(Added(QStringLiteral("logs/Sam.log"), KeyRun::kSamLog).startsWith("Sam week1 100 "))
        << ReadFile(QStringLiteral("logs/Sam.log")).toStdString();
    // Only the chosen user's log may change; the other user's log must stay byte for byte as
    // written.
    EXPECT_EQ(ReadFile(QStringLiteral("logs/Alice.log")), KeyRun::kAliceLog);
}

TEST(TakeTestKeys, FirstEscClosesTheDroppedDownListAndTheSecondCancels) {
    KeyRun run;
    // Down moves the highlight, then Esc closes the list and takes that move back, so the box
    // still shows the last user. The second Esc, in the setup, cancels the whole dialog.
    run.keys.Press(kDropDown, {Qt::Key_Down, Qt::Key_Escape});
    QString afterFirstEsc;
    run.keys.In(kSetup, [&] {
        afterFirstEsc = UserBoxText();
        KeyDriver::Key(Qt::Key_Escape);
    });
    run.Run(&TSpellWindow::CmTakeTest);

    EXPECT_TRUE(run.keys.Failures().isEmpty()) << run.keys.Failures().join(u'\n').toStdString();
    EXPECT_EQ(afterFirstEsc, "Sam");
    // The cancel leaves the settings' last user and that user's log unchanged.
    EXPECT_EQ(run.window->CurrentSettings().LastUser, "Sam");
    EXPECT_EQ(ReadFile(QStringLiteral("logs/Sam.log")), KeyRun::kSamLog);
}

TEST(TakeTestKeys, TabLeavesTheDroppedDownListWithTheHighlightedName) {
    KeyRun run;
    QStringList focus;
    // Up from the last user highlights the row above it, and Tab leaves the list keeping that name
    // while focus moves on.
    run.keys.Press(kDropDown, {Qt::Key_Up, Qt::Key_Tab});
    run.keys.In(kSetup, [&] {
        focus.append(UserBoxText());
        // Four Tabs record five focus names, which shows the dialog's Tab order wrapping from the
        // user box back to OK.
        for (int i = 0; i < 4; ++i) {
            focus.append(KeyDriver::FocusName());
            KeyDriver::Key(Qt::Key_Tab);
        }
        focus.append(KeyDriver::FocusName());
        KeyDriver::Key(Qt::Key_Escape);
    });
    run.Run(&TSpellWindow::CmTakeTest);

    EXPECT_TRUE(run.keys.Failures().isEmpty()) << run.keys.Failures().join(u'\n').toStdString();
    // Up from Sam highlights Alice; Tab keeps her and goes on to OK.
    EXPECT_EQ(focus, QStringList({"Alice", "OK", "Cancel", "Spelling Lists", "User", "OK"}));
    EXPECT_EQ(run.window->CurrentSettings().LastUser, "Sam"); // Esc cancelled
}

TEST(TakeTestKeys, EnterInTheUserBoxPressesOkWithTheTypedName) {
    KeyRun run;
    // The setup opens with the list dropped down, so Esc closes it first and the typing goes to
    // the user box.
    run.keys.In(kDropDown, [] { KeyDriver::Key(Qt::Key_Escape); });
    run.keys.In(kSetup, [] {
        // Ctrl+A selects the box's text, so the typed name replaces the old one instead of being
        // added to it.
        KeyDriver::Key(Qt::Key_A, Qt::ControlModifier);
        KeyDriver::Type(QStringLiteral("Zoe"));
        KeyDriver::Key(Qt::Key_Return);
    });
    run.keys.In(kSetup, [] { // Zoe is a new child: Tab to Yes
        Expect(QuestionText().startsWith(QLatin1String("Wordlark has no log for 'Zoe'")),
               "asked " + QuestionText());
        // Focus starts on No, as the No-answer test checks, so one Tab moves it to Yes before
        // Enter.
        KeyDriver::Key(Qt::Key_Tab);
        KeyDriver::Key(Qt::Key_Return);
    });
    StopTest(run.keys);
    run.Run(&TSpellWindow::CmTakeTest);

    EXPECT_TRUE(run.keys.Done()) << run.keys.Failures().join(u'\n').toStdString();
    EXPECT_TRUE(run.keys.Failures().isEmpty()) << run.keys.Failures().join(u'\n').toStdString();
    EXPECT_EQ(run.window->CurrentSettings().LastUser, "Zoe");
    // An empty log is made for the new child, and stopping at the first try adds no score to it.
    EXPECT_EQ(ReadFile(QStringLiteral("logs/Zoe.log")), ""); // Esc ended the test
}

namespace {

// Users Alice, Max, Mia and Sam; Mia took the last test.
const Files kMaxAndMia{{QStringLiteral("logs/Max.log"), "Max week1 10 3/6/1995 10:00a.m.\r\n"},
                       {QStringLiteral("logs/Mia.log"), "Mia week1 20 3/6/1995 10:00a.m.\r\n"}};

// The dropped-down list of the user box, and the row showing `name` in it.
QAbstractItemView& DroppedDownList() {
    // The same popup lookup as Highlighted, but it returns the view itself so the mouse case can
    // click a row in it.
    QWidget* popup = QApplication::activePopupWidget();
    auto* view = popup != nullptr ? popup->findChild<QAbstractItemView*>() : nullptr;
    if (view == nullptr)
        throw std::runtime_error("no list is dropped down");
    return *view;
}
QPoint RowCentre(QAbstractItemView& view, const QString& name) {
    // The search starts at row 0 and stops at the first exact match of the display text.
    // visualRect gives the row's place in the viewport, whose centre is where the click lands. A
    // name with no row throws.
    const QModelIndexList found =
        view.model()->match(view.model()->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly);
    if (found.isEmpty())
        throw std::runtime_error("no row " + name.toStdString());
    return view.visualRect(found.first()).center();
}

} // namespace

// Each case starts a fresh run with four users and the last user set to Mia, so the setup opens on
// that name. The box text is read just before OK, and the saved last user must agree with it.
TEST(TakeTestKeys, TheSetupTakesTheNameTheBoxShowsHoweverItWasChosen) {
    struct Case {
        const char* name;
        std::function<void(KeyDriver&, QString& shown)> choose; // ends with the dialog's OK
        const char* user;
    };
    // Queues Esc for the list the setup opens with, so the following setup steps work on the
    // closed box.
    const auto closeList = [](KeyDriver& keys) { keys.Press(kDropDown, {Qt::Key_Escape}); };
    // Returns a step rather than running one, so it can be called inside other key steps. Ctrl+A
    // first makes the typing replace the box text.
    const auto typeName = [](const char* name) {
        return [name] {
            KeyDriver::Key(Qt::Key_A, Qt::ControlModifier);
            KeyDriver::Type(QString::fromLatin1(name));
        };
    };
    const Case cases[] = {
        {"typed, Enter",
         [&](KeyDriver& keys, QString& shown) {
             closeList(keys);
             keys.In(kSetup, [&shown, typeName] {
                 typeName("Max")();
                 shown = UserBoxText();
                 KeyDriver::Key(Qt::Key_Return);
             });
         },
         "Max"},
        {"an arrow with the list down, Enter",
         [](KeyDriver& keys, QString& shown) {
             keys.In(kDropDown, [&shown] {
                 KeyDriver::Key(Qt::Key_Up); // from Mia to Max
                 shown = UserBoxText();
                 // With the list down, an arrow moves the highlight and the box text together; the
                 // check holds them equal.
                 Expect(Highlighted() == shown, "highlighted " + Highlighted());
                 KeyDriver::Key(Qt::Key_Return);
             });
         },
         "Max"},
        {"typed, the list dropped down again, Enter",
         [&](KeyDriver& keys, QString& shown) {
             closeList(keys);
             keys.In(kSetup, [typeName] {
                 typeName("Max")();
                 // F4 drops the list again after typing. The highlight must then follow the typed
                 // name, since it matches a row.
                 KeyDriver::Key(Qt::Key_F4);
             });
             keys.In(kDropDown, [&shown] {
                 shown = UserBoxText();
                 Expect(Highlighted() == shown, "highlighted " + Highlighted());
                 KeyDriver::Key(Qt::Key_Return);
             });
         },
         "Max"},
        {"a new name typed, the list dropped down again, Enter",
         [&](KeyDriver& keys, QString& shown) {
             closeList(keys);
             keys.In(kSetup, [typeName] {
                 // "Ma" begins two names but equals no row, so the reopened list highlights
                 // nothing and Enter keeps the typed text. The new-child question follows,
                 // answered with Y.
                 typeName("Ma")();
                 KeyDriver::Key(Qt::Key_Down, Qt::AltModifier);
             });
             keys.In(kDropDown, [&shown] {
                 shown = UserBoxText();
                 Expect(Highlighted().isEmpty(), "highlighted " + Highlighted());
                 KeyDriver::Key(Qt::Key_Return);
             });
             keys.In(kSetup, [] { KeyDriver::Key(Qt::Key_Y); }); // a new child: yes
         },
         "Ma"},
        {"a letter in the dropped-down list, Tab, Enter",
         [](KeyDriver& keys, QString& shown) {
             // A letter in the dropped-down list jumps to a name starting with it; the expected
             // user for "s" is Sam. The next step reads the box and Tabs out, keeping that name.
             keys.In(kDropDown, [] { KeyDriver::Type(QStringLiteral("s")); });
             keys.In(kDropDown, [&shown] {
                 shown = UserBoxText();
                 KeyDriver::Key(Qt::Key_Tab);
             });
             keys.Press(kSetup, {Qt::Key_Return});
         },
         "Sam"},
        {"an arrow, then Esc takes it back",
         [](KeyDriver& keys, QString& shown) {
             keys.Press(kDropDown, {Qt::Key_Down, Qt::Key_Escape}); // Sam, then Mia again
             keys.In(kSetup, [&shown] {
                 shown = UserBoxText();
                 KeyDriver::Key(Qt::Key_Return);
             });
         },
         "Mia"},
        {"picked with the mouse",
         [](KeyDriver& keys, QString& shown) {
             keys.In(kDropDown, [] {
                 QAbstractItemView& list = DroppedDownList();
                 const QPoint max = RowCentre(list, QStringLiteral("Max"));
                 // A click just after the list dropped down is not taken as a pick: click
                 // until it is.
                 const bool picked = WaitFor([&] {
                     // A popup already gone means an earlier click took, so the wait can end
                     // without clicking again.
                     if (QApplication::activePopupWidget() == nullptr)
                         return true;
                     // Clicks repeat until the popup closes. WaitFor returns false if it never
                     // does, and the check below turns that into a failure.
                     QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, max);
                     return QApplication::activePopupWidget() == nullptr;
                 });
                 Expect(picked, QStringLiteral("the click picked nothing"));
             });
             keys.In(kSetup, [&shown] {
                 shown = UserBoxText();
                 KeyDriver::Key(Qt::Key_Return);
             });
         },
         "Max"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeyRun run(kMaxAndMia);
        // The last user is set through the probe before the run, so the setup opens on that name
        // rather than the run's default.
        Probe(*run.window).MutableSettings().LastUser = QStringLiteral("Mia");
        QString shown;
        c.choose(run.keys, shown);
        // The test is stopped at the first try after each choice, so only the chosen user is
        // checked and no score is written.
        StopTest(run.keys);
        run.Run(&TSpellWindow::CmTakeTest);

        EXPECT_TRUE(run.keys.Done()) << run.keys.Failures().join(u'\n').toStdString();
        EXPECT_TRUE(run.keys.Failures().isEmpty()) << run.keys.Failures().join(u'\n').toStdString();
        EXPECT_EQ(shown, c.user);
        EXPECT_EQ(run.window->CurrentSettings().LastUser, c.user);
    }
}

TEST(TakeTestKeys, ANameWithNoLogAsksAndEnterAnswersNo) {
    // A name with no log asks whether to add a new child. Focus starts on No, so Enter answers No
    // and the setup stays open.
    KeyRun run(kMaxAndMia);
    run.keys.Press(kDropDown, {Qt::Key_Escape});
    run.keys.In(kSetup, [] {
        KeyDriver::Key(Qt::Key_A, Qt::ControlModifier);
        KeyDriver::Type(QStringLiteral("Mai"));
        KeyDriver::Key(Qt::Key_Return);
    });
    QString question;
    QString focusOnQuestion;
    run.keys.In(kSetup, [&] {
        question = QuestionText();
        focusOnQuestion = KeyDriver::FocusName();
        KeyDriver::Key(Qt::Key_Return);
    });
    QString boxAfterNo;
    QString focusAfterNo;
    run.keys.In(kSetup, [&] {
        // An empty question text means the message box has gone and the setup dialog is modal
        // again.
        Expect(QuestionText().isEmpty(), "still asked " + QuestionText());
        boxAfterNo = UserBoxText();
        focusAfterNo = KeyDriver::FocusName();
        KeyDriver::Key(Qt::Key_Escape);
    });
    run.Run(&TSpellWindow::CmTakeTest);

    EXPECT_TRUE(run.keys.Done()) << run.keys.Failures().join(u'\n').toStdString();
    EXPECT_TRUE(run.keys.Failures().isEmpty()) << run.keys.Failures().join(u'\n').toStdString();
    EXPECT_EQ(question, "Wordlark has no log for 'Mai' yet. Add Mai as a new child?");
    EXPECT_EQ(focusOnQuestion, "No");
    // After No, the box keeps the typed name and focus returns to the user box. Esc then cancels,
    // so the last user stays unchanged and no log file is made.
    EXPECT_EQ(boxAfterNo, "Mai");
    EXPECT_EQ(focusAfterNo, "User");
    EXPECT_EQ(run.window->CurrentSettings().LastUser, "Sam");
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("logs/Mai.log")));
}

TEST(TakeTestKeys, ArrowsAndLettersChooseTheListAndEnterPressesOk) {
    struct Case {
        const char* name;
        std::vector<int> keys;
        const char* list;
    };
    // Sorted: food, week1, week2; week1 is highlighted when the dialog opens.
    const Case cases[] = {
        {"down", {Qt::Key_Down}, "week2"},
        {"up", {Qt::Key_Up}, "food"},
        {"letter", {Qt::Key_F}, "food"},
        {"end", {Qt::Key_End}, "week2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeyRun run;
        run.keys.Press(kDropDown, {Qt::Key_Escape});
        run.keys.In(kSetup, [&] {
            // Backtab moves from the user box back to the list of spelling lists, which the check
            // then confirms before the keys are sent.
            KeyDriver::Key(Qt::Key_Backtab); // from the user box back to the list
            Expect(KeyDriver::FocusName() == "Spelling Lists",
                   "focus on " + KeyDriver::FocusName());
            // Each case's keys move the list's selection, then Enter presses OK with that list.
            for (const int key : c.keys)
                KeyDriver::Key(key);
            KeyDriver::Key(Qt::Key_Return);
        });
        StopTest(run.keys);
        run.Run(&TSpellWindow::CmTakeTest);
        EXPECT_TRUE(run.keys.Failures().isEmpty()) << run.keys.Failures().join(u'\n').toStdString();
        // The last list saved must be the selected one, and the user stays the one the setup
        // opened on.
        EXPECT_EQ(run.window->CurrentSettings().LastList, c.list);
        EXPECT_EQ(run.window->CurrentSettings().LastUser, "Sam");
    }
}

TEST(TakeTestKeys, TestDialogTabOrderAndFocusedButtonsTakeEnter) {
    KeyRun run;
    QStringList focus;
    QString answerAfterRepeat;
    run.keys.Press(kDropDown, {Qt::Key_Return});
    run.keys.In(kTest, [&] {
        // Four Tabs from the answer record the order Answer, OK, Cancel, Repeat, and then the wrap
        // back to Answer.
        KeyDriver::Type(QStringLiteral("ca"));
        for (int i = 0; i < 4; ++i) {
            focus.append(KeyDriver::FocusName());
            KeyDriver::Key(Qt::Key_Tab);
        }
        focus.append(KeyDriver::FocusName());
        // Backtab from the answer reaches Repeat. Enter there says the word again and returns
        // focus to the answer with "ca" kept, so the typed "t" makes "cat".
        KeyDriver::Key(Qt::Key_Backtab); // back to Repeat
        KeyDriver::Key(Qt::Key_Return);  // repeats the word; the try goes on
        focus.append(KeyDriver::FocusName());
        KeyDriver::Type(QStringLiteral("t"));
        answerAfterRepeat = qobject_cast<QLineEdit*>(KeyDriver::Focus())->text();
        // This Enter sends "cat" as the first word's answer. The next queued keys act at the
        // second word's first try.
        KeyDriver::Key(Qt::Key_Return);
    });
    // Cancel focused: Enter presses it, at a first try asking to end the whole test.
    run.keys.Press(kTest, {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return});
    run.keys.In(kStop, [] { KeyDriver::Key(Qt::Key_Y, Qt::AltModifier); });
    run.Run(&TSpellWindow::CmTakeTest);

    EXPECT_TRUE(run.keys.Done()) << run.keys.Failures().join(u'\n').toStdString();
    EXPECT_TRUE(run.keys.Failures().isEmpty()) << run.keys.Failures().join(u'\n').toStdString();
    EXPECT_EQ(focus, QStringList({"Answer", "OK", "Cancel", "Repeat", "Answer", "Answer"}));
    EXPECT_EQ(answerAfterRepeat, "cat");
    // The test was stopped, so the log holds only what it held before the run.
    EXPECT_EQ(ReadFile(QStringLiteral("logs/Sam.log")), KeyRun::kSamLog);
}

TEST(TakeTestKeys, ThreeWrongTriesShowTheSpellingAndEnterGoesOn) {
    KeyRun run;
    run.keys.Press(kDropDown, {Qt::Key_Return});
    for (int i = 0; i < 3; ++i)
        run.keys.Answer(kTest, QStringLiteral("kat"));
    run.keys.Press(QStringLiteral("Correct Spelling"), {Qt::Key_Return});
    run.keys.Answer(kTest, QStringLiteral("dog"));
    run.keys.Press(kScore, {Qt::Key_Return});
    run.Run(&TSpellWindow::CmTakeTest);

    EXPECT_TRUE(run.keys.Done()) << run.keys.Failures().join(u'\n').toStdString();
    EXPECT_TRUE(run.keys.Failures().isEmpty()) << run.keys.Failures().join(u'\n').toStdString();
    // Only the second word is right, 1 of 2, so the score reads 50.
    EXPECT_TRUE(Added(QStringLiteral("logs/Sam.log"), KeyRun::kSamLog).startsWith("Sam week1 50 "))
        << ReadFile(QStringLiteral("logs/Sam.log")).toStdString();
}

namespace {

// Five words for week1; the second and fourth are missed at the first try.
const Files kFiveWords{{QStringLiteral("lists/week1.lst"), "cat\r\ndog\r\nsun\r\npie\r\negg\r\n"}};

void AnswerFiveMissingTwo(KeyDriver& keys) {
    keys.Press(kDropDown, {Qt::Key_Return});
    // Each missed word is first answered with an extra "x", then answered right. Three of five
    // words are right at the first try, which gives the score 60 that the tests below expect.
    for (const char* word : {"cat", "dog", "sun", "pie", "egg"}) {
        const QString answer = QString::fromLatin1(word);
        if (answer == QLatin1String("dog") || answer == QLatin1String("pie"))
            keys.Answer(kTest, answer + QStringLiteral("x"));
        keys.Answer(kTest, answer);
    }
}

bool PracticeButtonShown() {
    // The practice button is looked up by object name in the score dialog; a missing or hidden
    // button both count as not shown.
    auto* button = QApplication::activeModalWidget()->findChild<QPushButton*>(
        QStringLiteral("practiceButton"));
    return button != nullptr && button->isVisible();
}

} // namespace

TEST(TakeTestKeys, AltPOnTheScorePractisesTheMissedWordsAndLogsTheTestOnly) {
    KeyRun run(kFiveWords);
    AnswerFiveMissingTwo(run.keys);
    QStringList asked;
    run.keys.In(kScore, [] {
        Expect(PracticeButtonShown(), "no practice button after two words missed");
        KeyDriver::Key(Qt::Key_P, Qt::AltModifier);
    });
    for (const char* word : {"dog", "pie"}) {
        // The word caption is recorded for each practice try. Its numbering counts only the two
        // missed words, as "Word #1 of 2" and "Word #2 of 2".
        run.keys.In(kTest, [&asked, word] {
            asked.append(QApplication::activeModalWidget()
                             ->findChild<QLabel*>(QStringLiteral("wordCaptionLabel"))
                             ->text());
            KeyDriver::Type(QString::fromLatin1(word));
            KeyDriver::Key(Qt::Key_Return);
        });
    }
    bool offeredAgain = true;
    run.keys.In(kScore, [&offeredAgain] {
        // After practice, the score is checked to see whether practice is offered again; the test
        // expects that it is not.
        offeredAgain = PracticeButtonShown();
        KeyDriver::Key(Qt::Key_Return);
    });
    run.Run(&TSpellWindow::CmTakeTest);

    EXPECT_TRUE(run.keys.Done()) << run.keys.Failures().join(u'\n').toStdString();
    EXPECT_TRUE(run.keys.Failures().isEmpty()) << run.keys.Failures().join(u'\n').toStdString();
    EXPECT_EQ(asked, QStringList({"Word #1 of 2", "Word #2 of 2"}));
    EXPECT_FALSE(offeredAgain);
    const QByteArray added = Added(QStringLiteral("logs/Sam.log"), KeyRun::kSamLog);
    EXPECT_TRUE(added.startsWith("Sam week1 60 ")) << added.toStdString();
    // A single new line means the practice round added nothing to the log beyond the test's own
    // score.
    EXPECT_EQ(added.count('\n'), 1);
}

TEST(TakeTestKeys, EnterOnTheScoreStillJustClosesAndTabReachesPractice) {
    KeyRun run(kFiveWords);
    AnswerFiveMissingTwo(run.keys);
    QStringList focus;
    run.keys.In(kScore, [&focus] {
        // Two Tabs from OK pass through the practice button and back to OK, so Enter still closes
        // the score.
        for (int i = 0; i < 2; ++i) {
            focus.append(KeyDriver::FocusName());
            KeyDriver::Key(Qt::Key_Tab);
        }
        focus.append(KeyDriver::FocusName());
        KeyDriver::Key(Qt::Key_Return);
    });
    run.Run(&TSpellWindow::CmTakeTest);

    EXPECT_TRUE(run.keys.Done()) << run.keys.Failures().join(u'\n').toStdString();
    EXPECT_TRUE(run.keys.Failures().isEmpty()) << run.keys.Failures().join(u'\n').toStdString();
    EXPECT_EQ(focus, QStringList({"OK", "Practise missed words", "OK"}));
    // No modal widget left after Enter shows that the score closed and no practice started.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr); // no practice began
    const QByteArray added = Added(QStringLiteral("logs/Sam.log"), KeyRun::kSamLog);
    EXPECT_TRUE(added.startsWith("Sam week1 60 ")) << added.toStdString();
    EXPECT_EQ(added.count('\n'), 1);
}

TEST(TakeTestKeys, RepeatAtTheKeyboardSaysAWordThatHasNoRecording) {
    TempWorkDir dir;
    // The sounds folder is empty, so the only word has no recording and must be spoken through the
    // host's voice.
    WriteWorkDir(QuietSettings(QStringLiteral("Sam"), QStringLiteral("week1")),
                 {{QStringLiteral("lists/week1.lst"), "elephant\r\n"},
                  {QStringLiteral("logs/Sam.log"), KeyRun::kSamLog}},
                 {QStringLiteral("sounds")});
    // The window is built here rather than in a KeyRun, so the listening host can record speech.
    // The keys are queued and started before CmTakeTest runs.
    ListeningHost host;
    TSpellWindow window(host, QStringLiteral("Wordlark"));
    window.show();
    window.SetupWindow();
    KeyDriver keys;
    QStringList spokenBeforeRepeat, spokenAfterRepeat;
    QString focusAfterRepeat;
    keys.Press(kDropDown, {Qt::Key_Return});
    keys.In(kTest, [&] {
        // The word is spoken once when its try opens. Repeat then speaks it again with no second
        // preparation, and focus goes back to the answer.
        spokenBeforeRepeat = host.spoken;
        KeyDriver::Key(Qt::Key_Backtab); // from the answer to Repeat
        KeyDriver::Key(Qt::Key_Return);
        spokenAfterRepeat = host.spoken;
        focusAfterRepeat = KeyDriver::FocusName();
        KeyDriver::Type(QStringLiteral("elephant"));
        KeyDriver::Key(Qt::Key_Return);
    });
    keys.Press(kScore, {Qt::Key_Return});
    keys.Start();
    window.CmTakeTest();

    EXPECT_TRUE(keys.Done()) << keys.Failures().join(u'\n').toStdString();
    EXPECT_TRUE(keys.Failures().isEmpty()) << keys.Failures().join(u'\n').toStdString();
    EXPECT_EQ(host.prepared, QStringList({"elephant"}));
    EXPECT_EQ(spokenBeforeRepeat, QStringList({"elephant"}));
    EXPECT_EQ(spokenAfterRepeat, QStringList({"elephant", "elephant"}));
    EXPECT_EQ(focusAfterRepeat, "Answer");
    EXPECT_TRUE(Added(QStringLiteral("logs/Sam.log"), KeyRun::kSamLog).startsWith("Sam week1 100 "))
        << ReadFile(QStringLiteral("logs/Sam.log")).toStdString();
}

TEST(TakeTestKeys, EscAtAFirstTryAsksAndEnterSaysNoAndTypingGoesOn) {
    KeyRun run;
    run.keys.Press(kDropDown, {Qt::Key_Return});
    // "ca" is typed before Esc, so the test can show that the text survives the stop question.
    run.keys.In(kTest, [] {
        KeyDriver::Type(QStringLiteral("ca"));
        KeyDriver::Key(Qt::Key_Escape);
    });
    QString question;
    run.keys.In(kStop, [&question] {
        question = QuestionText();
        // Enter answers No here, so the question closes and the same try goes on.
        KeyDriver::Key(Qt::Key_Return); // No is the default
    });
    QString typed;
    run.keys.In(kTest, [&typed] {
        // Typing continues after the kept "ca" and gives "cat", which is the first word, answered
        // right.
        KeyDriver::Type(QStringLiteral("t")); // after "ca", not over it
        auto* box = qobject_cast<QLineEdit*>(KeyDriver::Focus());
        typed = box != nullptr ? box->text() : QStringLiteral("(focus not in the answer)");
        KeyDriver::Key(Qt::Key_Return);
    });
    // The second word's first try: Esc asks again, and Yes stops.
    StopTest(run.keys);
    run.Run(&TSpellWindow::CmTakeTest);

    EXPECT_TRUE(run.keys.Done()) << run.keys.Failures().join(u'\n').toStdString();
    EXPECT_TRUE(run.keys.Failures().isEmpty()) << run.keys.Failures().join(u'\n').toStdString();
    EXPECT_EQ(question, "Stop the test? Your answers so far will not be kept.");
    EXPECT_EQ(typed, "cat");
    // Yes at the second word's first try stopped the test, so neither the log nor a words file was
    // written.
    EXPECT_EQ(ReadFile(QStringLiteral("logs/Sam.log")), KeyRun::kSamLog); // stopped: no score
    EXPECT_FALSE(QFile::exists(QStringLiteral("logs/Sam.words")));
}
