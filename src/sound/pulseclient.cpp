/*
 * Sets up a libpulse threaded main loop and a context on it, and releases them in the reverse
 * order. Connect sets the state callback before it connects and starts the loop's thread, and Stop
 * detaches the callbacks, so the destructor can release the stream and context with no callback
 * running.
 */
#include "sound/pulseclient.h"

namespace wl {

PulseClient::PulseClient(const PulseApi& api) : pa(api) {
    loop = pa.pa_threaded_mainloop_new();
    if (loop != nullptr)
        context = pa.pa_context_new(pa.pa_threaded_mainloop_get_api(loop), "Wordlark");
}

PulseClient::~PulseClient() {
    // Stop comes first, so no callback can run on the loop's thread while the stream and context
    // are released.
    Stop();
    if (stream != nullptr) {
        pa.pa_stream_disconnect(stream);
        pa.pa_stream_unref(stream);
    }
    if (context != nullptr) {
        pa.pa_context_disconnect(context);
        pa.pa_context_unref(context);
    }
    if (loop != nullptr)
        pa.pa_threaded_mainloop_free(loop);
}

PulseClient::Start PulseClient::Connect(pa_context_notify_cb_t onState, void* userdata) {
    if (context == nullptr)
        return Start::NotStarted;
    pa.pa_context_set_state_callback(context, onState, userdata);
    // On a failed connect the thread is never started, so running_ stays false and Stop does not
    // stop a loop that never ran.
    if (pa.pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return Start::NoServer;
    if (pa.pa_threaded_mainloop_start(loop) < 0)
        return Start::NotStarted;
    running_ = true;
    return Start::Started;
}

void PulseClient::Stop() {
    if (running_)
        pa.pa_threaded_mainloop_stop(loop);
    running_ = false;
    // Disconnecting calls the state callbacks at once: they must not reach a user whose
    // members are already gone.
    if (context != nullptr)
        pa.pa_context_set_state_callback(context, nullptr, nullptr);
    if (stream != nullptr) {
        pa.pa_stream_set_state_callback(stream, nullptr, nullptr);
        pa.pa_stream_set_write_callback(stream, nullptr, nullptr);
        pa.pa_stream_set_read_callback(stream, nullptr, nullptr);
    }
}

} // namespace wl
