// Review at the keyboard, on a clock of the test's own: real keys through the real
// modal loops.
#include "support/keyrun.h"

#include <QApplication>
#include <QMessageBox>

#include <gtest/gtest.h>

using namespace wl;
using namespace wl::test;

namespace {

// Captions of the modal windows the key driver waits for before sending each scripted key.
const QString kUser = QStringLiteral("Input User Name");
const QString kTest = QStringLiteral("Wordlark - Taking Test");
const QString kScore = QStringLiteral("Your Score");
const QString kReview = QStringLiteral("Review");

// The header row of the word record: tab-separated fields, ending in CRLF.
const QByteArray kHeader =
    "When\tName\tRound\tList\tWord\tFirst try right\tTry 1\tTry 2\tTry 3\r\n";

// The program's real host on a clock that says 10 March 2026, 16:30.
class ClockedHost final : public RealHost {
public:
    // A fixed time makes "due today" and the appended line's timestamp predictable.
    QDateTime CurrentDateTime() override { return {QDate(2026, 3, 10), QTime(16, 30)}; }
};

// Sam's word record: "dog" missed yesterday is due today, "sun" missed today is not.
const QByteArray kRecord = kHeader +
                           "2026-03-09T15:00:00\tSam\ttest\tweek1\tdog\tno\tdgo\tdog\t\r\n"
                           "2026-03-09T15:00:00\tSam\ttest\tweek1\tcat\tyes\tcat\t\t\r\n"
                           "2026-03-10T09:00:00\tSam\ttest\tweek2\tsun\tno\tson\tsun\t\r\n";

struct ReviewRun {
    TempWorkDir dir;
    ClockedHost host;
    std::unique_ptr<TSpellWindow> window;
    KeyDriver keys;

    // Sam is the last user and week1, with cat and dog, the list. The run writes Sam's log, the
    // given record and an empty sounds folder. The window then opens on this real host, so its
    // dialogs are real and not scripted.
    explicit ReviewRun(const QByteArray& record) {
        WriteWorkDir(QuietSettings(QStringLiteral("Sam"), QStringLiteral("week1")),
                     {{QStringLiteral("lists/week1.lst"), "cat\r\ndog\r\n"},
                      {QStringLiteral("logs/Sam.log"), KeyRun::kSamLog},
                      {QStringLiteral("logs/Sam.words"), record}},
                     {QStringLiteral("sounds")});
        window = std::make_unique<TSpellWindow>(host, QStringLiteral("Wordlark"));
        window->show();
        window->SetupWindow();
    }
    // The window is destroyed first, while the key driver still exists. Left to member order, keys
    // would be destroyed before the window.
    ~ReviewRun() { window.reset(); }
    ReviewRun(const ReviewRun&) = delete;
    ReviewRun& operator=(const ReviewRun&) = delete;

    // The driver is started before CmReview, because the review's modal loops must find it ready
    // to answer them.
    void Run() {
        keys.Start();
        window->CmReview();
    }
    // The failures, one per line, for a failed test's message.
    QString Failures() const { return keys.Failures().join(u'\n'); }
};

QString BoxText() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return box != nullptr ? box->text() : QStringLiteral("(no message box)");
}

} // namespace

// Enter takes Sam, the name offered. Only "dog" is due: "cat" was right at its first try and "sun"
// was missed today. "dgo" then "dog" are two tries, so the appended review line says "no" with
// both of them, and the log is left as it was.
TEST(ReviewKeys, EnterTakesTheLastUserAndTheDueWordIsAskedAndRecorded) {
    ReviewRun run(kRecord);
    run.keys.Press(kUser, {Qt::Key_Return});
    run.keys.Answer(kTest, QStringLiteral("dgo")); // missed again
    run.keys.Answer(kTest, QStringLiteral("dog"));
    run.keys.Press(kScore, {Qt::Key_Return}); // OK, not the practice
    run.Run();

    EXPECT_TRUE(run.keys.Done()) << run.Failures().toStdString();
    EXPECT_TRUE(run.keys.Failures().isEmpty()) << run.Failures().toStdString();
    EXPECT_EQ(ReadFile(QStringLiteral("logs/Sam.log")), KeyRun::kSamLog);
    EXPECT_EQ(ReadFile(QStringLiteral("logs/Sam.words")),
              kRecord + "2026-03-10T16:30:00\tSam\treview\tweek1\tdog\tno\tdgo\tdog\t\r\n");
}

TEST(ReviewKeys, TheNothingDueBoxClosesByEnterAndByEsc) {
    // Only "sun", missed today: it comes back tomorrow.
    const QByteArray record =
        kHeader + "2026-03-10T09:00:00\tSam\ttest\tweek2\tsun\tno\tson\t\t\r\n";
    // Each key gets a fresh run and a fresh record.
    for (const int key : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(key == Qt::Key_Return ? "Enter" : "Esc");
        ReviewRun run(record);
        QString text;
        run.keys.Press(kUser, {Qt::Key_Return});
        run.keys.In(kReview, [&text, key] {
            text = BoxText();
            KeyDriver::Key(key);
        });
        run.Run();
        EXPECT_TRUE(run.keys.Done()) << run.Failures().toStdString();
        EXPECT_TRUE(run.keys.Failures().isEmpty()) << run.Failures().toStdString();
        EXPECT_TRUE(text.startsWith(QStringLiteral("Sam has no words to review today.\n")))
            << text.toStdString();
        EXPECT_EQ(KeyDriver::KeyWindowCaption(), "");
        EXPECT_EQ(ReadFile(QStringLiteral("logs/Sam.words")), record);
    }
}

// The same run is used twice: first Esc cancels and the record stays as it was, then a second Run
// types a new name.
TEST(ReviewKeys, EscInTheUserDialogCancelsAndATypedNameIsReviewed) {
    ReviewRun run(kRecord);
    run.keys.Press(kUser, {Qt::Key_Escape});
    run.Run();
    EXPECT_TRUE(run.keys.Failures().isEmpty()) << run.Failures().toStdString();
    EXPECT_EQ(ReadFile(QStringLiteral("logs/Sam.words")), kRecord);

    // A name typed over the offered one: a child with no record yet.
    run.keys.In(kUser, [] {
        // Ctrl+A selects the offered name, so the typed "Alice" replaces it.
        KeyDriver::Key(Qt::Key_A, Qt::ControlModifier);
        KeyDriver::Type(QStringLiteral("Alice"));
        KeyDriver::Key(Qt::Key_Return);
    });
    QString text;
    run.keys.In(kReview, [&text] {
        text = BoxText();
        KeyDriver::Key(Qt::Key_Return);
    });
    run.Run();
    EXPECT_TRUE(run.keys.Done()) << run.Failures().toStdString();
    EXPECT_TRUE(run.keys.Failures().isEmpty()) << run.Failures().toStdString();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Alice has no tricky words yet.")))
        << text.toStdString();
    // Choosing a name alone does not change the last user; the review test further down shows a
    // real review does.
    EXPECT_EQ(run.window->CurrentSettings().LastUser, "Sam"); // nothing was reviewed
}
