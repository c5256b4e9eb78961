// Every dialog shows all of its text, in English and in German: no label or button
// is cut, and the caption has room beside a window manager's buttons.
#include "core/app/translations.h"
#include "gui/app/spellwindow.h"
#include "gui/app/taboutdlg.h"
#include "gui/app/tdialog.h"
#include "gui/app/thelpdlg.h"
#include "gui/eventlog/tuserdlg.h"
#include "gui/eventlog/tviewlogdlg.h"
#include "gui/eventlog/twordreportdlg.h"
#include "gui/lists/tcreatedlg.h"
#include "gui/lists/tdeletedlg.h"
#include "gui/lists/teditworddlg.h"
#include "gui/lists/tvieweditdlg.h"
#include "gui/print/tpagesetupdlg.h"
#include "gui/print/tprintpreviewdlg.h"
#include "gui/recording/trecorddlg.h"
#include "gui/settings/toptionsdlg.h"
#include "gui/spelltest/tsetupdlg.h"
#include "gui/spelltest/tspelldlg.h"
#include "print/spellinglistdocument.h"
#include "support/scriptedhost.h"
#include "support/workdir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace wl;
using namespace wl::test;

namespace {

// What does not fit, one line per label.
QStringList CutLabels(const QDialog& dialog) {
    // Each failed check adds one line of text here, so an empty list means the dialog passed;
    // CheckEveryDialog compares the result with an empty list and so prints every problem at once.
    QStringList cut;
    // findChildren searches recursively, so labels inside panels and group boxes are checked as
    // well as the dialog's own.
    const auto labels = dialog.findChildren<QLabel*>();
    for (const QLabel* label : labels) {
        // isVisibleTo judges visibility relative to the dialog, so a hidden page or control is
        // skipped. A label with no text, such as one showing only a picture, has nothing that
        // could be cut.
        if (!label->isVisibleTo(&dialog) || label->text().isEmpty())
            continue;
        // contentsRect leaves out the frame and contents margins, so room is the area the text
        // itself may use.
        const QSize room = label->contentsRect().size();
        // margin is the vertical space the frame and margins take. heightForWidth counts that
        // space, so it is subtracted before the comparison with room below.
        const int margin = label->height() - room.height();
        // A wrapping label fits when the height its text needs at the current width is within
        // room. A single-line label must be as wide as its size hint and tall enough for one line
        // of its font. For example, with heightForWidth 34, margin 2 and room 30 the label fails,
        // because 32 > 30.
        const bool fits = label->wordWrap()
                              ? label->heightForWidth(label->width()) - margin <= room.height()
                              : label->sizeHint().width() <= label->width() &&
                                    label->fontMetrics().height() <= room.height();
        // The entry reads as name 'text' hintWidth x lineHeight in width x roomHeight, so a
        // failure shows what was needed next to what was given.
        if (!fits)
            cut.append(QStringLiteral("%1 '%2' %3x%4 in %5x%6")
                           .arg(label->objectName(), label->text())
                           .arg(label->sizeHint().width())
                           .arg(label->fontMetrics().height())
                           .arg(label->width())
                           .arg(room.height()));
        // Wrapping breaks lines between words only: a longer word is cut at the side.
        if (label->wordWrap()) {
            // The text is split on runs of whitespace with SkipEmptyParts, so leading or doubled
            // spaces yield no empty words.
            const auto words =
                label->text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
            // Every word wider than the usable width gets its own entry, even when the label
            // passed the height check above.
            for (const QString& word : words)
                if (label->fontMetrics().horizontalAdvance(word) > room.width())
                    cut.append(QStringLiteral("%1 word '%2' wider than %3")
                                   .arg(label->objectName(), word)
                                   .arg(room.width()));
        }
        // The text itself, where the alignment puts it, lies under no other control.
        const QRect text = QStyle::alignedRect(
            label->layoutDirection(), label->alignment(),
            label->wordWrap() ? label->size() : label->sizeHint().boundedTo(label->size()),
            label->geometry());
        // The text rectangle is the whole label when it wraps, or else its hint clipped to the
        // label, placed by alignment inside label->geometry(). Both that rectangle and the
        // siblings' geometry are in the parent's coordinates, so only direct children of the same
        // parent are compared.
        const auto siblings =
            label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        // The loop skips the label itself, hidden widgets, separate windows, other labels and
        // plain panels. The class name must match QFrame exactly, so subclasses of QFrame are
        // still checked.
        for (const QWidget* other : siblings) {
            // Panels and lines are drawn under the labels on purpose.
            if (other == label || !other->isVisibleTo(&dialog) || other->isWindow() ||
                qobject_cast<const QLabel*>(other) != nullptr ||
                QLatin1String(other->metaObject()->className()) == QLatin1String("QFrame"))
                continue;
            // Any overlap between the placed text and a control is reported, naming that control.
            if (text.intersects(other->geometry()))
                cut.append(QStringLiteral("%1 '%2' under %3")
                               .arg(label->objectName(), label->text(), other->objectName()));
        }
    }
    // A button's text, with its icon and frame, fits the button.
    const auto buttons = dialog.findChildren<QAbstractButton*>();
    // The search covers every QAbstractButton, so check boxes and radio buttons are checked with
    // the push buttons.
    for (const QAbstractButton* button : buttons) {
        // Buttons without text, such as icon-only ones, are skipped.
        if (!button->isVisibleTo(&dialog) || button->text().isEmpty())
            continue;
        // A push button's hint has a least width of its own: what counts is that its
        // icon and text reach no further than its edges.
        const auto* push = qobject_cast<const QPushButton*>(button);
        // For a button that is not a push button, the size hint is what it needs. For a push
        // button, what it needs is the width of its text with every ampersand removed, plus the
        // icon's width and a 2-pixel gap when it has an icon. For example, "&Cancel" is measured
        // as "Cancel".
        const int needed =
            push == nullptr
                ? button->sizeHint().width()
                : button->fontMetrics().horizontalAdvance(QString(button->text()).remove(u'&')) +
                      (button->icon().isNull() ? 0 : button->iconSize().width() + 2);
        // The entry reads as name 'text' needed in width.
        if (needed > button->width())
            cut.append(QStringLiteral("%1 '%2' %3 in %4")
                           .arg(button->objectName(), button->text())
                           .arg(needed)
                           .arg(button->width()));
    }
    // Label problems come first, then button problems, each in the order findChildren found them.
    return cut;
}

// Builds every dialog in turn from the shared data below, shows it, and checks three things: its
// labels and buttons, its caption width, and that its direct children lie inside it. Both the
// English and the German tests call it, so the texts come from whichever translators are installed
// at the time.
void CheckEveryDialog() {
    // The directory lives until the function ends, so it outlasts every dialog built below.
    TempWorkDir dir;
    // A list with a single word gives the list-based dialogs a file to show.
    WriteFile(QStringLiteral("lists/week1.lst"), "cat\r\n");
    ScriptedHost host;
    // One user and one list are enough for the setup, user and delete dialogs to fill their boxes.
    TComboBoxData users;
    users.AddString(QStringLiteral("Sam"));
    TListBoxData lists;
    lists.AddString(QStringLiteral("week1"));
    // The delete dialog takes this by reference.
    int deleteSounds = 0;
    QString word = QStringLiteral("cat");
    // These options are shared by the options and help dialogs; the paths are relative and end in
    // a slash.
    Settings options;
    options.WavePath = QStringLiteral("sounds/");
    options.ListPath = QStringLiteral("lists/");
    options.LogPath = QStringLiteral("logs/");
    // The test dialog with its longest note under the answer.
    TTestXfer test{QStringLiteral("100%"),
                   QCoreApplication::translate("TestSession", "Word #%1 of %2").arg(10).arg(10),
                   QCoreApplication::translate("TestSession", "Not quite. Try again (%1 of %2)")
                           .arg(3)
                           .arg(3) +
                       u'\n' +
                       QCoreApplication::translate("TestSession", "Check your capital letters.")};
    // One tab-separated log row for the view log dialog.
    TListBoxData rows;
    rows.AddString(QStringLiteral("Sam\tweek1\t100\t3/7/1995\t9:05a.m."));
    // One page layout is shared by print setup, print preview and the word report.
    QPageLayout layout = DefaultPageLayout();

    using Make = std::function<std::unique_ptr<QDialog>()>;
    // Each entry pairs the name used in failure traces with a factory. The factories capture the
    // locals above by reference, so they may run only within this function, which the loop below
    // does. Each call makes a fresh dialog.
    const std::pair<const char*, Make> dialogs[] = {
        {"about", [] { return std::make_unique<TAboutDlg>(nullptr); }},
        {"create", [&] { return std::make_unique<TCreateDlg>(nullptr, host, "lists/"); }},
        {"delete", [&] { return std::make_unique<TDeleteDlg>(nullptr, lists, deleteSounds); }},
        {"edit word", [&] { return std::make_unique<TEditWordDlg>(nullptr, word); }},
        {"options",
         [&] {
             return std::make_unique<TOptionsDlg>(nullptr, host, options, QDir::currentPath());
         }},
        {"help", [&] { return std::make_unique<THelpDlg>(nullptr, QDir::currentPath(), options); }},
        {"setup, test",
         [&] {
             // The setup dialog is built in two modes, and each mode is checked on its own.
             return std::make_unique<TSetupDlg>(nullptr, host, users, lists,
                                                SetupMode::UserAndList);
         }},
        {"setup, list",
         [&] {
             return std::make_unique<TSetupDlg>(nullptr, host, users, lists, SetupMode::ListOnly);
         }},
        {"test", [&] { return std::make_unique<TSpellDlg>(nullptr, host, test, QString()); }},
        {"score", [&] { return std::make_unique<TScoreDlg>(nullptr, test); }},
        {"score, practice offered",
         [&] { return std::make_unique<TScoreDlg>(nullptr, test, true); }},
        {"user", [&] { return std::make_unique<TUserDlg>(nullptr, host, users); }},
        {"view/edit",
         [&] {
             auto d = std::make_unique<TViewEditDlg>(nullptr, host, "lists/week1.lst", "sounds/");
             d->SetupWindow(); // sets the caption with the list's name
             return d;
         }},
        {"view log", [&] { return std::make_unique<TViewLogDlg>(nullptr, rows); }},
        {"record words",
         [&] {
             // A long list name and a long word give the caption and the word text longer strings
             // to hold.
             return std::make_unique<TRecordDlg>(
                 nullptr, host, QStringLiteral("a list with a long name for its caption"),
                 QStringList{QStringLiteral("grandmothers")}, QStringLiteral("sounds/"));
         }},
        {"print setup", [&] { return std::make_unique<TPageSetupDlg>(nullptr, layout); }},
        {"print preview",
         [&] {
             // There is one form per sheet kind, and each form owns its document. The vector is
             // moved into the dialog, so it is empty afterwards.
             std::vector<TPrintPreviewDlg::Form> forms;
             for (const auto sheet :
                  {SpellingListDocument::Sheet::WordList, SpellingListDocument::Sheet::TestSheet}) {
                 forms.push_back({QStringLiteral("&Form"),
                                  std::make_unique<SpellingListDocument>(
                                      QStringLiteral("week1"), QStringList{"cat"}, sheet)});
             }
             return std::make_unique<TPrintPreviewDlg>(
                 nullptr, host, QStringLiteral("Print Spelling List: week1"),
                 QStringLiteral("week1"), layout, std::move(forms));
         }},
        {"word report",
         [&] {
             // One word asked once and answered wrongly, with one misspelling recorded, gives the
             // report a row to show.
             const std::vector<AskedWord> asked = {{QDateTime(QDate(2026, 3, 2), QTime(9, 0)),
                                                    QStringLiteral("grandmothers"), false,
                                                    QStringList{QStringLiteral("granmothers")}}};
             return std::make_unique<TWordReportDlg>(
                 nullptr, host, QStringLiteral("Sam"),
                 WordReport(ReviewSchedule(asked), QDate(2026, 3, 9)), 1, layout);
         }},
    };
    // The caption's width is estimated with the application font in bold.
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    for (const auto& [name, make] : dialogs) {
        // Every failure in this pass carries the dialog's name.
        SCOPED_TRACE(name);
        std::unique_ptr<QDialog> dialog = make();
        // The dialog is shown before the checks, because TDialog adjusts sizes when it is shown,
        // as the DrawnDialog tests below check.
        dialog->show();
        EXPECT_EQ(CutLabels(*dialog), QStringList());
        const int caption = QFontMetrics(titleFont).horizontalAdvance(dialog->windowTitle());
        // There must be 100 pixels beyond the caption's bold width for the title bar's buttons.
        // For example, a caption 180 wide needs a dialog at least 280 wide.
        EXPECT_GE(dialog->width(), caption + 100) << dialog->windowTitle().toStdString();
        // Widening keeps every control shown inside the dialog.
        for (const QWidget* child : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Separate windows and hidden children are left out, and only direct children are
            // compared with the dialog's rectangle.
            if (!child->isWindow() && child->isVisible()) {
                EXPECT_TRUE(dialog->rect().contains(child->geometry()))
                    << child->objectName().toStdString();
            }
        }
        // The dialog is hidden before its unique_ptr destroys it at the end of the pass.
        dialog->hide();
    }
}

// A dialog as a template draws it: a panel with a label, OK and Cancel, a picture.
class DrawnDialog : public TDialog {
public:
    // Each child is placed at a fixed geometry, as a template would draw it. OK and Cancel are
    // both 56 wide, the picture is 16x16, and the dialog is 300x100. FinishSetup runs after every
    // child exists. cancelText alone decides whether showing must widen the dialog.
    explicit DrawnDialog(const QString& cancelText) : TDialog(nullptr) {
        setWindowTitle(QStringLiteral("T"));
        resize(300, 100);
        panel = new QFrame(this);
        panel->setGeometry(10, 10, 280, 40);
        label = new QLabel(QStringLiteral("Name:"), panel);
        label->setGeometry(5, 5, 60, 15);
        ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setObjectName(QStringLiteral("okButton"));
        ok->setGeometry(20, 60, 56, 30);
        cancel = new QPushButton(cancelText, this);
        cancel->setObjectName(QStringLiteral("cancelButton"));
        cancel->setGeometry(100, 60, 56, 30);
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::red);
        picture = new QLabel(this);
        picture->setPixmap(pixmap);
        picture->setGeometry(250, 60, 16, 16);
        FinishSetup();
    }

    // Places returns geometries in a fixed order: panel, label, OK, Cancel, picture, then the
    // dialog's rectangle. The tests index the list by that order, so drawn[0] is the panel and
    // shown[5] is the dialog.
    QList<QRect> Places() const {
        return {panel->geometry(),  label->geometry(),   ok->geometry(),
                cancel->geometry(), picture->geometry(), rect()};
    }

    // The children are owned by their Qt parents; these pointers only give the tests access to
    // them.
    QFrame* panel;
    QLabel* label;
    QPushButton* ok;
    QPushButton* cancel;
    QLabel* picture;
};

} // namespace

// "Cancel" fits in 56 pixels, so showing the dialog must move and resize nothing.
TEST(DialogLayout, TextsThatFitLeaveEveryPlaceAsDrawn) {
    DrawnDialog dialog(QStringLiteral("Cancel"));
    const QList<QRect> drawn = dialog.Places();
    dialog.show();
    EXPECT_EQ(dialog.Places(), drawn);
}

TEST(DialogLayout, ALongerTextStretchesTheDialogSidewaysInProportion) {
    DrawnDialog dialog(QStringLiteral("Abbrechen"));
    const QList<QRect> drawn = dialog.Places();
    dialog.show();
    const QList<QRect> shown = dialog.Places();
    // This repeats the push-button rule of CutLabels, except that the icon width and the gap are
    // always added.
    const QString text = QString(dialog.cancel->text()).remove(u'&');
    const int needed = dialog.cancel->fontMetrics().horizontalAdvance(text) +
                       dialog.cancel->iconSize().width() + 2;
    EXPECT_GE(dialog.cancel->width(), needed);
    // At most 3 pixels are allowed beyond what the text needs.
    EXPECT_LE(dialog.cancel->width(), needed + 3) << "stretched no more than the text needs";
    // Everything keeps its height and its order; OK grows as much as Cancel.
    EXPECT_EQ(dialog.ok->width(), dialog.cancel->width());
    EXPECT_GT(dialog.cancel->x(), dialog.ok->geometry().right());
    EXPECT_GT(dialog.panel->width(), drawn[0].width());
    EXPECT_GT(dialog.label->width(), drawn[1].width());
    EXPECT_EQ(dialog.picture->size(), QSize(16, 16));
    for (int i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].top(), drawn[i].top()) << i;
        EXPECT_EQ(shown[i].height(), drawn[i].height()) << i;
        EXPECT_TRUE(dialog.rect().contains(shown[i])) << i;
    }
    // Only the width changes; the height stays at the drawn 100.
    EXPECT_EQ(dialog.size(), QSize(shown[5].width(), 100));
    // Shown again, as the test dialog is for every try, it stays as it is.
    dialog.hide();
    dialog.show();
    EXPECT_EQ(dialog.Places(), shown);
}

// The drawn sizes are doubled and no more: the dialog goes from 300 to 600 and Cancel from 56 to
// 112. Showing it again must not widen it further.
TEST(DialogLayout, AFarLongerTextStretchesNoMoreThanTwiceEvenWhenShownAgain) {
    DrawnDialog dialog(QStringLiteral("Abbrechen und dann noch viel mehr"));
    dialog.show();
    EXPECT_EQ(dialog.width(), 600);
    EXPECT_EQ(dialog.cancel->width(), 112);
    dialog.hide();
    dialog.show();
    EXPECT_EQ(dialog.width(), 600);
}

TEST(DialogLayout, NoTextIsCutAndTheCaptionHasRoom) {
    CheckEveryDialog();
}

TEST(DialogLayout, NoGermanTextIsCutAndTheCaptionHasRoom) {
    // The destructor deletes every translator that is a direct child of the application, even when
    // the ASSERT below ends the test early. That keeps the German texts out of later tests.
    struct Unload {
        ~Unload() {
            const auto translators = qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly);
            for (QTranslator* translator : translators)
                delete translator;
        }
    } unload;
    // The test stops here if the German translations cannot be loaded.
    ASSERT_TRUE(LoadTranslations(*qApp, QStringList{QStringLiteral("de-DE")},
                                 {QStringLiteral(WORDLARK_BUILD_TRANSLATIONS_DIR)}));
    CheckEveryDialog();
}
