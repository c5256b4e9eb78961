// Closing the main window while a test's sound plays: the window closes once the sound has
// ended, and the test ends there with nothing recorded, as a cancel at a first try does.
#include "support/decodegate.h"
#include "support/hangguard.h"
#include "support/keyrun.h"
#include "support/silentserver.h"
#include "support/wavefixture.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <chrono>

using namespace wl;
using namespace wl::test;

namespace {

const QString kTest = QStringLiteral("Wordlark - Taking Test");

ScriptedHost::DialogAction Answer(const QString& text) {
    return [text](QDialog& dialog) {
        Control<QLineEdit>(dialog, "answerEdit").setText(text);
        PressOk(dialog);
    };
}

// The program's real host, cutting its synchronous sounds off early, letting a test hold a
// decode and noting the files it plays.
class GatedHost final : public RealHost {
public:
    GatedHost() : RealHost(std::chrono::milliseconds(300)) {}
    using RealHost::Output;

    QStringList played;
    void sndPlaySound(const QString& path, unsigned flags) override {
        played.append(QFileInfo(path).fileName());
        RealHost::sndPlaySound(path, flags);
    }
};

// Notes every modal dialog with `caption` that opens, and closes it.
class DialogWatch final {
public:
    explicit DialogWatch(QString caption) : caption_(std::move(caption)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<QDialog*>(modal);
                dialog != nullptr && dialog->isVisible() && dialog->windowTitle() == caption_) {
                ++opened;
                dialog->reject();
            }
        });
        timer_.start(5);
    }
    int opened = 0;

private:
    QString caption_;
    QTimer timer_;
};

} // namespace

TEST(TakeTestClose, ClosingTheWindowDuringASoundEndsTheTestWithNothingRecorded) {
    struct Case {
        const char* name;
        QStringList answers;
        QString closingSound; // the window is closed during this sound's `nth` playing
        int nth;
    };
    const Case cases[] = {
        {"the first prompt", {}, QStringLiteral("wordis.wav"), 1},
        {"the second word's prompt", {QStringLiteral("cat")}, QStringLiteral("wordis.wav"), 2},
        {"an encouragement", {QStringLiteral("kat")}, QStringLiteral("wrong"), 1},
        // The score would come next.
        {"the last word's praise",
         {QStringLiteral("cat"), QStringLiteral("dog")},
         QStringLiteral("right"),
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowRun run(QuietSettings(QStringLiteral("Sarah"), QStringLiteral("week1")),
                      {{QStringLiteral("lists/week1.lst"), "cat\r\ndog\r\n"},
                       {QStringLiteral("logs/Sarah.log"), ""}}); // a child Wordlark knows
        run.host.OnDialog([](QDialog& d) { PressOk(d); });
        for (const QString& answer : c.answers)
            run.host.OnDialog(Answer(answer));
        int heard = 0;
        std::size_t closedAt = 0;
        run.host.soundOutput = [&](const QString& path, unsigned) {
            if (path.contains(c.closingSound) && ++heard == c.nth) {
                closedAt = run.host.calls.size();
                run.window->close();
            }
        };
        run.window->CmTakeTest();

        EXPECT_TRUE(run.window->Closed());
        EXPECT_TRUE(run.host.ScriptDone()) << "a dialog the test needed never opened";
        ASSERT_GT(closedAt, 0u) << "the sound was never played";
        // Nothing after the sound the window closed in: no word, dialog, box or fanfare.
        ASSERT_EQ(run.host.calls.size(), closedAt);
        EXPECT_EQ(ReadFile(QStringLiteral("logs/Sarah.log")), QByteArray());
    }
}

// At the keyboard, with the real host: the window system's close during the prompt is held
// until the prompt ends; then the window closes, the word is not said, no try is asked and
// the child's log gains nothing.
TEST(TakeTestClose, ClosingTheWindowDuringThePromptClosesItWhenThePromptEnds) {
    const SilentSoundServer silent;
    ASSERT_TRUE(silent.ok());
    TempWorkDir dir;
    WriteWorkDir(QuietSettings(QStringLiteral("Sam"), QStringLiteral("week1")),
                 {{QStringLiteral("lists/week1.lst"), "cat\r\ndog\r\n"},
                  {QStringLiteral("logs/Sam.log"), KeyRun::kSamLog},
                  {QStringLiteral("sounds/wordis.wav"), ToneWave(60000)},
                  {QStringLiteral("sounds/cat.wav"), ToneWave(300)}},
                 {QStringLiteral("sounds")});
    GatedHost host;
    auto window = std::make_unique<TSpellWindow>(host, QStringLiteral("Wordlark"));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->SetupWindow();

    GateOn gate(host.Output(), QStringLiteral("wordis.wav"));
    bool sent = false;
    bool openWhenSent = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (sent || !gate->Entered())
            return;
        sent = true;
        window->windowHandle()->close();
        QCoreApplication::processEvents();
        openWhenSent = window->isVisible();
        gate->Open();
    });
    poll.start(1);
    KeyDriver keys;
    // The setup opens with the user list dropped down; Enter there takes Sam and OK.
    keys.Press(KeyDriver::kDropDown, {Qt::Key_Return});
    keys.Start();
    const DialogWatch tries(kTest);
    {
        const HangGuard guard("Take Test closed during the prompt", std::chrono::seconds(60));
        window->CmTakeTest();
    }
    poll.stop();

    EXPECT_TRUE(keys.Done());
    EXPECT_TRUE(keys.Failures().isEmpty()) << keys.Failures().join(u'\n').toStdString();
    ASSERT_TRUE(sent) << "the prompt was never decoded";
    EXPECT_TRUE(openWhenSent) << "the window closed during the prompt";
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(window->Closed());
    EXPECT_EQ(tries.opened, 0) << "a try was asked after the window closed";
    EXPECT_EQ(host.played, QStringList{QStringLiteral("wordis.wav")})
        << "the word was played after the window closed";
    EXPECT_EQ(ReadFile(QStringLiteral("logs/Sam.log")), KeyRun::kSamLog);
    window.reset();
}
