// Options at the keyboard: the tab order with the Browse buttons, and Browse's folder
// dialog answered by keys, through the real modal loops.
#include "support/keyrun.h"
#include "support/temphome.h"

#include <QApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace wl;
using namespace wl::test;

namespace {

const QString kOptions = QStringLiteral("Wordlark Options");
const QString kSoundFolder = QStringLiteral("Sound Files Folder");

QString Text(const char* name) {
    auto* edit =
        QApplication::activeModalWidget()->findChild<QLineEdit*>(QString::fromLatin1(name));
    return edit != nullptr ? edit->text() : QStringLiteral("(no %1)").arg(QLatin1String(name));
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

// Space on Browse opens the folder dialog with its file name box taking keys; Esc there
// leaves the field as it was and the focus on Browse, and Enter then presses it again.
TEST(OptionsKeys, BrowseOpensTheFolderDialogAndEscThereKeepsTheField) {
    KeyRun run;
    const TempHome home(run.dir.Path(QStringLiteral("home")));
    run.keys.In(kOptions, [] {
        KeyDriver::Key(Qt::Key_Tab);
        KeyDriver::Key(Qt::Key_Space);
    });
    QStringList typing;
    const auto escape = [&typing] {
        typing.append(qobject_cast<QLineEdit*>(KeyDriver::Focus()) != nullptr
                          ? QStringLiteral("file name box")
                          : KeyDriver::FocusName());
        KeyDriver::Key(Qt::Key_Escape);
    };
    run.keys.In(kSoundFolder, escape);
    QString field, focus;
    run.keys.In(kOptions, [&] {
        field = Text("soundDirEdit");
        focus = KeyDriver::FocusName();
        KeyDriver::Key(Qt::Key_Return);
    });
    run.keys.In(kSoundFolder, escape);
    run.keys.Press(kOptions, {Qt::Key_Escape});
    run.Run(&TSpellWindow::CmOptions);
    ExpectDriven(run);
    EXPECT_EQ(typing, QStringList({"file name box", "file name box"}));
    EXPECT_EQ(field, "sounds/");
    EXPECT_EQ(focus, "Browse for Sound Files");
    EXPECT_EQ(run.window->CurrentSettings().WavePath, "sounds/");
}
