#pragma once
// Draws masked ops (see draw_list.h): the picture's parts alone into a render
// target, the union of its stamps into a second one, the picture's alpha
// multiplied by the stamps' alpha (inside) or by its complement (outside), and
// the result blended onto the screen. Where the renderer takes a custom blend
// mode (SDL_ComposeCustomBlendMode; GPU renderers) the multiply is a blend;
// elsewhere (the software renderer, some drivers) the two targets are read
// back and combined on the CPU into a streaming texture.
//
// A composition is kept, the size of its box, and drawn again while a masked
// op asks for the very same parts: a masked picture costs its render-target
// passes only in the frames where it or its stamps change. One shown inside
// its stamps while it has none is neither composed nor drawn.
//
// Per frame: begin_frame(k); record; forget(fresh textures); prepare(list)
// before the list is replayed (so that no target is switched mid-frame, under
// a caller's clip); replaying the list then draws each masked op with draw().
#include <SDL2/SDL.h>

#include <vector>

#include "platform/sdl/draw_list.h"

namespace gb {

class MaskCompositor {
public:
    explicit MaskCompositor(SDL_Renderer* r);
    ~MaskCompositor();
    MaskCompositor(const MaskCompositor&) = delete;
    MaskCompositor& operator=(const MaskCompositor&) = delete;

    // Whether the multiply runs as a blend mode on this renderer.
    bool uses_blend_mode() const { return inside_mode_ != SDL_BLENDMODE_INVALID && !force_cpu_; }
    // Render targets work at all; without them masked pictures draw unmasked.
    bool available() const { return targets_ok_; }
    // Takes the CPU path even where blend modes work (tests compare the two).
    void force_cpu(bool on);
    // Composes every masked op anew each time, keeping nothing (to measure what composing costs).
    void compose_every_time(bool on) { every_time_ = on; }

    // This frame's render scale `k`: output pixels per logical pixel.
    void begin_frame(float k);
    float output_scale() const { return k_; }

    // Where a masked picture of extent `box` (logical pixels) is composed:
    // output pixels, a pixel of margin round, within the canvas. False when
    // nothing of it is on screen.
    bool place(const SDL_FRect& box, SDL_Rect& out) const;

    // Textures made anew (one may sit where a freed one was): compositions drawn with them go.
    void forget(const std::vector<SDL_Texture*>& textures);
    // Composes the masked ops of `list` that have no composition kept, onto
    // whatever target is current when it returns.
    void prepare(const DrawList& list);
    // Draws masked op `op` of `list` onto the current target.
    void draw(const DrawList& list, const DrawOp& op);

    // Compositions made so far (render-target passes run).
    int compositions_made() const { return made_; }

private:
    struct Composition {
        DrawList made_of;  // one masked op and its parts
        SDL_Texture* texture = nullptr;
        int tex_w = 0, tex_h = 0;
        long last_used = -1;
    };
    struct Prepared {
        const DrawOp* op;
        size_t composition;
    };

    Composition* find(const DrawList& list, const DrawOp& op);
    // A composition to make `op` into: one not drawn this frame, or a new one.
    Composition& spare();
    bool compose(const DrawList& list, const DrawOp& op, Composition& c);
    bool fit(SDL_Texture*& t, int& tw, int& th, int w, int h, int access);
    void combine_on_cpu(const SDL_Rect& local, bool inside, Composition& c);
    void drop_all();

    SDL_Renderer* r_;
    SDL_BlendMode inside_mode_ = SDL_BLENDMODE_INVALID, outside_mode_ = SDL_BLENDMODE_INVALID;
    bool targets_ok_ = false;
    bool force_cpu_ = false;
    bool every_time_ = false;
    float k_ = 1;
    long frame_ = 0;
    int made_ = 0;
    std::vector<Composition> kept_;
    std::vector<Prepared> prepared_;
    // Scratch targets: the stamps (both paths) and the picture (CPU path).
    SDL_Texture* stamps_ = nullptr;
    SDL_Texture* picture_ = nullptr;
    int stamps_w_ = 0, stamps_h_ = 0, picture_w_ = 0, picture_h_ = 0;
    std::vector<Uint32> pixels_, mask_pixels_;
};

}  // namespace gb
