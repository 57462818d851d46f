// libFuzzer target: the picture loader's caps, then the decoder for what they
// let through, as the picture cache does (an SVG only through the sized call).
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/sdl/picture_limits.h"

// SDL keeps its error text in a buffer made once per thread on the first
// error; made here, before any input, it is not taken for a leak of one.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SDL_SetError("%s", "");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const bool png = bytes.substr(0, 4) == "\x89PNG";
    int w = 0, h = 0;
    std::string why;
    if (!gb::check_picture(bytes, !png, w, h, why)) return 0;
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!rw) return 0;
    // Drawn sizes in the game stay well under the cap; a small raster keeps runs fast.
    SDL_Surface* s = png ? IMG_LoadPNG_RW(rw) : IMG_LoadSizedSVG_RW(rw, std::min(w, 256), std::min(h, 256));
    SDL_RWclose(rw);
    if (s) SDL_FreeSurface(s);
    return 0;
}
