/*
 * Provides a host for core tests that keeps every played sound, prepared text and spoken text,
 * with flags, in public lists in call order. Each other service only appends its own name to
 * `unexpected` and returns a neutral value, so a test checks afterwards that the list is empty
 * instead of failing at the call. Nothing is scripted: there are no answers, clock or random
 * numbers to set up.
 */
#pragma once

#include "core/app/hostservices.h"
#include "sound/capture.h"
#include "support/qtprinters.h"

#include <QDateTime>

#include <utility>
#include <vector>

namespace wl::test {

// Host services for tests of the core: only the sounds and the voice are asked for, and
// kept with their flags. Anything else is a call the code under test should not make.
class SoundLog final : public HostServices {
public:
    // Each sound as path and flags; two plays of one file give two equal entries.
    std::vector<std::pair<QString, unsigned>> sounds;
    QStringList prepared;                             // PrepareSpeech
    std::vector<std::pair<QString, unsigned>> spoken; // Speak

    void sndPlaySound(const QString& path, unsigned flags) override {
        sounds.emplace_back(path, flags);
    }
    void MessageBeep(unsigned) override { Unexpected("MessageBeep"); }
    // Noted as unexpected, then answered IDOK as if acknowledged.
    int MessageBox(QWidget*, const QString&, const QString&, unsigned) override {
        Unexpected("MessageBox");
        return IDOK;
    }
    int Execute(QDialog&) override {
        Unexpected("Execute");
        return IDCANCEL;
    }
    void UpdateWindow(QWidget&) override { Unexpected("UpdateWindow"); }
    // Answers Cancelled without ever calling the attempt.
    WaitResult WaitWithCancel(QWidget*, const QString&, const QString&, std::chrono::milliseconds,
                              const std::function<bool()>&) override {
        Unexpected("WaitWithCancel");
        return WaitResult::Cancelled;
    }
    // An invalid date and time, since no clock is given.
    QDateTime CurrentDateTime() override {
        Unexpected("CurrentDateTime");
        return {};
    }
    bool CapsLockOn() override {
        Unexpected("CapsLockOn");
        return false;
    }
    void SeedRandom(unsigned) override { Unexpected("SeedRandom"); }
    int Random() override {
        Unexpected("Random");
        return 0;
    }
    QStringList FindFiles(const QString&, const QString&) override {
        Unexpected("FindFiles");
        return {};
    }
    QString GetSaveFileName(QWidget*, const QString&, const QString&, const QString&) override {
        Unexpected("GetSaveFileName");
        return {};
    }
    QString GetOpenFileName(QWidget*, const QString&, const QString&, const QString&) override {
        Unexpected("GetOpenFileName");
        return {};
    }
    QString GetExistingDirectory(QWidget*, const QString&, const QString&) override {
        Unexpected("GetExistingDirectory");
        return {};
    }
    bool OpenFolder(const QString&) override {
        Unexpected("OpenFolder");
        return false;
    }
    PrintResult Print(QWidget*, const QString&, const QPageLayout&, const PaintPages&) override {
        Unexpected("Print");
        return PrintResult::Failed;
    }
    // The returned progress continues at every step, so work that asked for one still runs to its
    // end once noted.
    std::unique_ptr<Progress> ShowProgress(QWidget*, const QString&, const QString&, int) override {
        Unexpected("ShowProgress");
        struct Unwatched final : Progress {
            bool Step(int) override { return true; }
        };
        return std::make_unique<Unwatched>();
    }

    // --- Recording (Record Words) ---
    std::unique_ptr<Capture> StartCapture(int) override {
        // A failed capture rather than null, so the caller still gets an object to query.
        Unexpected("StartCapture");
        return std::make_unique<FailedCapture>(QStringLiteral("no recording here"));
    }

    // ---- The voice ----
    void PrepareSpeech(const QString& text) override { prepared.append(text); }
    void Speak(const QString& text, unsigned flags) override { spoken.emplace_back(text, flags); }

    // Names of disallowed calls in the order made, repeats kept; empty means only sounds and
    // speech were used.
    QStringList unexpected;

private:
    void Unexpected(const char* call) { unexpected.append(QString::fromLatin1(call)); }
};

} // namespace wl::test
