#include "sound/pulseapi.h"

#include <dlfcn.h>

#include <memory>

namespace wl {

namespace {

std::unique_ptr<PulseApi> Load() {
    // Never closed: the library's own threads may outlive any owner we could give it.
    void* lib = dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL);
    if (lib == nullptr)
        return nullptr;
    auto api = std::make_unique<PulseApi>();
    bool complete = true;
#define WL_PULSE_LOOKUP(name)                                                                      \
    api->name = reinterpret_cast<decltype(api->name)>(dlsym(lib, #name));                          \
    complete = complete && api->name != nullptr;
    WL_PULSE_FUNCTIONS(WL_PULSE_LOOKUP)
#undef WL_PULSE_LOOKUP
    return complete ? std::move(api) : nullptr;
}

} // namespace

const PulseApi* PulseApi::Get() {
    static const std::unique_ptr<PulseApi> api = Load();
    return api.get();
}

} // namespace wl
