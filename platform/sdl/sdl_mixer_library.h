#pragma once
// SDL2_mixer, opened with the sound device rather than linked: linked in, it
// and the decoders it carries (FluidSynth with GLib, JACK, PulseAudio,
// modplug, Opus...) were a sixth of the libraries the dynamic loader mapped
// before the first frame. The functions the mixer calls are resolved once,
// together; when the library or one of them is missing, none is used and the
// message names what is missing.
#include <SDL2/SDL_mixer.h>

#include <string>

namespace gb {

#define GB_SDL_MIXER_FUNCTIONS(X) \
    X(Mix_Init)                   \
    X(Mix_Quit)                   \
    X(Mix_OpenAudio)              \
    X(Mix_CloseAudio)             \
    X(Mix_QuerySpec)              \
    X(Mix_SetPostMix)             \
    X(Mix_AllocateChannels)       \
    X(Mix_MasterVolume)           \
    X(Mix_LoadWAV)                \
    X(Mix_FreeChunk)              \
    X(Mix_PlayChannel)            \
    X(Mix_HaltChannel)            \
    X(Mix_Volume)                 \
    X(Mix_Pause)                  \
    X(Mix_Resume)                 \
    X(Mix_Playing)

struct SdlMixerLibrary {
#define GB_SDL_MIXER_MEMBER(name) decltype(&::name) name = nullptr;
    GB_SDL_MIXER_FUNCTIONS(GB_SDL_MIXER_MEMBER)
#undef GB_SDL_MIXER_MEMBER
};

// Loads `library` on its first call (any thread; a call while another thread
// loads it waits for that load) and keeps the outcome: the functions, or
// nullptr with `error` set, e.g. "libSDL2_mixer-2.0.so.0 cannot be loaded (...)".
// Never unloaded: its decoders keep global state.
const SdlMixerLibrary* sdl_mixer_library(const std::string& library, std::string& error);

}  // namespace gb
