#pragma once
// One frame's drawing as data: what the renderer is asked to do, in order.
// The render system records a frame into a list before anything reaches SDL,
// so a frame that asks for exactly what the last one did can be left undrawn,
// and benchmarks can save a real scene's frame and replay it on plain SDL2.
#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

namespace gb {

struct DrawOp {
    enum class Kind : uint8_t { Clear, FillRect, Copy, Geometry };
    Kind kind = Kind::Copy;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    int flip = SDL_FLIP_NONE;
    SDL_Color color{255, 255, 255, 255};  // clear/fill colour; a copy's colour and alpha modulation
    SDL_Texture* texture = nullptr;       // nullptr: flat colour (geometry)
    SDL_FRect dst{};                      // fill, copy
    float angle = 0;                      // copy: degrees clockwise on screen
    int first_vertex = 0, vertex_count = 0, first_index = 0, index_count = 0;  // geometry
};

class DrawList {
public:
    void clear();
    void add(const DrawOp& op) { ops_.push_back(op); }
    // Geometry: vertices in logical pixels, indices relative to these vertices (empty: a plain triangle list).
    void add_geometry(SDL_Texture* tex, SDL_BlendMode blend, const SDL_Vertex* v, int nv, const int* idx, int ni);

    // Sends ops [from, size()) to the renderer; returns size() (where to go on from next time).
    size_t replay(SDL_Renderer* r, size_t from = 0) const;

    // Asks for the same drawing: the same ops with the same textures, rectangles, colours and vertices.
    bool same_as(const DrawList& other) const;

    const std::vector<DrawOp>& ops() const { return ops_; }
    const std::vector<SDL_Vertex>& vertices() const { return verts_; }
    const std::vector<int>& indices() const { return idx_; }
    size_t size() const { return ops_.size(); }

    // What the frame costs in pixels: logical pixels covered by all ops together
    // (clears count the canvas once) and how many ops blend.
    double pixels_drawn(float canvas_w, float canvas_h) const;
    int blended_ops() const;

private:
    std::vector<DrawOp> ops_;
    std::vector<SDL_Vertex> verts_;
    std::vector<int> idx_;
};

}  // namespace gb
