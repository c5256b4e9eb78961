#pragma once

#include "core/app/hostservices.h"
#include "gui/app/tdialog.h"

#include <QCoreApplication>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

class QLabel;

namespace Ui {
class TScoreDlg;
class TSpellDlg;
} // namespace Ui

namespace wl {

// Transfer record of the test and score dialogs.
struct TTestXfer {
    QString Answer;      // the answer box; after a test, the score text
    QString WordCaption; // "Word #3 of 10"
    QString Hint;        // under the answer box after a miss; empty at a first try
};

// One try of one word: the caption says which word, the box takes the answer,
// and Repeat speaks the word again. One object serves a whole test.
class TSpellDlg : public TDialog {
    Q_DECLARE_TR_FUNCTIONS(TSpellDlg)

public:
    TSpellDlg(QWidget* parent, HostServices& host, TTestXfer& transfer, const QString& wavePath);
    ~TSpellDlg() override;

    void accept() override;
    void CmRepeat();
    // The answer box's text as it stands, also after a cancel.
    QString TypedAnswer() const;
    // The next showing goes back to the try just cancelled: the answer as typed, the
    // caret at its end, nothing selected.
    void ResumeTry() { resume_ = true; }

    // The word being asked, for Repeat.
    QString Word;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows the notes under the answer that apply now (Caps Lock as last asked, the hint),
    // growing the dialog down to fit them.
    void LayOutNotes();

    HostServices& host_;
    TTestXfer& transfer_;
    QString wavePath_;
    std::unique_ptr<Ui::TSpellDlg> ui_;
    QLabel* hint_ = nullptr; // children of the dialog
    QLabel* capsLock_ = nullptr;
    bool capsOn_ = false;
    bool resume_ = false;
    int baseHeight_ = 0;                          // with no notes
    std::vector<std::pair<QWidget*, int>> below_; // what moves down for notes, at its base y
};

// Shows the score when the test is over. When words were missed it can offer a
// practice round of them; OK stays the default, so Enter only closes.
class TScoreDlg : public TDialog {
public:
    TScoreDlg(QWidget* parent, const TTestXfer& transfer, bool offerPractice = false);
    ~TScoreDlg() override;

    // The dialog was closed with the practice button.
    bool PracticeChosen() const { return practiceChosen_; }

private:
    std::unique_ptr<Ui::TScoreDlg> ui_;
    bool practiceChosen_ = false;
};

} // namespace wl
