// The German translation from the build tree: which languages load it, and a test
// taken in German at the keyboard.
#include "core/app/translations.h"
#include "gui/spelltest/tspelldlg.h"
#include "support/keyrun.h"
#include "support/scriptedhost.h"
#include "support/temphome.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace wl;
using namespace wl::test;

namespace {

// Folder of the build tree's translation files, fixed at build time by the
// WORDLARK_BUILD_TRANSLATIONS_DIR macro. Every German load in these tests reads from it.
const QString kBuildDir = QStringLiteral(WORDLARK_BUILD_TRANSLATIONS_DIR);

// Takes back every translation LoadTranslations installed, so each test starts in English.
void UnloadTranslations() {
    // Only direct children of the application are taken. findChildren hands back its own list, so
    // deleting inside the loop does not change the list being walked. Deleting a QTranslator takes
    // it out of the application, and translate() then falls back to the source text.
    const auto translators = qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly);
    for (QTranslator* translator : translators)
        delete translator;
}

// Scope guard for a German session. The constructor loads de-DE from the build folder, and the
// destructor unloads every translator even when an ASSERT ends the test early, so later tests
// start in English. Copying is deleted so the unload runs once, and loaded keeps the result for
// the test to assert on.
struct German {
    German() {
        loaded = LoadTranslations(*qApp, QStringList{QStringLiteral("de-DE")}, {kBuildDir});
    }
    ~German() { UnloadTranslations(); }
    German(const German&) = delete;
    German& operator=(const German&) = delete;
    bool loaded = false;
};

// What the dialog that takes keys shows: its caption, then the texts of its visible
// labels and buttons, sorted.
QStringList Shown() {
    // The modal dialog in front is the one taking keys. With none, a one-item marker list is
    // returned so that the comparison with the expected texts fails with a readable value.
    QWidget* window = QApplication::activeModalWidget();
    if (window == nullptr)
        return {QStringLiteral("(no dialog)")};
    QStringList texts;
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (label->isVisible() && !label->text().isEmpty())
            texts.append(label->text());
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->isVisible() && !button->text().isEmpty())
            texts.append(button->text());
    // Labels and buttons are sorted together so that the order in which widgets were created does
    // not matter. The caption goes in front only after sorting, which is the layout that Sorted()
    // rebuilds for the expected lists.
    std::sort(texts.begin(), texts.end());
    texts.prepend(window->windowTitle());
    return texts;
}

// The Repeat button's face as a child sees it, raised.
QImage RepeatFace() {
    ScriptedHost host;
    TTestXfer test{QString(), QStringLiteral("Word #1 of 1"), QString()};
    TSpellDlg dialog(nullptr, host, test, QString());
    // The button is found by its object name, repeatButton. Its icon is drawn at the button's own
    // icon size, which the test below expects to be 54×38.
    const auto* repeat = dialog.findChild<QPushButton*>(QStringLiteral("repeatButton"));
    return repeat->icon().pixmap(repeat->iconSize()).toImage();
}

// How many pixels the caption darkens, right of the question mark.
int CaptionInk(const QImage& face) {
    // Counts pixels darker than mid-grey (gray value under 128) from column 18 up to width minus
    // 4. For the 54-pixel face that is columns 18 to 50: 33 columns of 38 rows, at most 1254
    // pixels.
    int ink = 0;
    for (int y = 0; y < face.height(); ++y)
        for (int x = 18; x < face.width() - 3; ++x)
            ink += qGray(face.pixel(x, y)) < 128 ? 1 : 0;
    return ink;
}

// Takes the list by value and sorts all but its first item. An expected list written as caption
// first, then texts in any order, therefore matches what Shown() returns.
QStringList Sorted(QStringList texts) {
    std::sort(texts.begin() + 1, texts.end());
    return texts;
}

} // namespace

// Each case loads from either a locale or a language list, then checks a plain message and one
// with %1 and %2, so the German form must keep both placeholders: arg(3).arg(7) gives Wort 3 von
// 7. The cases expect German to win unless English comes first, a missing folder to be passed
// over, and no folders to load nothing.
TEST(LoadTranslations, GermanForGermanSpeakersOnlyAndEnglishOtherwise) {
    struct Case {
        const char* name;
        QStringList languages; // empty: the locale below
        const char* locale;
        QStringList dirs;
        bool loads;
    };
    const QStringList build{kBuildDir};
    const Case cases[] = {
        {"de_DE", {}, "de_DE", build, true},
        {"de_AT", {}, "de_AT", build, true},
        {"German second", {"fr-FR", "de-DE"}, nullptr, build, true},
        {"German after a language with no translation", {"xx", "pt", "de"}, nullptr, build, true},
        {"the build dir after a missing one", {}, "de_DE", {"/nonexistent", kBuildDir}, true},
        {"C", {}, "C", build, false},
        {"en_US", {}, "en_US", build, false},
        {"en_GB", {}, "en_GB", build, false},
        {"unknown language", {}, "xx", build, false},
        {"English before German", {"en-GB", "de-DE"}, nullptr, build, false},
        {"French only", {"fr-FR", "fr"}, nullptr, build, false},
        {"missing dir", {}, "de_DE", {"/nonexistent/translations"}, false},
        {"no dirs", {}, "de_DE", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool loaded =
            c.locale != nullptr
                ? LoadTranslations(*qApp, QLocale(QString::fromLatin1(c.locale)), c.dirs)
                : LoadTranslations(*qApp, c.languages, c.dirs);
        EXPECT_EQ(loaded, c.loads);
        EXPECT_EQ(QCoreApplication::translate("TScoreDlg", "Your Score"),
                  c.loads ? QStringLiteral("Dein Ergebnis") : QStringLiteral("Your Score"));
        EXPECT_EQ(QCoreApplication::translate("TestSession", "Word #%1 of %2").arg(3).arg(7),
                  c.loads ? QStringLiteral("Wort 3 von 7") : QStringLiteral("Word #3 of 7"));
        // Unloading after every case, even after a failed load, keeps one case's German out of the
        // next case's English check.
        UnloadTranslations();
    }
}

TEST(GermanTest, AChildTakesATestInGermanAtTheKeyboard) {
    German german;
    ASSERT_TRUE(german.loaded);
    KeyRun run;
    const QString setup = QStringLiteral("Wordlark – Test vorbereiten");
    const QString test = QStringLiteral("Wordlark – Test läuft");
    const QString score = QStringLiteral("Dein Ergebnis");
    QStringList setupShown, firstWord, correct, firstScore, practice;

    // The steps below are only queued by window caption. They act once run.Run starts the Take
    // Test command, each In step while a window with that caption is up.
    run.keys.Press(KeyDriver::kDropDown, {Qt::Key_Escape});
    run.keys.In(setup, [&] {
        setupShown = Shown();
        KeyDriver::Key(Qt::Key_Return);
    });
    run.keys.In(test, [&] {
        firstWord = Shown();
        KeyDriver::Type(QStringLiteral("cat"));
        KeyDriver::Key(Qt::Key_Return);
    });
    // After cat is right, the second word is missed three times. The program then shows its right
    // spelling, dog, so the score is 1 of 2, or 50%, and the practice round holds just that word.
    for (int i = 0; i < 3; ++i)
        run.keys.Answer(test, QStringLiteral("dgo"));
    run.keys.In(QStringLiteral("Richtige Schreibweise"), [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        correct = {box != nullptr ? box->text() : QStringLiteral("(no message box)")};
        // Only the caption is taken from Shown(), since the message text already comes from the
        // box itself.
        correct += Shown().mid(0, 1);
        KeyDriver::Key(Qt::Key_Return);
    });
    run.keys.In(score, [&] {
        firstScore = Shown();
        // The German accelerator of "Fehlerwörter üben"; the English Alt+P does nothing.
        KeyDriver::Key(Qt::Key_P, Qt::AltModifier);
        KeyDriver::Key(Qt::Key_F, Qt::AltModifier);
    });
    run.keys.In(test, [&] {
        practice = Shown();
        KeyDriver::Type(QStringLiteral("dog"));
        KeyDriver::Key(Qt::Key_Return);
    });
    // Esc on the score after the practice round must close it; the check after the run finds no
    // modal dialog left.
    run.keys.Press(score, {Qt::Key_Escape});
    run.Run(&TSpellWindow::CmTakeTest);

    EXPECT_TRUE(run.keys.Done()) << run.keys.Failures().join(u'\n').toStdString();
    EXPECT_TRUE(run.keys.Failures().isEmpty()) << run.keys.Failures().join(u'\n').toStdString();
    EXPECT_EQ(setupShown, Sorted({setup, "Abbrechen", "Benutzer:", "OK", "Wörterliste:"}));
    EXPECT_EQ(firstWord, Sorted({test, "Abbrechen", "OK", "Schreib das Wort:", "Wort 1 von 2"}));
    EXPECT_EQ(correct,
              QStringList({"\nSo schreibt man das Wort richtig:\n\ndog", "Richtige Schreibweise"}));
    EXPECT_EQ(firstScore, Sorted({score, "&Fehlerwörter üben", "50%", "Dein Ergebnis:", "OK",
                                  "Test geschafft!"}));
    EXPECT_EQ(practice, Sorted({test, "Abbrechen", "OK", "Schreib das Wort:", "Wort 1 von 1"}));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "Esc left the score open";
    // The log keeps its own form, whatever the language.
    const QByteArray added = ReadFile(QStringLiteral("logs/Sam.log")).mid(KeyRun::kSamLog.size());
    // The new line is whatever follows the log that KeyRun starts with. Only its start and end are
    // checked, so the date and time between them may be anything, while the a.m./p.m. ending stays
    // English.
    EXPECT_TRUE(added.startsWith("Sam week1 50 ")) << added.toStdString();
    EXPECT_TRUE(added.endsWith(".m.\r\n")) << added.toStdString();
}

TEST(GermanTest, EscCancelsTheSetupAndTheMenusSpeakGerman) {
    German german;
    ASSERT_TRUE(german.loaded);
    KeyRun run;
    QStringList menus;
    for (const QAction* action : run.window->menuBar()->actions())
        menus.append(action->text());
    EXPECT_EQ(menus, QStringList({"&Datei", "&Test machen", "&Wiederholen", "&Extras", "&Optionen",
                                  "&Hilfe", "&Über"}));

    QStringList shown;
    run.keys.Press(KeyDriver::kDropDown, {Qt::Key_Escape});
    run.keys.In(QStringLiteral("Wordlark – Test vorbereiten"), [&] {
        shown = Shown();
        KeyDriver::Key(Qt::Key_Escape);
    });
    run.Run(&TSpellWindow::CmTakeTest);

    EXPECT_TRUE(run.keys.Done()) << run.keys.Failures().join(u'\n').toStdString();
    EXPECT_TRUE(run.keys.Failures().isEmpty()) << run.keys.Failures().join(u'\n').toStdString();
    // A non-empty list shows that the setup dialog did come up before Esc closed it. The unchanged
    // log shows that no test was taken.
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "Esc left the setup open";
    EXPECT_EQ(ReadFile(QStringLiteral("logs/Sam.log")), KeyRun::kSamLog);
}

TEST(GermanTest, TheRepeatPictureIsCaptionedInTheUsersLanguage) {
    // The English face is drawn before any German guard exists, and the German one inside its own
    // scope. The guard's destructor has therefore unloaded German before the last comparison.
    const QImage english = RepeatFace();
    QImage german;
    {
        German loaded;
        ASSERT_TRUE(loaded.loaded);
        german = RepeatFace();
    }
    EXPECT_EQ(english.size(), QSize(54, 38));
    EXPECT_GT(CaptionInk(english), 40) << "no caption on the English face";
    EXPECT_GT(CaptionInk(german), 40) << "no caption on the German face";
    EXPECT_NE(english, german);
    // Back in English, the same face as before.
    EXPECT_EQ(RepeatFace(), english);
}

// Qt's own file and folder dialogs speak the user's language too, from Qt's translation
// loaded beside the program's.
TEST(GermanTest, QtsFileAndFolderDialogsSpeakGerman) {
    const QString qm = QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                           .filePath(QStringLiteral("qtbase_de.qm"));
    // Skips when Qt's German catalogue is absent, because the Abbrechen check below needs Qt's own
    // translation, not the program's.
    if (!QFileInfo::exists(qm))
        GTEST_SKIP() << "Qt's German translation is not installed (" << qm.toStdString()
                     << "): the package qt6-translations-l10n brings it";
    TempWorkDir dir;
    const TempHome home(dir.Path(QStringLiteral("home")));
    German german;
    ASSERT_TRUE(german.loaded);
    RealHost host;
    struct Case {
        const char* name;
        std::function<QString()> open;
    };
    const QString caption = QStringLiteral("Ein Ordner");
    const Case cases[] = {
        {"folder dialog",
         [&] { return host.GetExistingDirectory(nullptr, caption, QDir::currentPath()); }},
        {"save dialog",
         [&] {
             return host.GetSaveFileName(nullptr, caption, QDir::current().filePath("a.pdf"),
                                         QStringLiteral("PDF (*.pdf)"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh driver for each case. Start comes before open() because the dialog call blocks
        // until its dialog closes, and the queued Esc is what closes it, so open() returns an
        // empty string.
        KeyDriver keys;
        QStringList buttons;
        keys.In(caption, [&buttons] {
            for (const QPushButton* button :
                 QApplication::activeModalWidget()->findChildren<QPushButton*>()) {
                if (button->isVisible())
                    buttons.append(button->text());
            }
            KeyDriver::Key(Qt::Key_Escape);
        });
        keys.Start();
        EXPECT_EQ(c.open(), QString());
        EXPECT_TRUE(keys.Done()) << keys.Failures().join(u'\n').toStdString();
        EXPECT_TRUE(keys.Failures().isEmpty()) << keys.Failures().join(u'\n').toStdString();
        // Finding Abbrechen and no Cancel among the visible push buttons shows that Qt's
        // translation was loaded beside the program's.
        EXPECT_TRUE(buttons.contains(QStringLiteral("Abbrechen")))
            << buttons.join(u'|').toStdString();
        EXPECT_FALSE(buttons.contains(QStringLiteral("Cancel")))
            << buttons.join(u'|').toStdString();
    }
}
