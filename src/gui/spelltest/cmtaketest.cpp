// Take Test: the setup, then the dialogs and sounds the test session asks for. A review
// runs its rounds the same way.
#include "core/app/catalogue.h"
#include "core/app/namerules.h"
#include "core/app/playsound.h"
#include "core/app/warn.h"
#include "core/spelltest/testsession.h"
#include "gui/app/spellwindow.h"
#include "gui/spelltest/tsetupdlg.h"
#include "gui/spelltest/tspelldlg.h"
#include "sound/wordsound.h"

#include <optional>
#include <vector>

namespace wl {

bool TSpellWindow::RunSetupDialog(SetupMode mode) {
    TSetupDlg dialog(this, host_, UserData, ListData, mode);
    dialog.AskBeforeNewUsers(settings_.LogPath);
    if (host_.Execute(dialog) != IDOK)
        return false;
    settings_.LastUser = UserData.GetSelString(kMaxNameChars);
    // List names are kept whole: a list file named on another system may be longer
    // than the eight characters Create allows, and cutting it would lose the list.
    settings_.LastList = ListData.GetSelString(INT_MAX);
    RefreshCatalogue();
    return true;
}

void TSpellWindow::CmTakeTest() {
    UserData.SelectString(settings_.LastUser);
    if (!RunSetupDialog(SetupMode::UserAndList))
        return;
    host_.UpdateWindow(*this);
    if (!LoadSpellingList())
        return;
    RoundLists.clear();
    RunRounds();
}

void TSpellWindow::RunRounds() {
    WordRecordWarned = false;
    TSpellDlg dialog(this, host_, TestXfer, settings_.WavePath);
    std::vector<TestCue> cues = Session.Start();
    bool practice = false;
    for (;;) {
        std::optional<QString> answer;
        for (const TestCue& cue : cues) {
            // Closed during a sound: the test ends as if cancelled, with nothing recorded.
            if (closed_)
                return;
            switch (cue.kind) {
            case TestCue::NoWords:
                Warn(host_, this,
                     tr("The spelling list '%1' has no words to test.\n"
                        "Add some words with 'View/Edit Spelling List'.")
                         .arg(settings_.LastList),
                     tr("Take Test"));
                break;
            case TestCue::PlayPrompt:
                PlayWordPrompt(dialog.Word, cue.word);
                break;
            case TestCue::Ask:
                TestXfer.WordCaption = cue.caption;
                TestXfer.Answer = cue.text;
                TestXfer.Hint = cue.hint;
                answer = AskTry(dialog);
                break;
            case TestCue::Repaint:
                host_.UpdateWindow(*this);
                break;
            case TestCue::PlayPraise:
                PlayRightSound(cue.number);
                break;
            case TestCue::PlayEncouragement:
                PlayWrongSound(cue.number);
                break;
            case TestCue::ShowCorrectSpelling:
                Warn(host_, this, tr("\nThe Correct Spelling Is:\n\n%1").arg(cue.word),
                     tr("Correct Spelling"));
                break;
            case TestCue::PlayFanfare:
                PlaySound(host_, settings_.WavePath + QStringLiteral("tada.wav"),
                          SND_ASYNC | SND_NODEFAULT);
                break;
            case TestCue::ShowScore: {
                TestXfer.Answer = cue.text;
                TScoreDlg score(this, TestXfer, cue.offersPractice);
                host_.Execute(score);
                practice = score.PracticeChosen();
                break;
            }
            case TestCue::RecordScore:
                AppendLogEntry();
                break;
            case TestCue::RecordWords:
                AppendWordRecordLines();
                break;
            }
        }
        if (Session.Asking()) {
            cues = Session.Answer(answer);
        } else if (practice) {
            // The main test's score is in the log by now; the practice's never is.
            practice = false;
            host_.UpdateWindow(*this);
            cues = Session.StartPractice();
        } else {
            return;
        }
    }
}

std::optional<QString> TSpellWindow::AskTry(TSpellDlg& dialog) {
    for (;;) {
        if (host_.Execute(dialog) == IDOK)
            return TestXfer.Answer;
        // A cancel at a later try gives up one word; at a first try it ends the round,
        // which one stray key must not do unasked.
        if (closed_ || !Session.AtFirstTry())
            return std::nullopt;
        const QString typed = dialog.TypedAnswer();
        if (host_.MessageBox(this, tr("Stop the test? Your answers so far will not be kept."),
                             tr("Stop the Test"),
                             MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES)
            return std::nullopt;
        TestXfer.Answer = typed; // the same try again, the box as it was
        dialog.ResumeTry();
    }
}

void TSpellWindow::PlayWordPrompt(QString& askedWord, const QString& word) {
    // A word the voice says is made while the prompt plays.
    PrepareWord(host_, settings_.WavePath, word);
    PlaySound(host_, settings_.WavePath + QStringLiteral("wordis.wav"), SND_SYNC);
    askedWord = word;
    if (!closed_)
        PlayWord(host_, settings_.WavePath, word);
}

void TSpellWindow::PlayRightSound(int index) {
    PlaySound(host_, settings_.WavePath + QStringLiteral("right%1.wav").arg(index),
              SND_SYNC | SND_NODEFAULT);
}

void TSpellWindow::PlayWrongSound(int index) {
    PlaySound(host_, settings_.WavePath + QStringLiteral("wrong%1.wav").arg(index),
              SND_SYNC | SND_NODEFAULT);
}

} // namespace wl
