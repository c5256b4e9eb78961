/*
 * Declares the host of a real run, which implements every HostServices call and owns a SoundOutput
 * and a RandomSource for its whole life. TWordlarkApp destroys it only after the main window, so a
 * sound started on exit can finish.
 */
#pragma once

#include "hostservices.h"
#include "randomsource.h"
#include "soundoutput.h"

namespace wl {

// The host services of a real run: Qt widgets and the sound output.
class RealHost final : public HostServices {
public:
    RealHost();
    ~RealHost() override;

    void sndPlaySound(const QString& path, unsigned flags) override;
    void MessageBeep(unsigned type) override;
    int MessageBox(QWidget* owner, const QString& text, const QString& caption,
                   unsigned flags) override;
    int Execute(QDialog& dialog) override;
    void UpdateWindow(QWidget& window) override;
    QDateTime CurrentDateTime() override;
    void SeedRandom(unsigned seed) override;
    int Random() override;
    QStringList FindFiles(const QString& dir, const QString& extension) override;
    QString GetSaveFileName(QWidget* owner, const QString& caption, const QString& suggested,
                            const QString& filter) override;
    PrintResult Print(QWidget* owner, const QString& documentName, const QPageLayout& layout,
                      const PaintPages& paint) override;

private:
    SoundOutput sound_;
    RandomSource random_;
};

} // namespace wl
