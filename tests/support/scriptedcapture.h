#pragma once

#include "sound/capture.h"

#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace wl::test {

// What a scripted capture gives, shared by the test and the capture the program holds.
struct CaptureFeed {
    Capture::State state = Capture::State::Recording;
    QString failure;
    std::deque<std::vector<std::int16_t>> chunks; // one per poll, in order
    std::vector<std::int16_t> afterwards;         // every later poll, when not empty
    int rate = 0;                                 // as asked for
    int polls = 0;                                // TakeSamples calls
    bool dropped = false;                         // the program let the capture go
};

class ScriptedCapture final : public Capture {
public:
    explicit ScriptedCapture(std::shared_ptr<CaptureFeed> feed) : feed_(std::move(feed)) {}
    ~ScriptedCapture() override { feed_->dropped = true; }
    ScriptedCapture(const ScriptedCapture&) = delete;
    ScriptedCapture& operator=(const ScriptedCapture&) = delete;

    State CurrentState() override { return feed_->state; }
    QString Failure() override {
        return feed_->state == State::Failed ? feed_->failure : QString();
    }
    void TakeSamples(std::vector<std::int16_t>& into) override {
        ++feed_->polls;
        if (feed_->state != State::Recording)
            return;
        if (!feed_->chunks.empty()) {
            into.insert(into.end(), feed_->chunks.front().begin(), feed_->chunks.front().end());
            feed_->chunks.pop_front();
            return;
        }
        into.insert(into.end(), feed_->afterwards.begin(), feed_->afterwards.end());
    }

private:
    std::shared_ptr<CaptureFeed> feed_;
};

} // namespace wl::test
