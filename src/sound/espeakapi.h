#pragma once

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <memory>

namespace wl {

// The libespeak-ng functions the voice uses, looked up when a word is first spoken instead
// of linked: most words have a recording, and the library and its voice data would otherwise
// load before the window first paints.
#define WL_ESPEAK_FUNCTIONS(X)                                                                     \
    X(espeak_ng_InitializePath)                                                                    \
    X(espeak_ng_Initialize)                                                                        \
    X(espeak_ng_ClearErrorContext)                                                                 \
    X(espeak_ng_InitializeOutput)                                                                  \
    X(espeak_ng_GetSampleRate)                                                                     \
    X(espeak_ng_SetVoiceByName)                                                                    \
    X(espeak_ng_SetParameter)                                                                      \
    X(espeak_ng_Synthesize)                                                                        \
    X(espeak_ng_Terminate)                                                                         \
    X(espeak_SetSynthCallback)

struct EspeakApi {
// NOLINTNEXTLINE(bugprone-macro-parentheses): a name to declare cannot be parenthesised
#define WL_ESPEAK_MEMBER(name) decltype(&::name) name = nullptr;
    WL_ESPEAK_FUNCTIONS(WL_ESPEAK_MEMBER)
#undef WL_ESPEAK_MEMBER

    // The installed library's functions, loaded once on the first call; null when
    // libespeak-ng is not installed or lacks one of them.
    static const EspeakApi* Get();

    // The functions of the library `soname`, loaded afresh: lets a test stand in a library
    // that is not there.
    static std::unique_ptr<EspeakApi> Load(const char* soname);
};

} // namespace wl
