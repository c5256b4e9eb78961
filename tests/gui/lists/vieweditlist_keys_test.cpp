// View/Edit at the keyboard when another program changed the list meanwhile: real keys
// through the real modal loops, and a real double-click on the word to edit.
#include "gui/lists/listsfixture.h"
#include "support/keyrun.h"
#include "support/waitfor.h"

#include <QApplication>
#include <QFileInfo>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace wl;
using namespace wl::test;

namespace {

const QString kSetup = QStringLiteral("Wordlark Setup");
const QString kViewEdit = QStringLiteral("View/Edit List: week1");

void Expect(bool ok, const std::string& what) {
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
        KeyDriver::Key(Qt::Key_Tab); // from the words, where Enter edits, to OK
        KeyDriver::Key(Qt::Key_Return);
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

namespace {

QStringList Words(const QListWidget& list) {
    QStringList words;
    for (int i = 0; i < list.count(); ++i)
        words.append(list.item(i)->text());
    return words;
}

// The words and, in brackets, the one selected.
QString Shown(const QListWidget& list) {
    QStringList words = Words(list);
    const int row = list.currentRow();
    if (row >= 0 && list.currentItem()->isSelected())
        words[row] = u'[' + words[row] + u']';
    return words.join(u' ');
}

// Waits until `widget` has the focus again after a dialog over it closed. Its window is
// made active again as a desktop does, which the test platform does not.
bool BackIn(QWidget& widget) {
    return WaitFor([&widget] {
        if (!widget.window()->isActiveWindow())
            widget.window()->activateWindow();
        return QApplication::focusWidget() == &widget;
    });
}

QListWidget& WordsOfViewEdit() {
    QWidget* dialog = QApplication::activeModalWidget();
    auto* words = dialog != nullptr ? dialog->findChild<QListWidget*>("wordList") : nullptr;
    Expect(words != nullptr, "no words to edit");
    return *words;
}

} // namespace

TEST(ViewEditListKeys, AddRemoveMoveAndEditAreAllAtTheKeyboard) {
    KeyRun run({{QStringLiteral("lists/week1.lst"), "cat\r\ndog\r\nbird\r\n"}});
    // Each edit dialog opens inside the main driver's step: they get a driver of their own.
    KeyDriver edits;
    edits.Answer(QStringLiteral("Edit Spelling List"), QStringLiteral("cow"));  // Insert
    edits.Answer(QStringLiteral("Edit Spelling List"), QStringLiteral("dogs")); // F2
    // Enter on cat, and the word typed away: an emptied word goes.
    edits.Press(QStringLiteral("Edit Spelling List"), {Qt::Key_Backspace, Qt::Key_Return});
    // Insert, then Esc: no word is added.
    edits.Press(QStringLiteral("Edit Spelling List"), {Qt::Key_Escape});
    QStringList seen;
    QString focusAtOpen;
    QString focusAfterTab;
    run.keys.Press(kSetup, {Qt::Key_Return});
    run.keys.In(kViewEdit, [&] {
        QListWidget& words = WordsOfViewEdit();
        focusAtOpen = KeyDriver::FocusName();
        seen.append(Shown(words));
        // Once an edit dialog has closed, the keys are back in the words.
        const auto edited = [&words, &seen] {
            Expect(BackIn(words), "the focus did not come back to the words");
            seen.append(Shown(words));
        };
        edits.Start();
        KeyDriver::Key(Qt::Key_Insert); // after cat
        edited();
        KeyDriver::Key(Qt::Key_Down, Qt::AltModifier);
        seen.append(Shown(words));
        KeyDriver::Key(Qt::Key_Down, Qt::AltModifier);
        KeyDriver::Key(Qt::Key_Down, Qt::AltModifier); // at the end already
        seen.append(Shown(words));
        KeyDriver::Key(Qt::Key_Up); // to bird
        KeyDriver::Key(Qt::Key_Up, Qt::AltModifier);
        seen.append(Shown(words));
        KeyDriver::Key(Qt::Key_Down); // to dog
        KeyDriver::Key(Qt::Key_F2);
        edited();
        KeyDriver::Key(Qt::Key_Delete); // dogs goes, cow is selected
        seen.append(Shown(words));
        KeyDriver::Key(Qt::Key_Home);
        KeyDriver::Key(Qt::Key_Return); // cat, emptied
        edited();
        KeyDriver::Key(Qt::Key_Insert);
        edited();
        KeyDriver::Key(Qt::Key_Tab);
        focusAfterTab = KeyDriver::FocusName();
        KeyDriver::Key(Qt::Key_Return);
    });
    run.Run(&TSpellWindow::CmViewEditList);
    for (const KeyDriver* keys : {&run.keys, &edits}) {
        EXPECT_TRUE(keys->Done());
        EXPECT_TRUE(keys->Failures().isEmpty()) << keys->Failures().join(u'\n').toStdString();
    }
    EXPECT_EQ(focusAtOpen, "Words");
    EXPECT_EQ(focusAfterTab, "OK");
    EXPECT_EQ(seen, QStringList({"[cat] dog bird", "cat [cow] dog bird", "cat dog [cow] bird",
                                 "cat dog bird [cow]", "cat [bird] dog cow", "cat bird [dogs] cow",
                                 "cat bird [cow]", "[bird] cow", "[bird] cow"}));
    EXPECT_EQ(ReadFile(QStringLiteral("lists/week1.lst")), "bird\r\ncow\r\n");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(ViewEditListKeys, TabGoesFromTheWordsToOkCancelAddAndRemove) {
    KeyRun run;
    QStringList order;
    run.keys.Press(kSetup, {Qt::Key_Return});
    run.keys.In(kViewEdit, [&order] {
        order.append(KeyDriver::FocusName());
        for (int i = 0; i < 5; ++i) {
            KeyDriver::Key(Qt::Key_Tab);
            order.append(KeyDriver::FocusName());
        }
        KeyDriver::Key(Qt::Key_Backtab);
        order.append(KeyDriver::FocusName());
        KeyDriver::Key(Qt::Key_Escape);
    });
    run.Run(&TSpellWindow::CmViewEditList);
    EXPECT_TRUE(run.keys.Done());
    EXPECT_TRUE(run.keys.Failures().isEmpty()) << run.keys.Failures().join(u'\n').toStdString();
    EXPECT_EQ(order, QStringList({"Words", "OK", "Cancel", "Add", "Remove", "Words", "Remove"}));
    EXPECT_EQ(ReadFile(QStringLiteral("lists/week1.lst")), "cat\r\ndog\r\n");
}

TEST(ViewEditListKeys, TheButtonsAddAndRemoveByTheirLetters) {
    KeyRun run;
    KeyDriver edits;
    edits.Answer(QStringLiteral("Edit Spelling List"), QStringLiteral("Bus"));
    QStringList seen;
    QString focusWhenEmpty;
    run.keys.Press(kSetup, {Qt::Key_Return});
    run.keys.In(kViewEdit, [&] {
        QListWidget& words = WordsOfViewEdit();
        edits.Start();
        // A button's letter clicks it a moment later, as a mouse click shows it pressed.
        const auto pressAndWait = [&words, &seen](int key, int count) {
            KeyDriver::Key(key, Qt::AltModifier);
            Expect(WaitFor([&] { return words.count() == count; }), "the button did nothing");
            seen.append(Shown(words));
            // The button has the focus now; the dialog takes keys again once active.
            Expect(WaitFor([&words] {
                       if (!words.window()->isActiveWindow())
                           words.window()->activateWindow();
                       return QApplication::focusWidget() != nullptr;
                   }),
                   "the dialog did not take the keys back");
        };
        pressAndWait(Qt::Key_A, 3);
        pressAndWait(Qt::Key_R, 2);
        pressAndWait(Qt::Key_R, 1);
        pressAndWait(Qt::Key_R, 0);
        // Nothing left to remove: the button is out of the way, and Enter presses OK.
        Expect(!QApplication::activeModalWidget()
                    ->findChild<QPushButton*>(QStringLiteral("removeButton"))
                    ->isEnabled(),
               "Remove can still be pressed with no words");
        focusWhenEmpty = KeyDriver::FocusName();
        KeyDriver::Key(Qt::Key_Return);
    });
    run.Run(&TSpellWindow::CmViewEditList);
    for (const KeyDriver* keys : {&run.keys, &edits}) {
        EXPECT_TRUE(keys->Done());
        EXPECT_TRUE(keys->Failures().isEmpty()) << keys->Failures().join(u'\n').toStdString();
    }
    EXPECT_EQ(seen, QStringList({"cat [Bus] dog", "cat [dog]", "[cat]", ""}));
    EXPECT_EQ(focusWhenEmpty, "Words");
    EXPECT_EQ(ReadFile(QStringLiteral("lists/week1.lst")), "");
    EXPECT_TRUE(QFileInfo::exists(QStringLiteral("lists/week1.lst")));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
