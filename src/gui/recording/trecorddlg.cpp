/*
 * Records spoken words for a list, one take at a time, and shows for each word where its sound
 * comes from. StartTake opens a capture from the host and starts the poll timer. Each tick of
 * PollTake drains new samples into take_, moves the level meter, and ends the take on a capture
 * failure, at the length limit, or after kNoDataLimit with no data. EndTake stops the timer,
 * drains what is left and releases capture_, whose being set is what IsRecording reports. On a
 * kept take, SaveTake processes and writes the file, then refreshes every row that table_ reports
 * for that file.
 */
#include "gui/recording/trecorddlg.h"

#include "core/app/fileutil.h"
#include "core/app/warn.h"
#include "core/lists/listfile.h"
#include "sound/soundtable.h"
#include "sound/takeprocess.h"
#include "sound/wordsound.h"
#include "ui_trecorddlg.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>

#include <algorithm>
#include <cmath>

namespace wl {

namespace {

using Clock = std::chrono::steady_clock;

// The rate is cast to size_t before the multiply, so the product is computed in size_t.
constexpr std::size_t kMaxTakeSamples = std::size_t(kRecordRate) * kMaxTakeSeconds;
// The meter shows the last moment's peak from this level up to full scale.
constexpr double kMeterFloorDbfs = -60.0;

// One decimal place: a count of one and a half times kRecordRate shows as "1.5".
QString Seconds(std::size_t samples) {
    return QString::number(double(samples) / kRecordRate, 'f', 1);
}

} // namespace

// table_ is built from the members words_ and wavePath_, not from the moved-from parameter; this
// works because the header declares both before table_.
TRecordDlg::TRecordDlg(QWidget* parent, HostServices& host, const QString& listName,
                       QStringList words, const QString& wavePath)
    : TDialog(parent), host_(host), words_(std::move(words)), wavePath_(wavePath),
      table_(std::make_unique<WordSoundTable>(wavePath_, words_)),
      // Looked up once, not once for each of many thousand rows.
      soundTexts_{tr("Recorded"), tr("Voice (no recording)"),
                  tr("Voice (recording cannot be played)"), tr("Voice (cannot be recorded)")},
      sharesText_(tr(", shares %1 with \"%2\"")), ui_(std::make_unique<Ui::TRecordDlg>()) {
    ui_->setupUi(this);
    FinishSetup();
    setWindowTitle(tr("Record Words: %1").arg(listName));
    QHeaderView& header = *ui_->wordList->header();
    header.setSectionsMovable(false);
    header.resizeSection(0, 110);
    header.setStretchLastSection(true);
    // Leftovers of takes whose save was cut off are found in the one listing of the folder.
    RemoveStaleTakeFiles(wavePath_, table_->Listed());
    // All rows at once: added one by one, each would be laid out on its own.
    QList<QTreeWidgetItem*> rows;
    rows.reserve(words_.size());
    // Row i of the tree is index i of words_, the same index table_ uses, so StatusText(i) and
    // topLevelItem(row) in SaveTake name the same word.
    for (int i = 0; i < words_.size(); ++i)
        rows.append(new QTreeWidgetItem(QStringList{words_.at(i), StatusText(i)}));
    ui_->wordList->addTopLevelItems(rows); // the list owns them
    // With no words there is no first row, and nothing is selected.
    if (QTreeWidgetItem* first = ui_->wordList->topLevelItem(0)) {
        ui_->wordList->setCurrentItem(first);
        first->setSelected(true);
    }
    ui_->wordList->setFocus();

    connect(ui_->recordButton, &QPushButton::clicked, this, &TRecordDlg::EvRecordOrStop);
    connect(ui_->playButton, &QPushButton::clicked, this, &TRecordDlg::EvPlay);
    connect(ui_->closeButton, &QPushButton::clicked, this, &TRecordDlg::EvClose);
    poll_.setInterval(kPollInterval);
    // The timer only runs between StartTake and EndTake.
    connect(&poll_, &QTimer::timeout, this, &TRecordDlg::PollTake);
}

TRecordDlg::~TRecordDlg() = default;

QString TRecordDlg::SoundFile(const QString& word) const {
    return ResolveFileCase(WordSoundPath(wavePath_, word));
}

QString TRecordDlg::SelectedWord() const {
    const QTreeWidgetItem* item = ui_->wordList->currentItem();
    // The empty string means no selection; StartTake and EvPlay then do nothing.
    return item != nullptr ? item->text(0) : QString();
}

QString TRecordDlg::StatusText(int row) const {
    // The enum value of the row's sound indexes the four texts, in the order they are built in the
    // constructor.
    QString status = soundTexts_.at(std::size_t(table_->SoundOf(row)));
    // The sound name keeps eight letters, so "grandmother" and "grandmothers" share one
    // file: recording either replaces the other's sound.
    const int other = table_->SharedWith(row);
    if (other >= 0)
        status += sharesText_.arg(table_->FileOf(row).mid(wavePath_.size()), words_.at(other));
    return status;
}

void TRecordDlg::EvRecordOrStop() {
    if (IsRecording())
        EndTake(true);
    else
        StartTake();
}

void TRecordDlg::StartTake() {
    const QString word = SelectedWord();
    if (word.isEmpty())
        return;
    // A sound name such as "and/or.wav" names a file in another folder, and one with a
    // NUL would be cut short at it.
    if (!HasSoundFile(word)) {
        Warn(host_, this,
             tr("'%1' cannot be recorded: its sound file name would hold a '/' or a control "
                "character.\nThe test says it with the voice.")
                 .arg(word),
             windowTitle());
        return;
    }
    const QString file = SoundFile(word);
    // Replacing one of the program's own sounds needs a Yes, and No is the default button.
    if (IsOwnSound(file) &&
        host_.MessageBox(this,
                         tr("The sound of '%1' is %2, one of Wordlark's own sounds, "
                            "which the program plays itself.\n\n"
                            "Record '%1' and replace it?")
                             .arg(word, file),
                         windowTitle(), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;

    // The word is fixed for the whole take, so the save goes to it even if the selection changes.
    takeWord_ = word;
    take_.clear();
    capture_ = host_.StartCapture(kRecordRate);
    // The no-data limit counts from the start, so a capture that never delivers anything is still
    // given up.
    lastData_ = Clock::now();
    ShowRecording(true);
    ui_->statusLabel->setText(tr("Opening the input for '%1'...").arg(word));
    poll_.start();
}

void TRecordDlg::PollTake() {
    if (!capture_)
        return;
    const Capture::State state = capture_->CurrentState();
    if (state == Capture::State::Failed) {
        // The failure text is taken before EndTake releases the capture.
        const QString why = capture_->Failure();
        EndTake(false);
        Warn(host_, this, why + tr("\n\nNothing was recorded."), windowTitle());
        return;
    }
    const std::size_t before = take_.size();
    capture_->TakeSamples(take_);
    const auto now = Clock::now();
    if (take_.size() > before) {
        lastData_ = now;
        // Only the samples new in this tick are measured, so the meter shows the latest moment.
        const double peak = PeakDbfs(take_.data() + before, take_.size() - before);
        // The peak is clamped to the floor and mapped from 0 to 1: at -60 dBFS or below the meter
        // shows 0, at -30 it shows 50, and at 0 it shows 100.
        const double share = (std::max(peak, kMeterFloorDbfs) - kMeterFloorDbfs) / -kMeterFloorDbfs;
        ui_->levelMeter->setValue(int(std::lround(share * 100)));
        ui_->statusLabel->setText(tr("Recording '%1': %2 s of %3 s")
                                      .arg(takeWord_, Seconds(take_.size()))
                                      .arg(kMaxTakeSeconds));
    }
    if (take_.size() >= kMaxTakeSamples) {
        // The last tick can overshoot the limit, so the surplus is cut before saving.
        take_.resize(kMaxTakeSamples);
        EndTake(true);
        return;
    }
    if (now - lastData_ >= kNoDataLimit) {
        // Recording means the device opened but went silent; any other state means the server
        // never answered.
        const bool opened = state == Capture::State::Recording;
        EndTake(false);
        Warn(host_, this,
             opened ? tr("No sound arrived from the input device for 2 seconds.\n"
                         "Check that a microphone is plugged in.\n\n"
                         "Nothing was saved.")
                    : tr("The sound server did not answer.\n\nNothing was recorded."),
             windowTitle());
    }
}

void TRecordDlg::EndTake(bool keep) {
    // The timer stops first, so no PollTake runs against a capture that is being released.
    poll_.stop();
    // The samples captured since the last tick are drained before the capture is let go.
    if (capture_)
        capture_->TakeSamples(take_);
    capture_.reset();
    ShowRecording(false);
    ui_->levelMeter->setValue(0);
    std::vector<std::int16_t> take = std::move(take_);
    // Clearing after the move leaves take_ empty for the next take, whatever state the move left
    // it in.
    take_.clear();
    if (!keep) {
        ui_->statusLabel->setText(tr("The take of '%1' was discarded.").arg(takeWord_));
        return;
    }
    take.resize(std::min(take.size(), kMaxTakeSamples));
    SaveTake(take);
}

void TRecordDlg::SaveTake(const std::vector<std::int16_t>& take) {
    // Only a Kept take goes on to be written; every other status warns and returns.
    ProcessedTake processed = ProcessTake(take, kRecordRate);
    switch (processed.status) {
    case ProcessedTake::Kept:
        break;
    case ProcessedTake::Empty:
    case ProcessedTake::DigitalSilence:
        ui_->statusLabel->setText(tr("Nothing was saved."));
        Warn(host_, this,
             tr("The input device delivered only silence.\n"
                "Check that a microphone is plugged in and not muted.\n\n"
                "Nothing was saved."),
             windowTitle());
        return;
    case ProcessedTake::TooQuiet:
        ui_->statusLabel->setText(tr("Nothing was saved."));
        Warn(host_, this,
             tr("The recording was too quiet to use: nothing in it reached %1 dB.\n"
                "Speak closer to the microphone or turn its level up.\n\n"
                "Nothing was saved.")
                 .arg(kTrimThresholdDbfs),
             windowTitle());
        return;
    }
    const QString file = SoundFile(takeWord_);
    // A new sound folder, as named in Options, is made with its first recording; a failure
    // to make it shows as the failure to write.
    QDir().mkpath(QFileInfo(file).path());
    // A failed mkpath shows up here as a failure to write.
    if (!SaveMonoWave(file, processed.samples, kRecordRate)) {
        ui_->statusLabel->setText(tr("Nothing was saved."));
        Warn(host_, this, tr("Error in Writing File: %1").arg(file));
        return;
    }
    ui_->statusLabel->setText(tr("Saved %1 (%2 s).").arg(file, Seconds(processed.samples.size())));
    // Every row whose status the write changes, such as a word sharing the file, is given fresh
    // text.
    for (const int row : table_->Written(file))
        ui_->wordList->topLevelItem(row)->setText(1, StatusText(row));
}

void TRecordDlg::ShowRecording(bool recording) {
    ui_->recordButton->setText(recording ? tr("&Stop") : tr("&Record"));
    // The word stays the one being recorded, and the take is not played over.
    ui_->wordList->setEnabled(!recording);
    ui_->playButton->setEnabled(!recording);
    if (recording)
        ui_->recordButton->setFocus();
    else
        ui_->wordList->setFocus();
}

void TRecordDlg::EvPlay() {
    const QString word = SelectedWord();
    if (!word.isEmpty())
        PlayWord(host_, wavePath_, word);
}

// Close discards a running take and still closes, because it calls QDialog::reject directly and
// not the override below.
void TRecordDlg::EvClose() {
    if (IsRecording())
        EndTake(false);
    QDialog::reject();
}

void TRecordDlg::reject() {
    // Esc while recording takes back the take, not the dialog.
    if (IsRecording()) {
        EndTake(false);
        return;
    }
    QDialog::reject();
}

} // namespace wl
