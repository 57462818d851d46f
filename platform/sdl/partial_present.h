#pragma once
// Puts only the changed parts of a frame on the window, where GL rasterises in
// software through X (GLX with MESA_copy_sub_buffer, a software renderer such
// as llvmpipe). There the window is never swapped: each frame's places are
// copied from the back buffer to the window, so the back buffer keeps every
// frame drawn into it and the next one needs to redraw only what changed.
// Swapping would leave the back buffer undefined; copying is what a software
// rasteriser's swap does anyway, a whole window at a time.
//
// Elsewhere (a GPU, EGL, Wayland, the software renderer) available() is false
// and the caller presents as usual. GB_SWAP_BUFFERS=1 turns it off (to measure).
#include <SDL2/SDL.h>

#include <vector>

namespace gb {

class PartialPresent {
public:
    // Looks at the renderer's GL context (current after SDL_CreateRenderer).
    explicit PartialPresent(SDL_Renderer* renderer);

    bool available() const { return copy_ != nullptr; }
    // Sends what is queued and puts `areas` (output pixels, origin top left)
    // on the window; nullptr: the whole window. Only when available().
    // Returns false when it swapped instead: the back buffer then holds
    // nothing, and the next frame is to be drawn whole.
    bool put(const std::vector<SDL_Rect>* areas);
    // The window changed (resized, exposed): the next put() swaps once, for
    // GL learns a window's new size only from a swap.
    void window_changed() { swap_next_ = true; }

private:
    using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int w, int h);
    SDL_Renderer* renderer_;
    CopySubBuffer copy_ = nullptr;
    void* display_ = nullptr;
    unsigned long drawable_ = 0;
    bool swap_next_ = false;
};

}  // namespace gb
