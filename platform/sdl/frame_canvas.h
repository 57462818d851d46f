#pragma once
// The last frame kept in a texture of the window's output size, so a frame
// that differs from the one before in a few places redraws only those places
// and puts the whole canvas on the window with one copy. Every pixel redrawn
// is drawn from the frame's clear up, by the same ops in the same order and at
// the same output coordinates as a full frame, so the picture is the same.
//
// Only where the 1920x1080 canvas fills the window (no letterbox bars) and the
// renderer draws into textures; elsewhere the caller draws frames directly.
//
// Where the window's back buffer keeps what was drawn into it (it is put on
// the window by copying, never swapped: PartialPresent), the back buffer is
// the canvas: the changed places are redrawn straight into it, no copy, and
// only they need putting on the window (parts()).
#include <SDL2/SDL.h>

#include <vector>

#include "platform/sdl/draw_list.h"

namespace gb {

class FrameCanvas {
public:
    explicit FrameCanvas(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~FrameCanvas();
    FrameCanvas(const FrameCanvas&) = delete;
    FrameCanvas& operator=(const FrameCanvas&) = delete;

    // Can draw a frame of `logical_w` x `logical_h` at `k` output pixels per logical pixel now.
    bool usable(float logical_w, float logical_h, float k);
    // Draws `now` into the canvas, only where it differs from `before` (nullptr,
    // or a canvas not holding `before`: everywhere), then the canvas onto the
    // window. `fresh`: textures made since `before`. Where most of the frame
    // changes, it is drawn straight onto the window instead. Returns the ops sent.
    size_t draw(const DrawList& now, const DrawList* before, const std::vector<SDL_Texture*>& fresh, float k);
    // The canvas no longer holds the last frame.
    void invalidate() { holds_frame_ = false; }
    // The window's back buffer keeps each frame: draw into it (see above).
    void keep_in_window(bool on) { in_window_ = on; }
    // Where the last draw() changed the window, output pixels; nullptr: anywhere.
    const std::vector<SDL_Rect>* parts() const { return in_parts_ ? &parts_ : nullptr; }

private:
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    int w_ = 0, h_ = 0;
    float logical_w_ = 0, logical_h_ = 0;
    bool holds_frame_ = false;
    bool broken_ = false;  // making the texture failed once: never again
    bool in_window_ = false;
    bool in_parts_ = false;
    std::vector<SDL_FRect> areas_;
    std::vector<SDL_Rect> parts_;
};

}  // namespace gb
