#pragma once

#include "sound/capture.h"

#include <memory>

namespace wl {

// Records the default source (PULSE_SOURCE chooses another) through libpulse's threaded
// main loop, asking for mono 16-bit samples at `rate` and leaving the conversion to the
// server. The constructor returns at once; the connection opens on libpulse's thread, and
// the destructor never waits on a server that does not answer.
class PulseCapture final : public Capture {
public:
    explicit PulseCapture(int rate);
    ~PulseCapture() override;
    PulseCapture(const PulseCapture&) = delete;
    PulseCapture& operator=(const PulseCapture&) = delete;

    State CurrentState() override;
    QString Failure() override;
    void TakeSamples(std::vector<std::int16_t>& into) override;

private:
    struct Stream;
    std::unique_ptr<Stream> stream_;
};

} // namespace wl
