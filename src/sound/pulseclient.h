#pragma once

#include "sound/pulseapi.h"

namespace wl {

// A connection to the sound server, driven by libpulse's own thread, and its one stream:
// what the sound output and the capture share. Everything from `loop` down is guarded by
// the loop's lock; libpulse's callbacks run holding it.
struct PulseClient {
    class Lock {
    public:
        explicit Lock(const PulseClient& c) : c_(c) { c_.pa.pa_threaded_mainloop_lock(c_.loop); }
        ~Lock() { c_.pa.pa_threaded_mainloop_unlock(c_.loop); }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        const PulseClient& c_;
    };

    enum class Start { Started, NotStarted, NoServer };

    explicit PulseClient(const PulseApi& api);
    ~PulseClient();
    PulseClient(const PulseClient&) = delete;
    PulseClient& operator=(const PulseClient&) = delete;

    // Connects, never starting a server of our own, and starts the loop's thread;
    // `onState` is told of the connection's states on that thread. Called last in a
    // user's constructor, so no callback finds it half built.
    Start Connect(pa_context_notify_cb_t onState, void* userdata);

    // Stops the loop's thread and detaches every callback; returns at once even on a server
    // that never answered. A user whose callbacks touch its own members calls it first in its
    // destructor, before those members go.
    void Stop();

    const PulseApi& pa;
    pa_threaded_mainloop* loop = nullptr;
    pa_context* context = nullptr;
    pa_stream* stream = nullptr;

private:
    bool running_ = false;
};

} // namespace wl
