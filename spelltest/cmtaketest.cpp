// Take Test: setup, every word with up to three tries, the score and the log entry.
#include "catalogue.h"
#include "playsound.h"
#include "spellwindow.h"
#include "tsetupdlg.h"
#include "tspelldlg.h"
#include "wordsound.h"

namespace wl {

namespace {
constexpr int kRetries = 2; // tries after the first

QString WordCaptionText(int index, int count) {
    return QStringLiteral("Word #%1 of %2").arg(index + 1).arg(count);
}
} // namespace

bool TSpellWindow::RunSetupDialog(int mode) {
    TSetupDlg dialog(this, host_, UserData, ListData, mode);
    if (host_.Execute(dialog) != IDOK)
        return false;
    LastUser = UserData.GetSelString(kMaxNameChars);
    // List names are kept whole: a list file named on another system may be longer
    // than the eight characters Create allows, and cutting it would lose the list.
    LastList = ListData.GetSelString(INT_MAX);
    RefreshCatalogue();
    return true;
}

void TSpellWindow::CmTakeTest() {
    UserData.SelectString(LastUser);
    if (!RunSetupDialog(1))
        return;
    host_.UpdateWindow(*this);
    if (!LoadSpellingList())
        return;
    if (WordCount == 0) {
        host_.MessageBeep(MB_ICONEXCLAMATION);
        host_.MessageBox(this,
                         QStringLiteral("The spelling list '%1' has no words to test.\n"
                                        "Add some words with 'View/Edit Spelling List'.")
                             .arg(LastList),
                         QStringLiteral("Take Test"), MB_OK | MB_ICONEXCLAMATION);
        return;
    }

    TSpellDlg dialog(this, host_, TestXfer, WavePath);
    for (int i = 0; i < WordCount; ++i) {
        const QString word = SpellWords.At(i);
        TestXfer.WordCaption = WordCaptionText(i, WordCount);
        TestXfer.Answer.clear();
        PlayWordPrompt(dialog.Word, i);
        const int first = host_.Execute(dialog);
        host_.UpdateWindow(*this);
        if (first != IDOK)
            return; // Cancel at a first try ends the whole test, nothing recorded.
        AnswerCopy = TestXfer.Answer;

        // A word whose first answer is wrong is missed, once, whatever follows.
        if (AnswerCopy != word)
            --RightCount;
        int retries = 0;
        while (AnswerCopy != word && retries < kRetries) {
            PlayWrongSound();
            host_.UpdateWindow(*this);
            PlayWordPrompt(dialog.Word, i);
            TestXfer.WordCaption = WordCaptionText(i, WordCount);
            if (host_.Execute(dialog) != IDOK)
                break; // the word is given up
            AnswerCopy = TestXfer.Answer;
            ++retries;
        }
        if (AnswerCopy != word && retries == kRetries) {
            host_.MessageBeep(MB_ICONEXCLAMATION);
            host_.MessageBox(this, QStringLiteral("\nThe Correct Spelling Is:\n\n%1").arg(word),
                             QStringLiteral("Correct Spelling"), MB_OK | MB_ICONEXCLAMATION);
            host_.UpdateWindow(*this);
        }
        if (AnswerCopy == word)
            PlayRightSound();
    }

    RightCount = static_cast<int>(static_cast<long long>(RightCount) * 100 / WordCount);
    TestXfer.Answer = QStringLiteral("%1%").arg(RightCount);
    PlaySound(host_, WavePath + QStringLiteral("tada.wav"), SND_ASYNC | SND_NODEFAULT);
    TScoreDlg score(this, TestXfer);
    host_.Execute(score);
    AppendLogEntry();
}

void TSpellWindow::PlayWordPrompt(QString& word, int index) {
    PlaySound(host_, WavePath + QStringLiteral("wordis.wav"), SND_SYNC);
    word = SpellWords.At(index);
    PlayWord(host_, WavePath, word);
}

void TSpellWindow::PlayRightSound() {
    const int index = host_.Random() * 10 / 32768;
    PlaySound(host_, WavePath + QStringLiteral("right%1.wav").arg(index), SND_SYNC | SND_NODEFAULT);
}

void TSpellWindow::PlayWrongSound() {
    const int index = host_.Random() * 5 / 32768;
    PlaySound(host_, WavePath + QStringLiteral("wrong%1.wav").arg(index), SND_SYNC | SND_NODEFAULT);
}

} // namespace wl
