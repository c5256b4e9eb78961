// View/Edit at the keyboard when another program changed the list meanwhile: real keys
// through the real modal loops, and a real double-click on the word to edit.
#include "gui/lists/listsfixture.h"
#include "support/keyrun.h"

#include <QApplication>
#include <QListWidget>
#include <QMessageBox>

#include <gtest/gtest.h>

using namespace wl;
using namespace wl::test;

namespace {

const QString kSetup = QStringLiteral("Wordlark Setup");
const QString kViewEdit = QStringLiteral("View/Edit List: week1");

void Expect(bool ok, const char* what) {
    if (!ok)
        throw std::runtime_error(what);
}

} // namespace

TEST(ViewEditListKeys, EnterOnTheQuestionWhetherToReplaceAChangedListKeepsIt) {
    KeyRun run;
    const QByteArray theirs = "cat\r\ndog\r\nfish\r\n";
    // The edit dialog and the question open inside a step of the main driver, where its own
    // steps cannot run: each gets a driver of its own, started right before it opens.
    KeyDriver edit;
    edit.Answer(QStringLiteral("Edit Spelling List"), QStringLiteral("dogs"));
    KeyDriver question;
    QString asked;
    question.In(kViewEdit, [&asked] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        Expect(box != nullptr, "OK asked nothing");
        asked = box->text();
        KeyDriver::Key(Qt::Key_Return);
    });
    QString wordAfterNo;
    run.keys.Press(kSetup, {Qt::Key_Return});
    run.keys.In(kViewEdit, [&] {
        auto* words = QApplication::activeModalWidget()->findChild<QListWidget*>("wordList");
        Expect(words != nullptr && words->count() == 2, "no words to edit");
        edit.Start();
        DoubleClickRow(*words, 1);
        WriteFile(QStringLiteral("lists/week1.lst"), theirs); // another program's change
        question.Start();
        KeyDriver::Key(Qt::Key_Return); // OK
        wordAfterNo = words->item(1)->text();
        KeyDriver::Key(Qt::Key_Escape);
    });
    run.Run(&TSpellWindow::CmViewEditList);
    for (const KeyDriver* keys : {&run.keys, &edit, &question}) {
        EXPECT_TRUE(keys->Done());
        EXPECT_TRUE(keys->Failures().isEmpty()) << keys->Failures().join(u'\n').toStdString();
    }
    EXPECT_TRUE(asked.contains("changed or deleted by another program")) << asked.toStdString();
    // Enter is No: their list stays, and the edit is still on the screen.
    EXPECT_EQ(ReadFile(QStringLiteral("lists/week1.lst")), theirs);
    EXPECT_EQ(wordAfterNo, "dogs");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
