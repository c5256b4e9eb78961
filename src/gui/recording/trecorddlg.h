#pragma once

#include "core/app/hostservices.h"
#include "gui/app/tdialog.h"
#include "sound/capture.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTimer>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace Ui {
class TRecordDlg;
}

namespace wl {

class WordSoundTable;

// Record Words: the words a test of one list asks, each with where its sound comes from
// (a recording, the voice, or a sound file shared with another word), and the buttons to
// record the selected word from the default input, to play it as the test does, and to
// close. A take is trimmed, normalised and written over the word's sound file only when it
// ends well; Esc while recording throws the take away and leaves the dialog open.
class TRecordDlg : public TDialog {
    Q_DECLARE_TR_FUNCTIONS(TRecordDlg)

public:
    TRecordDlg(QWidget* parent, HostServices& host, const QString& listName, QStringList words,
               const QString& wavePath);
    ~TRecordDlg() override;

    bool IsRecording() const { return capture_ != nullptr; }
    // Samples of the take so far.
    std::size_t TakeSamples() const { return take_.size(); }
    // Where the word's sound is read from and recorded to: the file the test plays.
    QString SoundFile(const QString& word) const;

    // A take with nothing new for this long is given up.
    static constexpr std::chrono::milliseconds kNoDataLimit{2000};
    static constexpr std::chrono::milliseconds kPollInterval{50};

protected:
    void reject() override;

private:
    void EvRecordOrStop();
    void EvPlay();
    void EvClose();
    void StartTake();
    void PollTake();
    // Ends the take: the capture is let go at once, and with `keep` the take is saved.
    void EndTake(bool keep);
    void SaveTake(const std::vector<std::int16_t>& take);
    void ShowRecording(bool recording);
    // What the Status column says of a row's word.
    QString StatusText(int row) const;
    QString SelectedWord() const;

    HostServices& host_;
    QStringList words_;
    QString wavePath_;
    std::unique_ptr<WordSoundTable> table_;
    const std::array<QString, 4> soundTexts_; // by WordSoundTable::Sound
    const QString sharesText_;
    std::unique_ptr<Capture> capture_; // set while recording
    std::vector<std::int16_t> take_;
    QString takeWord_;
    QTimer poll_;
    std::chrono::steady_clock::time_point lastData_;
    std::unique_ptr<Ui::TRecordDlg> ui_;
};

} // namespace wl
