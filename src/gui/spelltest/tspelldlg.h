#pragma once

#include "core/app/hostservices.h"
#include "gui/app/tdialog.h"

#include <QCoreApplication>
#include <QString>

#include <memory>

namespace Ui {
class TScoreDlg;
class TSpellDlg;
} // namespace Ui

namespace wl {

// Transfer record of the test and score dialogs.
struct TTestXfer {
    QString Answer;      // the answer box; after a test, the score text
    QString WordCaption; // "Word #3 of 10"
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

    // The word being asked, for Repeat.
    QString Word;

protected:
    void showEvent(QShowEvent* event) override;

private:
    HostServices& host_;
    TTestXfer& transfer_;
    QString wavePath_;
    std::unique_ptr<Ui::TSpellDlg> ui_;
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
