// Options at the keyboard: the tab order with the Browse buttons, and Browse's folder
// dialog answered by keys, through the real modal loops.
#include "support/keyrun.h"
#include "support/temphome.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace wl;
using namespace wl::test;

namespace {

const QString kOptions = QStringLiteral("Wordlark Options");
const QString kSoundFolder = QStringLiteral("Sound Files Folder");

void ExpectDriven(const KeyRun& run) {
    EXPECT_TRUE(run.keys.Done()) << run.keys.Failures().join(u'\n').toStdString();
    EXPECT_TRUE(run.keys.Failures().isEmpty()) << run.keys.Failures().join(u'\n').toStdString();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

QString Text(const char* name) {
    auto* edit =
        QApplication::activeModalWidget()->findChild<QLineEdit*>(QString::fromLatin1(name));
    return edit != nullptr ? edit->text() : QStringLiteral("(no %1)").arg(QLatin1String(name));
}

QString Shown(const char* name) {
    auto* label = QApplication::activeModalWidget()->findChild<QLabel*>(QString::fromLatin1(name));
    return label != nullptr ? label->toolTip() : QStringLiteral("(no %1)").arg(QLatin1String(name));
}

} // namespace

TEST(OptionsKeys, TabGoesFromEachFolderToItsBrowseButton) {
    KeyRun run;
    QStringList order;
    run.keys.In(kOptions, [&order] {
        order.append(KeyDriver::FocusName());
        for (int i = 0; i < 12; ++i) {
            KeyDriver::Key(Qt::Key_Tab);
            order.append(KeyDriver::FocusName());
        }
        KeyDriver::Key(Qt::Key_Escape);
    });
    run.Run(&TSpellWindow::CmOptions);
    ExpectDriven(run);
    EXPECT_EQ(order,
              QStringList({"Sound Files", "Browse for Sound Files", "Spelling Lists",
                           "Browse for Spelling Lists", "Event Logs", "Browse for Event Logs", "OK",
                           "Cancel", "Entries to Leave", "Play Startup Sound", "Play Exit Sound",
                           "Background Bitmap", "Sound Files"}));
}

// Space on Browse opens the folder dialog at the data folder (sounds/ is there but empty,
// so it opens there); a folder typed and Enter put it in the field relative, Enter then
// presses OK. Esc in the folder dialog leaves the field as it was.
TEST(OptionsKeys, BrowseByKeysFillsTheFieldAndEnterKeepsIt) {
    struct Case {
        const char* name;
        bool choose;
        QString kept;
    };
    const Case cases[] = {{"a folder typed and Enter", true, "voices/"}, {"Esc", false, "sounds/"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeyRun run;
        const TempHome home(run.dir.Path(QStringLiteral("home")));
        QDir().mkpath(QStringLiteral("voices"));
        const QString here = QDir::currentPath();
        run.keys.In(kOptions, [] {
            KeyDriver::Key(Qt::Key_Tab);
            KeyDriver::Key(Qt::Key_Space);
        });
        QString dialogFolder;
        run.keys.In(kSoundFolder, [&] {
            auto* edit = qobject_cast<QLineEdit*>(KeyDriver::Focus());
            dialogFolder = edit != nullptr ? QStringLiteral("typing") : KeyDriver::FocusName();
            if (c.choose) {
                KeyDriver::Type(QStringLiteral("voices"));
                KeyDriver::Key(Qt::Key_Return);
            } else {
                KeyDriver::Key(Qt::Key_Escape);
            }
        });
        // The completer may still be showing the name typed: Enter there takes it.
        QString field, shown, focus;
        run.keys.In(kOptions, [&] {
            field = Text("soundDirEdit");
            shown = Shown("soundDirShown");
            focus = KeyDriver::FocusName();
            KeyDriver::Key(Qt::Key_Return);
        });
        run.Run(&TSpellWindow::CmOptions);
        ExpectDriven(run);
        EXPECT_EQ(dialogFolder, "typing");
        EXPECT_EQ(field, c.kept);
        EXPECT_EQ(shown, here + "/" + c.kept.chopped(1));
        EXPECT_EQ(focus, c.choose ? "Sound Files" : "Browse for Sound Files");
        EXPECT_EQ(run.window->CurrentSettings().WavePath, c.kept);
    }
}
