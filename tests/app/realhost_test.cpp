// The program's real host services on their own: message boxes and dialogs answered by real
// keys through their own modal loops, and input held back while a sound plays to its end.
#include "giveup.h"
#include "hostflags.h"
#include "keydriver.h"
#include "realhost.h"
#include "silentserver.h"
#include "wavefixture.h"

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

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace wl;
using namespace wl::test;

namespace {

// The window a message box or dialog belongs to, on the screen as the program's is.
class Owner final : public QWidget {
public:
    // Shown at once, so the boxes and dialogs have a visible window to be modal over.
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
    // Accepted so the event stops here; each key press adds one.
    void keyPressEvent(QKeyEvent* event) override {
        ++keys;
        event->accept();
    }
    // Releases are accepted but not counted, so a key click or mouse click adds exactly one.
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
    // Both are members rather than heap children. buttons_ is destroyed first, leaving the
    // dialog's child list before QDialog's destructor would delete it.
    QVBoxLayout layout_{this};
    QDialogButtonBox buttons_{QDialogButtonBox::Ok | QDialogButtonBox::Cancel};
};

// A real wave file: `ms` milliseconds of a 440 Hz tone.
bool WriteToneWav(const QString& path, int ms) {
    const QByteArray wav = ToneWave(ms);
    QFile file(path);
    // A short write counts as failure. The flush makes the bytes reach the file before the test
    // plays it.
    return file.open(QIODevice::WriteOnly) && file.write(wav) == wav.size() && file.flush();
}

} // namespace

// Each case answers one message box with real keys, sent from inside the box's own modal loop, and
// expects the Windows-style answer code.
TEST(RealHostMessageBox, AnswersForTheButtonTheKeysPress) {
    struct Case {
        const char* name;
        unsigned flags;
        std::vector<int> keys;
        int answer;
    };
    const unsigned yesNo = MB_YESNO | MB_ICONQUESTION;
    const unsigned ok = MB_OK | MB_ICONEXCLAMATION;
    // Esc answers No on a Yes/No box and OK on an OK box. Tab or Left moves the focus off the
    // default button before Enter, and Y or N pick their button whatever the default.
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
        // The driver waits for a window with this caption and presses the keys in it. It is
        // started before MessageBox, so it runs within the box's own loop.
        KeyDriver keys;
        keys.In(caption, [&c] {
            for (const int key : c.keys)
                KeyDriver::Key(key);
        });
        keys.Start();
        const GiveUp giveUp;
        const int answer = host.MessageBox(&owner, QStringLiteral("Go on?"), caption, c.flags);
        // Done with no failures shows that every key went to a window with the expected caption;
        // only then is the answer worth checking.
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
    // Execute reports an accepted dialog as IDOK and a rejected one as IDCANCEL, the same codes
    // MessageBox returns.
    RealHost host;
    Owner owner;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh dialog for each case, so one case's result never carries into the next.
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

// While a synchronous sound plays, the host keeps running events but must drop user input. The
// check is that one key or click sent then is not counted, while the same one sent afterwards is.
TEST(RealHostSound, KeysAndClicksDuringASynchronousSoundAreDropped) {
    struct Case {
        const char* name;
        std::function<void(InputCounter&)> send;
        // A pointer to member picks the counter each case checks, so one loop body serves both
        // keys and clicks.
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
    // PULSE_SERVER points at the silent socket only for this test. The scope guard puts the old
    // value back, even when an ASSERT below returns early.
    const QByteArray oldServer = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(dir.filePath(QStringLiteral("native"))));
    const auto restore = qScopeGuard([&oldServer] { qputenv("PULSE_SERVER", oldServer); });
    RealHost host;
    InputCounter target;
    target.resize(200, 100);
    target.show();
    // Synthetic events need the window mapped first.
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
        // A zero timer cannot fire before sndPlaySound runs events, because the test enters no
        // event loop until then. Because playing is set just before the call, the timer sees true
        // only while the sound holds the input.
        during.start(0);
        playing = true;
        host.sndPlaySound(tone, SND_SYNC);
        playing = false;
        // Without this the check below proves nothing: the event must have been sent while the
        // sound was still playing.
        ASSERT_TRUE(sentWhilePlaying) << "nothing was sent while the sound played";
        EXPECT_EQ(target.*c.count, 0);
        // The same event sent after the sound counts once, which shows the window itself does take
        // input.
        c.send(target);
        EXPECT_EQ(target.*c.count, 1);
        // Reset so the click case starts from zero too.
        target.keys = target.clicks = 0;
    }
}
