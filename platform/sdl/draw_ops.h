#pragma once
// Drawing primitives shared by the render system: where an object's local
// space lands on the logical 1920x1080 screen, and textured or flat quads and
// polygons placed through it.
#include <SDL2/SDL.h>

#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/math.h"
#include "platform/sdl/draw_list.h"
#include "platform/sdl/fill_geometry.h"

namespace gb {

class GameObject;

// Local space of an object -> logical screen pixels. Local y is up; a local
// point is scaled (a negative scale mirrors), then rotated counter-clockwise
// by `degrees`, then moved to (cx, cy), the screen point of the local origin.
struct Xform {
    float cx = 0, cy = 0;
    float degrees = 0, c = 1, s = 0;
    float sx = 1, sy = 1;

    SDL_FPoint at(float x, float y) const {
        x *= sx;
        y *= sy;
        return {cx + x * c - y * s, cy - (x * s + y * c)};
    }
    void set_rotation(float deg);
};

// World pictures: world units (camera.pixels_per_unit() logical pixels each).
Xform world_xform(const Camera& camera, const GameObject& obj);
// UI: reference pixels, origin at the screen centre, y up.
Xform canvas_xform(const Camera& camera, const GameObject& obj);
// A particle's own place: no rotation, the emitter's space (world or canvas).
Xform point_xform(const Camera& camera, Vec3 at, bool canvas);

SDL_Color to_sdl(Color c);

// A texture whose every pixel is opaque draws without blending (the mark lives
// on the texture, so it goes when the texture does).
void mark_opaque(SDL_Texture* tex);
bool is_opaque(SDL_Texture* tex);
bool surface_opaque(SDL_Surface* s);

class Painter {
public:
    explicit Painter(SDL_Renderer* r) : r_(r) {}
    SDL_Renderer* renderer() const { return r_; }

    // Output pixels per logical pixel: 1 on the window (SDL scales the logical
    // canvas), the render scale inside a render target of output resolution.
    void set_view_scale(float k) { view_ = k; }
    float view_scale() const { return view_; }
    // Output pixels taken off every place drawn: a masked picture's parts are
    // drawn from the corner of its box.
    void set_view_origin(float x, float y) { ox_ = x, oy_ = y; }
    // Replace: write colour and alpha as they are instead of blending (drawing
    // one picture alone into a cleared render target keeps its colours unmixed).
    void set_replace(bool on) { replace_ = on; }
    // Ops go into `list` instead of to the renderer (nullptr: straight to the renderer).
    void record(DrawList* list) { record_ = list; }
    // The logical canvas; on the window, whatever lies wholly outside it is not drawn.
    void set_canvas(float w, float h) { canvas_w_ = w, canvas_h_ = h; }

    // A whole texture (nullptr: flat colour) of local `size` centred on local `centre`.
    void quad(SDL_Texture* tex, const Xform& x, Vec2 centre, Vec2 size, Color tint);
    // A polygon of the unit square (see fill_geometry.h) of a picture of local
    // `size` centred on the local origin; texture coordinates follow the square.
    void polygon(SDL_Texture* tex, const Xform& x, Vec2 size, const std::vector<FillPoint>& poly, Color tint);
    // Raw triangles (positions in logical pixels, texture coordinates 0..1).
    void triangles(SDL_Texture* tex, const std::vector<SDL_Vertex>& v, const std::vector<int>& idx);

private:
    SDL_FPoint out(SDL_FPoint p) const { return {p.x * view_ - ox_, p.y * view_ - oy_}; }
    bool logical_places() const { return view_ == 1 && ox_ == 0 && oy_ == 0; }
    SDL_BlendMode mode(SDL_Texture* tex, Uint8 alpha) const;
    bool off_canvas(float x0, float y0, float x1, float y1) const;
    void emit(const DrawOp& op);
    void send_now();

    SDL_Renderer* r_;
    float view_ = 1;
    float ox_ = 0, oy_ = 0;
    bool replace_ = false;
    DrawList* record_ = nullptr;
    DrawList now_;  // one op on its way straight to the renderer
    float canvas_w_ = 0, canvas_h_ = 0;
    std::vector<SDL_Vertex> verts_;
    std::vector<int> idx_;
    std::vector<SDL_Vertex> scaled_;
    SDL_FPoint quad_fan_[4]{};
};

}  // namespace gb
