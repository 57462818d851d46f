#include "platform/sdl/sdl_mixer_library.h"

#include <dlfcn.h>

#include <map>
#include <memory>
#include <mutex>

namespace gb {

namespace {

struct Loaded {
    std::unique_ptr<SdlMixerLibrary> functions;  // null when loading failed
    std::string error;
};

std::unique_ptr<Loaded> load(const std::string& library) {
    auto out = std::make_unique<Loaded>();
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        out->error = library + " cannot be loaded (" + (why ? why : "not found") + ")";
        return out;
    }
    auto f = std::make_unique<SdlMixerLibrary>();
#define GB_SDL_MIXER_RESOLVE(name)                                              \
    f->name = reinterpret_cast<decltype(f->name)>(dlsym(handle, #name));        \
    if (!f->name) {                                                             \
        out->error = library + " has no function " #name;                      \
        return out;                                                             \
    }
    GB_SDL_MIXER_FUNCTIONS(GB_SDL_MIXER_RESOLVE)
#undef GB_SDL_MIXER_RESOLVE
    out->functions = std::move(f);
    return out;
}

}  // namespace

const SdlMixerLibrary* sdl_mixer_library(const std::string& library, std::string& error) {
    static std::mutex mutex;
    // Kept past the end of main: a mixer may still be closing its device.
    static auto* loaded = new std::map<std::string, std::unique_ptr<Loaded>>();
    std::lock_guard lock(mutex);
    auto& slot = (*loaded)[library];
    if (!slot) slot = load(library);
    error = slot->error;
    return slot->functions.get();
}

}  // namespace gb
