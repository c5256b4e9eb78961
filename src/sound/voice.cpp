#include "sound/voice.h"

#include "sound/espeakapi.h"
#include "sound/soundoutput.h"

#include <QByteArray>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace wl {

namespace {

// A little slower than espeak-ng's 175: the listener is learning to spell the word.
constexpr int kWordsPerMinute = 150;
// Enough for every word of a long list, so a test's Repeat never waits on the synthesiser.
constexpr std::size_t kWordsKept = 64;
// A list's word takes a second or two to say; a line that would run on is cut off here.
constexpr int kMaxSeconds = 10;

// The speech being made: the synthesiser calls back on the thread that asked for it.
thread_local std::vector<std::int16_t>* tCollecting = nullptr;
thread_local std::size_t tLimit = 0;

int OnSynthesised(short* wav, int count, espeak_EVENT*) {
    if (wav == nullptr || count <= 0 || tCollecting == nullptr)
        return 0;
    if (tCollecting->size() + std::size_t(count) > tLimit)
        return 1; // stop
    tCollecting->insert(tCollecting->end(), wav, wav + count);
    return 0;
}

// espeak-ng set up for the English voice. Only ever used on the engine's thread; never shut
// down, see Voice.
class Synthesiser {
public:
    explicit Synthesiser(const Voice::Source& source) {
        if (source.library.empty()) {
            api_ = EspeakApi::Get();
        } else {
            own_ = EspeakApi::Load(source.library.c_str());
            api_ = own_.get();
        }
        if (api_ == nullptr)
            return;
        api_->espeak_ng_InitializePath(source.dataPath.empty() ? nullptr : source.dataPath.c_str());
        // espeak_Initialize would print a missing data folder and end the program.
        espeak_ng_ERROR_CONTEXT context = nullptr;
        const espeak_ng_STATUS status = api_->espeak_ng_Initialize(&context);
        api_->espeak_ng_ClearErrorContext(&context);
        if (status != ENS_OK ||
            api_->espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) != ENS_OK ||
            api_->espeak_ng_SetVoiceByName("en") != ENS_OK ||
            api_->espeak_ng_SetParameter(espeakRATE, kWordsPerMinute, 0) != ENS_OK)
            return;
        rate_ = api_->espeak_ng_GetSampleRate();
        api_->espeak_SetSynthCallback(&OnSynthesised);
    }

    bool Ready() const { return rate_ > 0; }

    Speech Make(const QString& text) {
        Speech speech;
        speech.rate = rate_;
        const QByteArray utf8 = text.toUtf8();
        tCollecting = &speech.samples;
        tLimit = std::size_t(rate_) * kMaxSeconds;
        const espeak_ng_STATUS status =
            api_->espeak_ng_Synthesize(utf8.constData(), std::size_t(utf8.size()) + 1, 0,
                                       POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
        tCollecting = nullptr;
        if (status != ENS_OK)
            speech.samples.clear();
        return speech;
    }

private:
    std::unique_ptr<EspeakApi> own_;
    const EspeakApi* api_ = nullptr;
    int rate_ = 0;
};

// The process's one synthesiser thread, the words asked of it and the words it made.
class Engine {
public:
    // The engine, started by the first call, from that call's source.
    static Engine& Get(const Voice::Source& source) {
        // The shared library is made before the engine, so that at exit it goes after the
        // engine's thread has ended, not while that thread is still setting it up.
        if (source.library.empty())
            EspeakApi::Get();
        static Engine engine(source);
        return engine;
    }

    void Prepare(const QString& text) {
        const std::lock_guard lock(mutex_);
        if (silent_ || Find(text) || Wanted(text))
            return;
        queue_.push_back(text);
        changed_.notify_all();
    }

    std::shared_ptr<const Speech> Say(const QString& text) {
        std::unique_lock lock(mutex_);
        for (;;) {
            if (silent_)
                return std::make_shared<const Speech>();
            if (std::shared_ptr<const Speech> speech = Find(text))
                return speech;
            if (!Wanted(text)) {
                // Wanted now: ahead of words made ready for later.
                queue_.push_front(text);
                changed_.notify_all();
            }
            changed_.wait(lock);
        }
    }

private:
    explicit Engine(Voice::Source source)
        : source_(std::move(source)), thread_([this](const std::stop_token& stop) { Run(stop); }) {}

    bool Wanted(const QString& text) const {
        return (busy_ && working_ == text) ||
               std::find(queue_.begin(), queue_.end(), text) != queue_.end();
    }

    std::shared_ptr<const Speech> Find(const QString& text) const {
        const auto it = std::find_if(made_.begin(), made_.end(),
                                     [&text](const auto& made) { return made.first == text; });
        return it == made_.end() ? nullptr : it->second;
    }

    void Run(const std::stop_token& stop) {
        Synthesiser synthesiser(source_);
        std::unique_lock lock(mutex_);
        if (!synthesiser.Ready()) {
            silent_ = true;
            queue_.clear();
            changed_.notify_all();
            return;
        }
        for (;;) {
            if (!changed_.wait(lock, stop, [this] { return !queue_.empty(); }))
                return;
            working_ = queue_.front();
            queue_.pop_front();
            busy_ = true;
            const QString text = working_;
            lock.unlock();
            auto speech = std::make_shared<const Speech>(synthesiser.Make(text));
            lock.lock();
            busy_ = false;
            made_.emplace_back(text, std::move(speech));
            while (made_.size() > kWordsKept)
                made_.pop_front();
            changed_.notify_all();
        }
    }

    const Voice::Source source_;
    std::mutex mutex_; // guards everything below
    std::condition_variable_any changed_;
    std::deque<QString> queue_; // asked for, not yet begun
    QString working_;           // being made now, when `busy_`
    bool busy_ = false;
    bool silent_ = false; // no synthesiser: every word is empty
    std::deque<std::pair<QString, std::shared_ptr<const Speech>>> made_; // newest last
    std::jthread thread_; // last: started once the rest is there, stopped before it goes
};

} // namespace

void Voice::Prepare(const QString& text) {
    Engine::Get(source_).Prepare(text);
}

std::shared_ptr<const Speech> Voice::Say(const QString& text) {
    return Engine::Get(source_).Say(text);
}

void Voice::Speak(SoundOutput& output, const QString& text, unsigned flags,
                  const std::function<void()>& idle) {
    const std::shared_ptr<const Speech> speech = Say(text);
    output.PlaySamples(speech->samples, 1, speech->rate, flags, idle);
}

} // namespace wl
