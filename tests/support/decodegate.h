#pragma once

#include "sound/soundoutput.h"

#include <QString>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace wl::test {

// Holds the decoding of a sound file until the test lets it go, so that a decode is under
// way while the test does something else. Holds every file whose path ends in `held`.
class DecodeGate {
public:
    explicit DecodeGate(QString held) : held_(std::move(held)) {}

    // For SoundOutput::OnDecode: runs on the thread that decodes.
    void Decoding(const QString& path) {
        if (!path.endsWith(held_))
            return;
        std::unique_lock lock(mutex_);
        decoder_ = std::this_thread::get_id();
        entered_ = true;
        changed_.notify_all();
        // A decode on the caller's own thread would wait here in vain.
        openedInTime_ = changed_.wait_for(lock, std::chrono::seconds(10), [this] { return open_; });
    }
    // Waits until the held file's decode has begun.
    bool WaitEntered() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(10), [this] { return entered_; });
    }
    bool Entered() {
        const std::lock_guard lock(mutex_);
        return entered_;
    }
    // Lets the decode go on.
    void Open() {
        const std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    // Whether the decode was let go while it waited, not given up on.
    bool OpenedInTime() {
        const std::lock_guard lock(mutex_);
        return openedInTime_;
    }
    std::thread::id Decoder() {
        const std::lock_guard lock(mutex_);
        return decoder_;
    }

private:
    const QString held_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool entered_ = false;
    bool open_ = false;
    bool openedInTime_ = false;
    std::thread::id decoder_;
};

// A gate on an output's decoding for as long as it lives; opened and taken off at the end.
class GateOn {
public:
    GateOn(SoundOutput& output, const QString& held)
        : output_(output), gate_(std::make_shared<DecodeGate>(held)) {
        output_.OnDecode([gate = gate_](const QString& path) { gate->Decoding(path); });
    }
    ~GateOn() {
        gate_->Open();
        output_.OnDecode({});
    }
    GateOn(const GateOn&) = delete;
    GateOn& operator=(const GateOn&) = delete;
    DecodeGate& operator*() { return *gate_; }
    DecodeGate* operator->() { return gate_.get(); }

private:
    SoundOutput& output_;
    std::shared_ptr<DecodeGate> gate_;
};

} // namespace wl::test
