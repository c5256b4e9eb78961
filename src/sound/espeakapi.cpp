/*
 * Loads libespeak-ng at run time and fills an EspeakApi with its functions by name. Load makes a
 * fresh struct on each call and returns null if the library or any one symbol is missing.
 */
#include "sound/espeakapi.h"

#include <dlfcn.h>

namespace wl {

std::unique_ptr<EspeakApi> EspeakApi::Load(const char* soname) {
    // Never closed: the library keeps voice data and state in globals of its own.
    void* lib = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (lib == nullptr)
        return nullptr;
    auto api = std::make_unique<EspeakApi>();
    bool complete = true;
#define WL_ESPEAK_LOOKUP(name)                                                                     \
    api->name = reinterpret_cast<decltype(api->name)>(dlsym(lib, #name));                          \
    complete = complete && api->name != nullptr;
    WL_ESPEAK_FUNCTIONS(WL_ESPEAK_LOOKUP)
#undef WL_ESPEAK_LOOKUP
    return complete ? std::move(api) : nullptr;
}

const EspeakApi* EspeakApi::Get() {
    // The load runs on the first call only, and a failed load stays null for every later call.
    static const std::unique_ptr<EspeakApi> api = Load("libespeak-ng.so.1");
    return api.get();
}

} // namespace wl
