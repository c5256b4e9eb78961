// How the commands on a chosen list read it: the words a test asks, or a warning.
#include "gui/lists/listreading.h"
#include "support/windowrun.h"

#include <gtest/gtest.h>

#include <functional>

using namespace wl;
using namespace wl::test;

// Each case writes one file, asks for the list "week1", and checks the words returned and that the
// host was never called.
TEST(ReadListForCommand, GivesTheWordsATestAsksAndSaysNothing) {
    struct Case {
        const char* name;
        const char* file; // in lists/
        QByteArray text;
        QStringList words;
    };
    // Blank lines and lines of a single letter are dropped; two letters are enough. For example,
    // "a", "cat", "", "I", "dog" gives cat and dog. The last case writes WEEK1.LST and still
    // expects it to be found when asked for week1.
    const Case cases[] = {
        {"blank and one-letter lines are no words",
         "week1.lst",
         "a\r\ncat\r\n\r\nI\r\ndog\r\n",
         {"cat", "dog"}},
        {"two letters make a word", "week1.lst", "at\r\nx\r\n", {"at"}},
        {"nothing but one-letter lines", "week1.lst", "a\r\n\r\nb\r\n", {}},
        {"the file's name in another letter case", "WEEK1.LST", "sun\r\n", {"sun"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh working directory for each case, so week1.lst from one case is never beside
        // WEEK1.LST from the next.
        TempWorkDir dir;
        WriteFile(QStringLiteral("lists/") + QString::fromLatin1(c.file), c.text);
        ScriptedHost host;
        // Takes the list directory and the bare name. The ".lst" ending is added inside, as the
        // warning path in the next test shows.
        const std::optional<QStringList> words =
            ReadListForCommand(host, nullptr, QStringLiteral("lists/"), QStringLiteral("week1"));
        // A list with no words is still a value, an empty one; only a file that cannot be opened
        // gives nullopt.
        ASSERT_TRUE(words.has_value());
        EXPECT_EQ(*words, c.words);
        // Not even a beep: a list with no words is reported by the commands, not here.
        EXPECT_TRUE(host.calls.empty());
    }
}

TEST(ReadListForCommand, AListThatCannotBeOpenedIsSaidWithItsPath) {
    TempWorkDir dir;
    // A directory named like a list exists but cannot be read as one, and it must get the same
    // warning as a missing file.
    QDir().mkpath(QStringLiteral("lists/folder.lst"));
    for (const char* name : {"missing", "folder"}) {
        SCOPED_TRACE(name);
        ScriptedHost host;
        EXPECT_FALSE(
            ReadListForCommand(host, nullptr, QStringLiteral("lists/"), QString::fromLatin1(name))
                .has_value());
        // Exactly two calls, in this order: the beep first, then the box.
        ASSERT_EQ(host.calls.size(), 2u);
        EXPECT_EQ(host.calls[0].kind, HostCall::Beep);
        EXPECT_EQ(host.calls[1].kind, HostCall::MessageBox);
        EXPECT_EQ(host.calls[1].caption, "File Error");
        // The path is the directory, the name and ".lst", for example "lists/folder.lst".
        EXPECT_EQ(host.calls[1].text,
                  QStringLiteral("Error in Opening File: lists/%1.lst").arg(QLatin1String(name)));
    }
}

// The three commands on a list read it alike: the same warning for a file that has
// gone, and the same rule for the words they take.
TEST(ReadListForCommand, TakeTestPrintAndRecordWordsReadTheListAlike) {
    struct Command {
        const char* name;
        std::function<void(TSpellWindow&)> run;
        const char* noWords; // how the command says the list has no words for it
    };
    // Each command pairs with the phrase it is expected to use when the list holds no word it can
    // take.
    const Command commands[] = {
        {"Take Test", [](TSpellWindow& w) { w.CmTakeTest(); }, "no words to test"},
        {"Print Spelling List", [](TSpellWindow& w) { w.CmPrintSpellingList(); },
         "no words to print"},
        {"Record Words", [](TSpellWindow& w) { w.CmRecordWords(); }, "no words to record"},
    };
    for (const Command& command : commands) {
        SCOPED_TRACE(command.name);
        for (const bool gone : {true, false}) {
            SCOPED_TRACE(gone ? "the file has gone" : "only one-letter lines");
            // The settings name week1 as the last list. The list holds only one-letter and blank
            // lines, and the log file starts empty.
            WindowRun run(QuietSettings(QStringLiteral("Sam"), QStringLiteral("week1")),
                          {{QStringLiteral("lists/week1.lst"), "a\r\n\r\nb\r\n"},
                           {QStringLiteral("logs/Sam.log"), QByteArray()}});
            // Chosen in the setup dialog, then gone before it is read.
            if (gone) {
                // The settings still name week1, so the setup dialog offers it even though the
                // file is gone.
                ASSERT_TRUE(QFile::remove(QStringLiteral("lists/week1.lst")));
            }
            // Every dialog is answered with OK, which accepts the setup dialog's choice.
            run.host.OnDialog([](QDialog& d) { PressOk(d); });
            command.run(*run.window);
            EXPECT_TRUE(run.host.ScriptDone());
            // A second Dialog call would mean the command went on past the unreadable or wordless
            // list.
            EXPECT_EQ(run.host.CallsOf(HostCall::Dialog).size(), 1u); // the setup dialog only
            const auto boxes = run.host.CallsOf(HostCall::MessageBox);
            ASSERT_EQ(boxes.size(), 1u);
            if (gone) {
                EXPECT_EQ(boxes[0].caption, "File Error");
                EXPECT_EQ(boxes[0].text, "Error in Opening File: lists/week1.lst");
            } else {
                // Only the command's own phrase is matched, since the full wording around it
                // differs per command; the streamed text shows the whole box on failure.
                EXPECT_TRUE(boxes[0].text.contains(QLatin1String(command.noWords)))
                    << boxes[0].text.toStdString();
            }
        }
    }
}
