// The program's real host services on their own: message boxes and dialogs answered by real
// keys through their own modal loops, and input held back while a sound plays to its end.
#include "core/app/hostflags.h"
#include "gui/app/realhost.h"
#include "support/decodegate.h"
#include "support/giveup.h"
#include "support/hangguard.h"
#include "support/keydriver.h"
#include "support/silentserver.h"
#include "support/waitfor.h"
#include "support/wavefixture.h"

#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

using namespace wl;
using namespace wl::test;

namespace {

// The window a message box or dialog belongs to, on the screen as the program's is.
class Owner final : public QWidget {
public:
    Owner() {
        setWindowTitle(QStringLiteral("Owner"));
        resize(300, 200);
        show();
    }
};

// A window that counts the keys and clicks reaching it.
class InputCounter final : public QWidget {
public:
    int keys = 0;
    int clicks = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        ++keys;
        event->accept();
    }
    void keyReleaseEvent(QKeyEvent* event) override { event->accept(); }
    void mousePressEvent(QMouseEvent* event) override {
        ++clicks;
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
};

// An OK and Cancel dialog as the program's are: OK is the default button.
class OkCancelDialog final : public QDialog {
public:
    static inline const QString kCaption = QStringLiteral("Pick");

    explicit OkCancelDialog(QWidget* owner) : QDialog(owner) {
        setWindowTitle(kCaption);
        layout_.addWidget(&buttons_);
        connect(&buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(&buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    }

private:
    QVBoxLayout layout_{this};
    QDialogButtonBox buttons_{QDialogButtonBox::Ok | QDialogButtonBox::Cancel};
};

// A real wave file: `ms` milliseconds of a 440 Hz tone.
bool WriteToneWav(const QString& path, int ms) {
    const QByteArray wav = ToneWave(ms);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(wav) == wav.size() && file.flush();
}

} // namespace

TEST(RealHostMessageBox, AnswersForTheButtonTheKeysPress) {
    struct Case {
        const char* name;
        unsigned flags;
        std::vector<int> keys;
        int answer;
    };
    const unsigned yesNo = MB_YESNO | MB_ICONQUESTION;
    const unsigned ok = MB_OK | MB_ICONEXCLAMATION;
    const Case cases[] = {
        {"Enter on the default Yes", yesNo, {Qt::Key_Return}, IDYES},
        {"Y for Yes", yesNo, {Qt::Key_Y}, IDYES},
        {"N for No", yesNo, {Qt::Key_N}, IDNO},
        {"Tab to No, Enter", yesNo, {Qt::Key_Tab, Qt::Key_Return}, IDNO},
        {"Esc", yesNo, {Qt::Key_Escape}, IDNO},
        {"Enter on the default No", yesNo | MB_DEFBUTTON2, {Qt::Key_Return}, IDNO},
        {"Tab to Yes, Enter", yesNo | MB_DEFBUTTON2, {Qt::Key_Tab, Qt::Key_Return}, IDYES},
        {"Left to Yes, Enter", yesNo | MB_DEFBUTTON2, {Qt::Key_Left, Qt::Key_Return}, IDYES},
        {"Y for Yes when No is the default", yesNo | MB_DEFBUTTON2, {Qt::Key_Y}, IDYES},
        {"Esc when No is the default", yesNo | MB_DEFBUTTON2, {Qt::Key_Escape}, IDNO},
        {"Enter on OK", ok, {Qt::Key_Return}, IDOK},
        {"Esc on an OK box", ok, {Qt::Key_Escape}, IDOK},
    };
    RealHost host;
    Owner owner;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString caption = QStringLiteral("Question");
        KeyDriver keys;
        keys.In(caption, [&c] {
            for (const int key : c.keys)
                KeyDriver::Key(key);
        });
        keys.Start();
        const GiveUp giveUp;
        const int answer = host.MessageBox(&owner, QStringLiteral("Go on?"), caption, c.flags);
        EXPECT_TRUE(keys.Done());
        EXPECT_EQ(keys.Failures().join(u'\n'), QString());
        EXPECT_FALSE(giveUp.Fired()) << "the box stayed open after the keys";
        EXPECT_EQ(answer, c.answer);
    }
}

TEST(RealHostExecute, AcceptedIsOkAndRejectedIsCancel) {
    struct Case {
        const char* name;
        std::vector<int> keys;
        int result;
    };
    const Case cases[] = {
        {"Enter on the default OK", {Qt::Key_Return}, IDOK},
        {"Esc", {Qt::Key_Escape}, IDCANCEL},
        {"Tab to Cancel, Enter", {Qt::Key_Tab, Qt::Key_Return}, IDCANCEL},
    };
    RealHost host;
    Owner owner;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OkCancelDialog dialog(&owner);
        KeyDriver keys;
        keys.In(OkCancelDialog::kCaption, [&c] {
            for (const int key : c.keys)
                KeyDriver::Key(key);
        });
        keys.Start();
        const GiveUp giveUp;
        const int result = host.Execute(dialog);
        EXPECT_TRUE(keys.Done());
        EXPECT_EQ(keys.Failures().join(u'\n'), QString());
        EXPECT_FALSE(giveUp.Fired()) << "the dialog stayed open after the keys";
        EXPECT_EQ(result, c.result);
    }
}

TEST(RealHostSound, KeysAndClicksDuringASynchronousSoundAreDropped) {
    struct Case {
        const char* name;
        std::function<void(InputCounter&)> send;
        int InputCounter::*count;
    };
    const Case cases[] = {
        {"key", [](InputCounter& w) { QTest::keyClick(&w, Qt::Key_A); }, &InputCounter::keys},
        {"click", [](InputCounter& w) { QTest::mouseClick(&w, Qt::LeftButton); },
         &InputCounter::clicks},
    };
    QTemporaryDir dir;
    const QString tone = dir.filePath(QStringLiteral("tone.wav"));
    ASSERT_TRUE(WriteToneWav(tone, 300));
    // A server that never answers: each synchronous sound waits its longest for the output
    // to open, and the events it lets through meanwhile are what is checked.
    const SilentServer server(dir.filePath(QStringLiteral("native")));
    ASSERT_TRUE(server.ok());
    const QByteArray oldServer = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(dir.filePath(QStringLiteral("native"))));
    const auto restore = qScopeGuard([&oldServer] { qputenv("PULSE_SERVER", oldServer); });
    RealHost host;
    InputCounter target;
    target.resize(200, 100);
    target.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&target));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool playing = false;
        bool sentWhilePlaying = false;
        // Fires in the first pass of the event loop the sound keeps running.
        QTimer during;
        during.setSingleShot(true);
        QObject::connect(&during, &QTimer::timeout, [&] {
            sentWhilePlaying = playing;
            c.send(target);
        });
        during.start(0);
        playing = true;
        host.sndPlaySound(tone, SND_SYNC);
        playing = false;
        ASSERT_TRUE(sentWhilePlaying) << "nothing was sent while the sound played";
        EXPECT_EQ(target.*c.count, 0);
        c.send(target);
        EXPECT_EQ(target.*c.count, 1);
        target.keys = target.clicks = 0;
    }
}

namespace {

// The program's real host, cutting its synchronous sounds off early and letting a test hold
// a decode.
class GatedHost final : public RealHost {
public:
    GatedHost() : RealHost(std::chrono::milliseconds(300)) {}
    using RealHost::Output;
};

// A top-level window that counts the close events it takes, and takes them.
class CloseCounter final : public QWidget {
public:
    int closes = 0;
    bool painted = false;
    std::function<void()> onPaint;

protected:
    void closeEvent(QCloseEvent* event) override {
        ++closes;
        event->accept();
    }
    void paintEvent(QPaintEvent*) override {
        painted = true;
        if (onPaint)
            onPaint();
    }
};

} // namespace

// A request to close a window while a synchronous sound plays is held, not lost: the window
// stays open and takes no close event until the sound has ended, and then it closes.
TEST(RealHostSound, ACloseRequestDuringASynchronousSoundClosesTheWindowWhenItEnds) {
    struct Case {
        const char* name;
        std::function<void(QWidget&)> close;
    };
    const Case cases[] = {
        // As the window manager's close button and Alt+F4 ask.
        {"from the window system", [](QWidget& w) { w.windowHandle()->close(); }},
        {"by the program", [](QWidget& w) { w.close(); }},
    };
    QTemporaryDir dir;
    const QString tone = dir.filePath(QStringLiteral("wordis.wav"));
    ASSERT_TRUE(WriteToneWav(tone, 60000));
    const SilentSoundServer silent;
    ASSERT_TRUE(silent.ok());
    GatedHost host;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CloseCounter target;
        target.resize(200, 100);
        target.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&target));
        GateOn gate(host.Output(), QStringLiteral("wordis.wav"));
        bool sent = false;
        bool openWhenSent = false;
        int closesWhenSent = -1;
        // Once the sound is in the output's hands, the close is asked for; the sound goes on
        // only after that.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (sent || !gate->Entered())
                return;
            sent = true;
            c.close(target);
            QCoreApplication::processEvents();
            openWhenSent = target.isVisible();
            closesWhenSent = target.closes;
            gate->Open();
        });
        poll.start(1);
        host.sndPlaySound(tone, SND_SYNC);
        poll.stop();
        ASSERT_TRUE(sent) << "the close was never asked for while the sound played";
        EXPECT_TRUE(gate->OpenedInTime());
        EXPECT_TRUE(openWhenSent) << "the window closed during the sound";
        EXPECT_EQ(closesWhenSent, 0);
        EXPECT_FALSE(target.isVisible()) << "the window was not closed after the sound";
        EXPECT_EQ(target.closes, 1);
    }
}

// A large sound is decoded beside the window: it repaints while the decode is held, whether
// the call waits for the sound or not.
TEST(RealHostSound, TheWindowPaintsWhileALargeSoundDecodes) {
    struct Case {
        const char* name;
        unsigned flags;
    };
    const Case cases[] = {{"sync", SND_SYNC}, {"async", SND_ASYNC}};
    QTemporaryDir dir;
    const QString large = dir.filePath(QStringLiteral("large.wav"));
    ASSERT_TRUE(WriteToneWav(large, 5 * 60 * 1000)); // 13 MB
    const SilentSoundServer silent;
    ASSERT_TRUE(silent.ok());
    GatedHost host;
    CloseCounter window;
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GateOn gate(host.Output(), QStringLiteral("large.wav"));
        bool paintedWhileHeld = false;
        window.onPaint = [&] {
            if (gate->Entered() && !gate->OpenedInTime()) {
                paintedWhileHeld = true;
                gate->Open();
            }
        };
        // Asks for a paint once the decode is under way.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (gate->Entered())
                window.update();
        });
        poll.start(1);
        const HangGuard guard(std::string("a large sound, ") + c.name, std::chrono::seconds(30));
        host.sndPlaySound(large, c.flags);
        EXPECT_TRUE(WaitFor([&] { return paintedWhileHeld; }, 10000));
        poll.stop();
        window.onPaint = nullptr;
        EXPECT_TRUE(gate->OpenedInTime());
        EXPECT_NE(gate->Decoder(), std::this_thread::get_id());
    }
}

// A message box is wide enough for its caption in a window manager's bold title font, beside
// the window's icon and three buttons, each about as wide as a title bar is high: a caption
// longer than the text, as the program's are, is not cut.
TEST(RealHostMessageBox, IsWideEnoughForItsCaption) {
    struct Case {
        const char* caption;
        const char* text;
    };
    const Case cases[] = {
        {"Correct Spelling", "\nThe Correct Spelling Is:\n\ngo"},
        {"Wordlark could not keep the score", "No."},
        {"File Error", "Unable to open 'WORDLARK.BMP'"},
    };
    RealHost host;
    Owner owner;
    QFont title = QApplication::font("QMdiSubWindowTitleBar");
    title.setBold(true);
    const QFontMetrics metrics(title);
    const int bar = metrics.height() + 4;
    for (const Case& c : cases) {
        const QString caption = QString::fromUtf8(c.caption);
        SCOPED_TRACE(c.caption);
        int width = 0;
        KeyDriver keys;
        keys.In(caption, [&width] {
            width = QApplication::activeModalWidget()->width();
            KeyDriver::Key(Qt::Key_Return);
        });
        keys.Start();
        const GiveUp giveUp;
        host.MessageBox(&owner, QString::fromUtf8(c.text), caption, MB_OK | MB_ICONEXCLAMATION);
        EXPECT_TRUE(keys.Done());
        EXPECT_FALSE(giveUp.Fired());
        EXPECT_GE(width, metrics.horizontalAdvance(caption) + 4 * bar)
            << "caption " << metrics.horizontalAdvance(caption) << " px, bar " << bar << " px";
    }
}
