#pragma once

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

namespace wl {

// A recording from the default input, started by HostServices::StartCapture. It opens in
// the background and is polled by its owner: nothing here ever waits on the sound server.
// Dropping it ends the recording at once.
class Capture {
public:
    enum class State {
        Opening,   // not yet connected to the server, or the input not yet running
        Recording, // samples may arrive
        Failed,    // no server, no input device, or the input went away; see Failure()
    };

    virtual ~Capture() = default;

    virtual State CurrentState() = 0;
    // Why it failed, in words for the user; empty unless Failed.
    virtual QString Failure() = 0;
    // Appends the mono 16-bit samples that arrived since the last call.
    virtual void TakeSamples(std::vector<std::int16_t>& into) = 0;
};

// A capture that failed before it began: no sound library, or a host that records nothing.
class FailedCapture final : public Capture {
public:
    explicit FailedCapture(QString why) : why_(std::move(why)) {}
    State CurrentState() override { return State::Failed; }
    QString Failure() override { return why_; }
    void TakeSamples(std::vector<std::int16_t>&) override {}

private:
    QString why_;
};

} // namespace wl
