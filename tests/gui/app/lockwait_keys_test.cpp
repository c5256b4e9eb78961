// The real wait for a lock: its box under real keys through its own modal loop, and
// the windows painted all the while.
#include "core/app/filelock.h"
#include "core/eventlog/logfile.h"
#include "gui/app/realhost.h"
#include "support/giveup.h"
#include "support/keydriver.h"
#include "support/workdir.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPainter>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace wl;
using namespace wl::test;
using namespace std::chrono_literals;

namespace {

const QString kCaption = QStringLiteral("File in Use");

// The program's window, counting its paints.
class PaintCounter final : public QWidget {
public:
    PaintCounter() {
        setWindowTitle(QStringLiteral("Wordlark"));
        resize(300, 200);
        show();
    }
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        ++paints;
        QPainter(this).fillRect(rect(), Qt::white);
    }
};

// Counts the wait boxes shown (the question "Try again?" has the same caption).
class BoxWatcher final : public QObject {
public:
    BoxWatcher() { qApp->installEventFilter(this); }
    ~BoxWatcher() override { qApp->removeEventFilter(this); }
    BoxWatcher(const BoxWatcher&) = delete;
    BoxWatcher& operator=(const BoxWatcher&) = delete;
    int shown = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* dialog = qobject_cast<QDialog*>(watched);
            if (dialog != nullptr && dialog->windowTitle() == kCaption &&
                dialog->findChild<QLabel*>(QStringLiteral("waitText")) != nullptr)
                ++shown;
        }
        return false;
    }
};

} // namespace

TEST(WaitBoxKeys, EscOrEnterOnCancelEndsTheWaitAsCancelled) {
    struct Case {
        const char* name;
        int key;
    };
    const Case cases[] = {{"Esc", Qt::Key_Escape}, {"Enter on Cancel", Qt::Key_Return}};
    RealHost host;
    PaintCounter owner;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int attempts = 0;
        KeyDriver keys;
        keys.In(kCaption, [&c] {
            auto* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            auto* text = box->findChild<QLabel*>(QStringLiteral("waitText"));
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->text(), QStringLiteral("Waiting for logs/Sam.log\u2026"));
            EXPECT_EQ(KeyDriver::FocusName(), QStringLiteral("Cancel"));
            KeyDriver::Key(c.key);
        });
        keys.Start();
        const GiveUp giveUp;
        const WaitResult result = host.WaitWithCancel(
            &owner, QStringLiteral("Waiting for logs/Sam.log\u2026"), kCaption, 60s, [&attempts] {
                ++attempts;
                return false;
            });
        EXPECT_TRUE(keys.Done());
        EXPECT_EQ(keys.Failures().join(u'\n'), QString());
        EXPECT_FALSE(giveUp.Fired()) << "the box stayed open after the key";
        EXPECT_EQ(result, WaitResult::Cancelled);
        EXPECT_GT(attempts, 1); // tried all the while, not once
    }
}

// The other Wordlark, here a lock held in this process, lets go only once the window
// has painted during the wait: a wait that kept the window from painting would never
// get the lock and would end by its time.
TEST(WaitBoxKeys, TheWindowIsPaintedWhileWaitingBeforeAndDuringTheBox) {
    for (const bool boxShown : {false, true}) {
        SCOPED_TRACE(boxShown ? "while the box is up" : "before the box");
        TempWorkDir dir;
        WriteFile(QStringLiteral("logs/Sam.log"), "");
        RealHost host;
        PaintCounter window;
        QApplication::processEvents();
        auto other = std::make_unique<FileLock>(QStringLiteral("logs/Sam.log"));
        ASSERT_TRUE(other->Acquire(0ms));
        int paintsBefore = -1; // set when the window is asked to paint
        const auto askForPaint = [&] {
            paintsBefore = window.paints;
            window.update();
        };
        KeyDriver keys;
        if (boxShown)
            keys.In(kCaption, askForPaint);
        else
            QTimer::singleShot(0, &window, askForPaint);
        keys.Start();
        BoxWatcher boxes;
        const GiveUp giveUp;
        AppendResult appended = AppendResult::InUse;
        const bool done = WaitForLock(host, &window, QStringLiteral("logs/Sam.log"), 60s, [&] {
            if (paintsBefore >= 0 && window.paints > paintsBefore)
                other.reset();
            appended = AppendLogLine(QStringLiteral("logs/Sam.log"), "Sam w 90 x\r\n", 0ms);
            return appended != AppendResult::InUse;
        });
        EXPECT_TRUE(done);
        EXPECT_FALSE(giveUp.Fired());
        EXPECT_EQ(appended, AppendResult::Written);
        EXPECT_EQ(ReadFile(QStringLiteral("logs/Sam.log")), "Sam w 90 x\r\n");
        EXPECT_EQ(boxes.shown, boxShown ? 1 : 0);
        EXPECT_TRUE(keys.Done());
    }
}

// A wait shorter than the box's delay shows no box; its end is the question.
TEST(WaitBoxKeys, AShortWaitShowsNoBoxAndAsksWhetherToTryAgain) {
    TempWorkDir dir;
    RealHost host;
    PaintCounter window;
    FileLock other(QStringLiteral("Sam.log"));
    ASSERT_TRUE(other.Acquire(0ms));
    BoxWatcher boxes;
    KeyDriver keys;
    keys.In(kCaption, [] {
        // The question, not the wait box: it has Yes and No.
        EXPECT_TRUE(QApplication::activeModalWidget()->findChild<QLabel*>(
                        QStringLiteral("waitText")) == nullptr);
        KeyDriver::Key(Qt::Key_N);
    });
    keys.Start();
    const GiveUp giveUp;
    const bool done = WaitForLock(host, &window, QStringLiteral("Sam.log"), 50ms, [] {
        return AppendLogLine(QStringLiteral("Sam.log"), "x\r\n", 0ms) != AppendResult::InUse;
    });
    EXPECT_FALSE(done);
    EXPECT_TRUE(keys.Done());
    EXPECT_EQ(keys.Failures().join(u'\n'), QString());
    EXPECT_FALSE(giveUp.Fired());
    EXPECT_EQ(boxes.shown, 0);
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("Sam.log")));
}
