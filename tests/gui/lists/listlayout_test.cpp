// The buttons View/Edit and Create have beside their words fit a longer translation.
#include "gui/lists/tcreatedlg.h"
#include "gui/lists/tvieweditdlg.h"
#include "support/scriptedhost.h"
#include "support/workdir.h"

#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace wl;
using namespace wl::test;

namespace {

// Texts as long as a German translation's, or longer.
class LongTexts final : public QTranslator {
public:
    // No file is ever loaded, so the default would report the translator as empty; the texts come
    // from translate() below instead.
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override {
        // Built once, on the first call. The keys are the English sources with their & mnemonic
        // markers, and context and disambiguation are ignored, so any dialog using one of these
        // four texts gets the long one.
        static const QHash<QString, QString> kLong{
            {QStringLiteral("&Add"), QStringLiteral("&Hinzuf\u00fcgen")},
            {QStringLiteral("&Remove"), QStringLiteral("&Entfernen eines Wortes")},
            {QStringLiteral("&Import\u2026"), QStringLiteral("&Importieren aus Datei\u2026")},
            {QStringLiteral("Double click a word to edit that word or 'cancel' to abort."),
             QStringLiteral("Doppelklicken Sie auf ein Wort, um es zu bearbeiten, oder auf "
                            "\u201eAbbrechen\u201c, um abzubrechen.")},
        };
        // A source that is not in the table gives an empty string, which Qt treats as
        // untranslated, so every other text stays English.
        return kLong.value(QString::fromUtf8(source));
    }
};

// What of the dialog is cut or outside it: a button's text wider than the button, a
// wrapped label taller than its place, a control past the dialog's edge.
QStringList Faults(const QDialog& dialog) {
    QStringList faults;
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
        // The width the text needs, with the & mnemonic marker removed because it is not drawn.
        // When the button has an icon, the icon's width and 2 pixels of spacing are added; with no
        // icon, the width is the text's advance alone.
        const int needed =
            button->fontMetrics().horizontalAdvance(QString(button->text()).remove(u'&')) +
            (button->icon().isNull() ? 0 : button->iconSize().width() + 2);
        // Compared with the whole button width, frame included, so a text that just touches the
        // border still passes.
        if (needed > button->width())
            faults.append(button->text() + QStringLiteral(" cut"));
    }
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        // Only a word-wrapped label can be cut in height: heightForWidth at its present width
        // gives the height its text needs.
        if (label->wordWrap() && label->heightForWidth(label->width()) > label->height())
            faults.append(label->text() + QStringLiteral(" cut"));
    }
    // Only direct children are checked, so a control inside a container counts as out only when
    // its container is. A control only partly outside still fails contains(). Child top-level
    // windows are skipped.
    for (const QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && !dialog.rect().contains(child->geometry()))
            faults.append(child->objectName() + QStringLiteral(" outside"));
    }
    return faults;
}

} // namespace

TEST(ListDialogLayout, TheNewButtonsFitInEnglishAndInLongerTexts) {
    TempWorkDir dir;
    // Two words, so the View/Edit dialog opens with words in its list.
    WriteFile(QStringLiteral("lists/week1.lst"), "cat\r\ndog\r\n");
    for (const bool translated : {false, true}) {
        SCOPED_TRACE(translated ? "longer texts" : "English");
        LongTexts texts;
        if (translated) {
            // Installed before either dialog is built; the check on removeButton further down
            // shows that the long texts really reached the dialog.
            ASSERT_TRUE(QCoreApplication::installTranslator(&texts));
        }
        ScriptedHost host;
        TViewEditDlg viewEdit(nullptr, host, QStringLiteral("lists/week1.lst"),
                              QStringLiteral("sounds/"));
        viewEdit.SetupWindow();
        TCreateDlg create(nullptr, host, QStringLiteral("lists/"));
        for (QDialog* dialog : {static_cast<QDialog*>(&viewEdit), static_cast<QDialog*>(&create)}) {
            SCOPED_TRACE(dialog->windowTitle().toStdString());
            // Shown before measuring, so the layout has given every control its real size and
            // place.
            dialog->show();
            EXPECT_EQ(Faults(*dialog), QStringList());
            dialog->hide();
        }
        if (translated) {
            // Without this check, a fault-free pass could simply mean the English texts were used
            // again.
            EXPECT_EQ(viewEdit.findChild<QPushButton*>(QStringLiteral("removeButton"))->text(),
                      QStringLiteral("&Entfernen eines Wortes"));
            // Taken out again, so later tests in this process see the English texts.
            QCoreApplication::removeTranslator(&texts);
        }
    }
}
