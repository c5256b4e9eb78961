/*
 * Lists every libpulse function the sound code calls in one X-macro, and turns that list into a
 * struct of function pointers whose types come from the library's own header. The loader in
 * pulseapi.cpp expands the same list to look each name up with dlsym, so the members and their
 * lookups cannot drift apart. Get hands out one shared struct, or null when the library or any
 * symbol is missing, so a caller checks it once and then calls through any member. Adding a
 * function takes one line in the list, and its name must be one that pulse/pulseaudio.h declares,
 * since the member's type is taken from there.
 */
#pragma once

#include <pulse/pulseaudio.h>

namespace wl {

// The libpulse functions Wordlark uses, looked up in the library when sound is first needed
// instead of linked: libpulse and the thirty libraries it pulls in would otherwise load
// before the window first paints. PipeWire desktops serve the same client library.
#define WL_PULSE_FUNCTIONS(X)                                                                      \
    X(pa_threaded_mainloop_new)                                                                    \
    X(pa_threaded_mainloop_free)                                                                   \
    X(pa_threaded_mainloop_start)                                                                  \
    X(pa_threaded_mainloop_stop)                                                                   \
    X(pa_threaded_mainloop_lock)                                                                   \
    X(pa_threaded_mainloop_unlock)                                                                 \
    X(pa_threaded_mainloop_wait)                                                                   \
    X(pa_threaded_mainloop_signal)                                                                 \
    X(pa_threaded_mainloop_get_api)                                                                \
    X(pa_threaded_mainloop_in_thread)                                                              \
    X(pa_context_new)                                                                              \
    X(pa_context_unref)                                                                            \
    X(pa_context_connect)                                                                          \
    X(pa_context_disconnect)                                                                       \
    X(pa_context_get_state)                                                                        \
    X(pa_context_set_state_callback)                                                               \
    X(pa_stream_new)                                                                               \
    X(pa_stream_unref)                                                                             \
    X(pa_stream_connect_playback)                                                                  \
    X(pa_stream_connect_record)                                                                    \
    X(pa_stream_disconnect)                                                                        \
    X(pa_stream_get_state)                                                                         \
    X(pa_stream_set_state_callback)                                                                \
    X(pa_stream_set_write_callback)                                                                \
    X(pa_stream_set_read_callback)                                                                 \
    X(pa_stream_writable_size)                                                                     \
    X(pa_stream_write)                                                                             \
    X(pa_stream_peek)                                                                              \
    X(pa_stream_drop)                                                                              \
    X(pa_stream_get_latency)                                                                       \
    X(pa_stream_readable_size)                                                                     \
    X(pa_context_errno)                                                                            \
    X(pa_strerror)                                                                                 \
    X(pa_stream_get_buffer_attr)                                                                   \
    X(pa_operation_unref)

// Every member starts null. A struct that Get returns has all of them set, because the loader
// discards any struct with even one symbol missing.
struct PulseApi {
// NOLINTNEXTLINE(bugprone-macro-parentheses): a name to declare cannot be parenthesised
#define WL_PULSE_MEMBER(name) decltype(&::name) name = nullptr;
    // Expands to one pointer member per listed name: pa_stream_peek becomes a member named
    // pa_stream_peek of type decltype(&::pa_stream_peek). The :: keeps the decltype on the global
    // function rather than on the member of the same name that is being declared.
    WL_PULSE_FUNCTIONS(WL_PULSE_MEMBER)
#undef WL_PULSE_MEMBER

    // The library's functions, loaded once on the first call; null when libpulse is not
    // installed or lacks one of them.
    static const PulseApi* Get();
};

} // namespace wl
