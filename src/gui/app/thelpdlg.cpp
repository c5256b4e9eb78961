/*
 * Shows a read-only help page built as HTML from fixed, translated text plus the data folder and
 * the three folders resolved from the settings of this run. The constructor lays out a text
 * browser over a right-aligned Close button, fills the browser once from the static Page, sizes
 * the dialog and then hands it to FinishSetup with the system menu. Because Page is static, the
 * same HTML can be built without a dialog. Folder and KeyRow each format one piece of the page: a
 * path, or a row of the keys table.
 */
#include "gui/app/thelpdlg.h"

#include "core/settings/directoryrule.h"

#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace wl {

namespace {
// Room for the page without scrolling much, well inside a 1024 x 768 screen.
constexpr int kWidth = 540;
constexpr int kHeight = 560;

// Converts to native separators before escaping, so a path shows as the platform writes it, and a
// folder name holding < or & is shown as text, not read as markup.
QString Folder(const QString& path) {
    return QStringLiteral("<code>%1</code>").arg(QDir::toNativeSeparators(path).toHtmlEscaped());
}

// Key and meaning are put in unescaped, so they may carry markup. The two-argument arg fills %1
// and %2 in one pass, so a % inside the key is never filled in again.
QString KeyRow(const QString& key, const QString& what) {
    return QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>").arg(key, what);
}
} // namespace

THelpDlg::THelpDlg(QWidget* parent, const QString& dataFolder, const Settings& settings)
    : TDialog(parent) {
    setObjectName(QStringLiteral("THelpDlg"));
    setWindowTitle(tr("Wordlark Help"));
    auto* column = new QVBoxLayout(this);
    text_ = new QTextBrowser(this);
    text_->setObjectName(QStringLiteral("helpText"));
    text_->setAccessibleName(tr("Help"));
    // Tab leaves the page for the button, as in every other dialog.
    text_->setTabChangesFocus(true);
    // With links not opened, a click in the page never replaces it with another document.
    text_->setOpenLinks(false);
    // Built once here: the folders are those of the settings passed in, and a later change in
    // Options shows only when the help is opened again.
    text_->setHtml(Page(dataFolder, settings));
    // Stretch factor 1 gives the browser all the extra height; the button row keeps only its own.
    column->addWidget(text_, 1);

    auto* buttons = new QHBoxLayout;
    auto* close = new QPushButton(tr("&Close"), this);
    close->setObjectName(QStringLiteral("cancelButton"));
    // As the default button, Close is what Enter presses while the focus is in the page, since the
    // page is not a push button.
    close->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(close);
    column->addLayout(buttons);

    // Sized before FinishSetup, which is to run once the dialog is set up.
    resize(kWidth, kHeight);
    FinishSetup(true);
    // The focus goes to the page last, so the arrow and Page keys scroll it at once.
    text_->setFocus();
}

QString THelpDlg::Page(const QString& dataFolder, const Settings& settings) {
    QString page;
    page += QStringLiteral("<h2>%1</h2>").arg(tr("Wordlark"));
    page += QStringLiteral("<p>%1</p>")
                .arg(tr("Wordlark helps a child learn to spell. It says each word of a spelling "
                        "list, the child types it, and the score goes into the child's log."));

    page += QStringLiteral("<h3>%1</h3>").arg(tr("Lists and recordings"));
    page += QStringLiteral("<p>%1</p>")
                .arg(tr("A <b>spelling list</b> is a file of words, one on each line. Make one "
                        "with Utilities, Create Spelling List, and change it with View/Edit "
                        "Spelling List."));
    page += QStringLiteral("<p>%1</p>")
                .arg(tr("A <b>recording</b> is a sound file of a word being said, made with "
                        "Utilities, Record Words. A word with no recording is said by the "
                        "computer's voice."));

    page += QStringLiteral("<h3>%1</h3>").arg(tr("Children and logs"));
    page += QStringLiteral("<p>%1</p>")
                .arg(tr("A <b>child</b> is the name chosen or typed when a test starts. Each "
                        "child has a <b>log</b>: a line for every test taken, with the list, the "
                        "score, the date and the time. Utilities, View Event Log shows it, with "
                        "the average; Reset Event Log keeps only the newest entries."));

    page += QStringLiteral("<h3>%1</h3>").arg(tr("Taking a test"));
    page += QStringLiteral("<p>%1</p>")
                .arg(tr("Choose Take Test, pick the child's name and a list, and press OK. "
                        "Wordlark says each word: type it and press Enter. Press Repeat to hear "
                        "the word again. A word spelt wrongly can be tried three times, and then "
                        "its right spelling is shown. At the end the score is shown, and the "
                        "words missed can be practised once more."));
    page += QStringLiteral("<p>%1</p>")
                .arg(tr("A word missed at its first try is <b>tricky</b>: Review asks it again "
                        "a day later, then after 3 days and after 7, until it is right at the "
                        "first try on three of those days. View Event Log, Words shows each "
                        "word the child was asked, what was typed, and when a tricky word "
                        "comes back, and prints a practice sheet."));

    page += QStringLiteral("<h3>%1</h3>").arg(tr("Where the files are"));
    page += QStringLiteral("<p>%1<br>%2</p>")
                .arg(tr("Everything Wordlark keeps is in its data folder, with the settings in "
                        "wordlark.ini:"),
                     Folder(dataFolder));
    // Seven placeholders are filled in order: the opening sentence, then a label and a folder for
    // each of the three settings. Each folder is resolved against dataFolder.
    page +=
        QStringLiteral("<p>%1</p><ul><li>%2<br>%3</li><li>%4<br>%5</li><li>%6<br>%7</li></ul>")
            .arg(tr("The folders below are set in Options:"), tr("Sound files:"),
                 Folder(ResolvedDirectory(settings.WavePath, dataFolder)), tr("Spelling lists:"),
                 Folder(ResolvedDirectory(settings.ListPath, dataFolder)), tr("Event logs:"),
                 Folder(ResolvedDirectory(settings.LogPath, dataFolder)));
    page += QStringLiteral("<p>%1</p>")
                .arg(tr("Help, Open Data Folder shows the data folder on the desktop."));

    page += QStringLiteral("<h3>%1</h3>").arg(tr("Keys"));
    // The cell spacing keeps each key apart from its meaning.
    page += QStringLiteral("<table cellspacing=\"4\">");
    page += KeyRow(tr("F1"), tr("This help."));
    page += KeyRow(tr("Alt + a letter"),
                   tr("The menu, button or box whose name has that letter underlined."));
    page += KeyRow(tr("Tab, Shift + Tab"), tr("The next or the previous control."));
    page += KeyRow(tr("Enter"), tr("OK, or the button that has the focus."));
    page += KeyRow(tr("Esc"), tr("Cancel: closes a dialog and changes nothing."));
    page += KeyRow(tr("Arrow keys"), tr("Move in a list, or scroll a page."));
    page += KeyRow(tr("Space"), tr("Presses the button, or ticks the box, that has the focus."));
    page += QStringLiteral("</table>");
    return page;
}

} // namespace wl
