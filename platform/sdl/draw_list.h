#pragma once
// One frame's drawing as data: what the renderer is asked to do, in order.
// The render system records a frame into a list before anything reaches SDL,
// so a frame that asks for exactly what the last one did can be left undrawn,
// and benchmarks can save a real scene's frame and replay it on plain SDL2.
// A masked picture is one op too, holding the ops that draw the picture and
// its stamps (its parts); a MaskCompositor draws it.
#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

namespace gb {

class MaskCompositor;

struct DrawOp {
    enum class Kind : uint8_t { Clear, FillRect, Copy, Geometry, Masked };
    Kind kind = Kind::Copy;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    int flip = SDL_FLIP_NONE;
    SDL_Color color{255, 255, 255, 255};  // clear/fill colour; a copy's colour and alpha modulation
    SDL_Texture* texture = nullptr;       // nullptr: flat colour (geometry)
    SDL_FRect dst{};                      // fill, copy
    float angle = 0;                      // copy: degrees clockwise on screen
    int first_vertex = 0, vertex_count = 0, first_index = 0, index_count = 0;  // geometry
    // Masked: parts [first_part, first_part + part_count) of the list's parts(),
    // the picture's ops first, the stamps' from first_part + stamps_from; all
    // in output pixels from the corner of `box` (output pixels: where the
    // composed picture goes; `dst` is the same box in logical pixels). The
    // picture shows where the stamps cover it (`inside`) or where they do not.
    int first_part = 0, part_count = 0, stamps_from = 0;
    SDL_Rect box{};
    bool inside = true;
};

class DrawList {
public:
    void clear();
    void add(const DrawOp& op) { (masking_ ? parts_ : ops_).push_back(op); }
    // Geometry: vertices in logical pixels, indices relative to these vertices (empty: a plain triangle list).
    void add_geometry(SDL_Texture* tex, SDL_BlendMode blend, const SDL_Vertex* v, int nv, const int* idx, int ni);

    // A masked picture: what is added after begin_masked() draws the picture,
    // after mask_stamps() its stamps; end_masked() makes them one op.
    void begin_masked();
    void mask_stamps();
    void end_masked(const SDL_Rect& box, float output_scale, bool inside);
    // Masked op `masked` of `other`, its parts too.
    void add_masked_from(const DrawList& other, const DrawOp& masked);
    // Who draws masked ops (none: they are left out).
    void compose_masks_with(MaskCompositor* masks) { masks_ = masks; }

    // Sends a masked op's picture parts (or its stamp parts) to the renderer.
    void replay_parts(SDL_Renderer* r, const DrawOp& masked, bool stamps) const;

    // Sends ops [from, size()) to the renderer; returns size() (where to go on from next time).
    size_t replay(SDL_Renderer* r, size_t from = 0) const;

    // Sends the ops that may touch `area` (logical pixels), a clear as a fill of
    // the area alone; the caller clips to the area. Returns how many went.
    size_t replay_within(SDL_Renderer* r, const SDL_FRect& area) const;

    // Asks for the same drawing: the same ops with the same textures, rectangles, colours and vertices.
    bool same_as(const DrawList& other) const;
    // Puts back where `shown` has them the ops that are still moving (they
    // differ from `previous`, the frame recorded before) but have gone less
    // than `tolerance` logical pixels (every corner and vertex) from `shown`;
    // nothing else about them may differ. Lists of other shapes are left alone.
    // Returns how many ops were put back.
    int hold_small_moves(const DrawList& shown, const DrawList& previous, float tolerance);
    // Where this list's drawing differs from `before`, as a few rectangles in
    // logical pixels (empty: the same). False when the lists are too unlike to
    // tell, or differ in too many places: the whole frame is to be drawn.
    // `fresh`: textures made since `before` was drawn.
    bool differences(const DrawList& before, const std::vector<SDL_Texture*>& fresh,
                     std::vector<SDL_FRect>& out) const;
    // A box holding everything op `i` can touch, logical pixels (a clear: everything).
    SDL_FRect bounds(size_t i) const;

    const std::vector<DrawOp>& ops() const { return ops_; }
    const std::vector<SDL_Vertex>& vertices() const { return verts_; }
    const std::vector<int>& indices() const { return idx_; }
    const std::vector<DrawOp>& parts() const { return parts_; }
    // Whether masked op `a` of this list and `b` of `other` are made of the same parts (textures, places, colours).
    bool same_parts(const DrawOp& a, const DrawList& other, const DrawOp& b) const;
    size_t size() const { return ops_.size(); }

    // What the frame costs in pixels: logical pixels covered by all ops together
    // (clears count the canvas once) and how many ops blend.
    double pixels_drawn(float canvas_w, float canvas_h) const;
    int blended_ops() const;
    // Logical pixels the ops' boxes cover inside `area` (a clear: all of it).
    double pixels_within(const SDL_FRect& area) const;

private:
    void replay_op(SDL_Renderer* r, const DrawOp& op) const;
    bool same_op_as(size_t i, const DrawList& before, size_t j, const std::vector<SDL_Texture*>& fresh) const;
    // Op i of `other` is the same but for places within `tolerance`.
    bool close_op(size_t i, const DrawList& other, float tolerance) const;

    std::vector<DrawOp> ops_;
    std::vector<SDL_Vertex> verts_;
    std::vector<int> idx_;
    std::vector<DrawOp> parts_;  // of masked ops
    bool masking_ = false;
    size_t mask_first_ = 0, mask_stamps_ = 0;
    MaskCompositor* masks_ = nullptr;
};

}  // namespace gb
