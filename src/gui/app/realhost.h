#pragma once

#include "core/app/hostservices.h"
#include "core/app/randomsource.h"
#include "sound/soundoutput.h"
#include "sound/voice.h"

#include <chrono>
#include <memory>

namespace wl {

// The host services of a real run: Qt widgets and the sound output.
// Tests derive from it to note or script one service and keep the rest real.
class RealHost : public HostServices {
public:
    // A synchronous sound is cut off after `syncSoundLimit`.
    explicit RealHost(std::chrono::milliseconds syncSoundLimit = kSyncSoundLimit);
    ~RealHost() override;

    void sndPlaySound(const QString& path, unsigned flags) override;
    void MessageBeep(unsigned type) override;
    int MessageBox(QWidget* owner, const QString& text, const QString& caption,
                   unsigned flags) override;
    int Execute(QDialog& dialog) override;
    void UpdateWindow(QWidget& window) override;
    WaitResult WaitWithCancel(QWidget* owner, const QString& text, const QString& caption,
                              std::chrono::milliseconds limit,
                              const std::function<bool()>& attempt) override;
    QDateTime CurrentDateTime() override;
    bool CapsLockOn() override;
    void SeedRandom(unsigned seed) override;
    int Random() override;
    QStringList FindFiles(const QString& dir, const QString& extension) override;
    QString GetSaveFileName(QWidget* owner, const QString& caption, const QString& suggested,
                            const QString& filter) override;
    QString GetOpenFileName(QWidget* owner, const QString& caption, const QString& dir,
                            const QString& filter) override;
    QString GetExistingDirectory(QWidget* owner, const QString& caption,
                                 const QString& start) override;
    bool OpenFolder(const QString& path) override;
    PrintResult Print(QWidget* owner, const QString& documentName, const QPageLayout& layout,
                      const PaintPages& paint) override;
    std::unique_ptr<Progress> ShowProgress(QWidget* owner, const QString& text,
                                           const QString& caption, int total) override;

    // --- Recording (Record Words) ---
    std::unique_ptr<Capture> StartCapture(int rate) override;

    // ---- The voice ----
    void PrepareSpeech(const QString& text) override;
    void Speak(const QString& text, unsigned flags) override;

protected:
    // The output every sound goes to: for tests that hold a decode.
    SoundOutput& Output() { return sound_; }

private:
    class SoundOpener;

    SoundOutput sound_;
    Voice voice_; // loads nothing until a word is first spoken
    RandomSource random_;
    std::unique_ptr<SoundOpener> soundOpener_;
};

} // namespace wl
