/*
 * Fills a table of SDL2_mixer function pointers at run time: the header's name list expands to one
 * lookup per function, the first failed lookup discards the whole table, and late::once runs the
 * load and holds its outcome.
 */
#include "platform/sdl/sdl_mixer_library.h"

#include <memory>

#include "platform/late/late_library.h"

namespace gb {

namespace {

std::unique_ptr<SdlMixerLibrary> load(const std::string& library, std::string& error) {
    void* handle = late::open(library, error);
    if (!handle) return nullptr;
    auto f = std::make_unique<SdlMixerLibrary>();
#define GB_SDL_MIXER_RESOLVE(name) \
    if (!late::resolve(handle, #name, f->name, library, error)) return nullptr;
    GB_SDL_MIXER_FUNCTIONS(GB_SDL_MIXER_RESOLVE)
#undef GB_SDL_MIXER_RESOLVE
    return f;
}

}  // namespace

const SdlMixerLibrary* sdl_mixer_library(const std::string& library, std::string& error) {
    return late::once<SdlMixerLibrary>(library, error, load);
}

}  // namespace gb
