#include "platform/sdl/draw_ops.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/object.h"

namespace gb {

void Xform::set_rotation(float deg) {
    degrees = deg;
    c = std::cos(deg * kDegToRad);
    s = std::sin(deg * kDegToRad);
}

Xform world_xform(const Camera& camera, const GameObject& obj) {
    Xform x;
    Vec2 at = camera.world_to_screen(obj.world_position());
    x.cx = at.x;
    x.cy = at.y;
    x.set_rotation(obj.world_rotation());
    Vec3 scale = obj.world_scale();
    float k = camera.pixels_per_unit();
    x.sx = scale.x * k;
    x.sy = scale.y * k;
    return x;
}

Xform canvas_xform(const Camera& camera, const GameObject& obj) {
    Xform x;
    Vec2 at = Camera::canvas_to_screen(obj.world_position(), camera.screen_size);
    x.cx = at.x;
    x.cy = at.y;
    x.set_rotation(obj.world_rotation());
    Vec3 scale = obj.world_scale();
    x.sx = scale.x;
    x.sy = scale.y;
    return x;
}

Xform point_xform(const Camera& camera, Vec3 at, bool canvas) {
    Xform x;
    Vec2 p = canvas ? Camera::canvas_to_screen(at, camera.screen_size) : camera.world_to_screen(at);
    x.cx = p.x;
    x.cy = p.y;
    float k = canvas ? 1.0f : camera.pixels_per_unit();
    x.sx = x.sy = k;
    return x;
}

SDL_Color to_sdl(Color c) {
    auto ch = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

void Painter::quad(SDL_Texture* tex, const Xform& x, Vec2 centre, Vec2 size, Color tint) {
    SDL_Color col = to_sdl(tint);
    if (col.a == 0) return;
    float w = std::fabs(size.x * x.sx), h = std::fabs(size.y * x.sy);
    if (w < 1e-3f || h < 1e-3f) return;
    if (!tex) {
        // Flat colour: the same quad as triangles, so rotation works too.
        static const std::vector<FillPoint> kSquare = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        Xform moved = x;
        SDL_FPoint c = x.at(centre.x, centre.y);
        moved.cx = c.x;
        moved.cy = c.y;
        polygon(nullptr, moved, size, kSquare, tint);
        return;
    }
    if (std::fmod(x.degrees, 360.0f) != 0) {
        // Turned: two textured triangles. The software renderer maps them
        // directly, where a turned copy would go through a rotated temporary surface.
        quad_fan_[0] = {centre.x - size.x / 2, centre.y - size.y / 2};
        quad_fan_[1] = {centre.x + size.x / 2, centre.y - size.y / 2};
        quad_fan_[2] = {centre.x + size.x / 2, centre.y + size.y / 2};
        quad_fan_[3] = {centre.x - size.x / 2, centre.y + size.y / 2};
        static const float kUv[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        verts_.clear();
        for (int i = 0; i < 4; ++i) {
            SDL_Vertex v;
            v.position = x.at(quad_fan_[i].x, quad_fan_[i].y);
            v.color = col;
            v.tex_coord = {kUv[i][0], kUv[i][1]};
            verts_.push_back(v);
        }
        idx_.assign({0, 1, 2, 0, 2, 3});
        triangles(tex, verts_, idx_);
        return;
    }
    SDL_FPoint c = out(x.at(centre.x, centre.y));
    w *= view_;
    h *= view_;
    SDL_FRect dst{c.x - w / 2, c.y - h / 2, w, h};
    int flip = SDL_FLIP_NONE;
    if (size.x * x.sx < 0) flip |= SDL_FLIP_HORIZONTAL;
    if (size.y * x.sy < 0) flip |= SDL_FLIP_VERTICAL;
    SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(tex, col.a);
    SDL_SetTextureBlendMode(tex, mode());
    SDL_RenderCopyExF(r_, tex, nullptr, &dst, -x.degrees, nullptr, static_cast<SDL_RendererFlip>(flip));
    if (replace_) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
}

void Painter::polygon(SDL_Texture* tex, const Xform& x, Vec2 size, const std::vector<FillPoint>& poly, Color tint) {
    if (poly.size() < 3) return;
    SDL_Color col = to_sdl(tint);
    if (col.a == 0) return;
    verts_.clear();
    idx_.clear();
    for (auto& p : poly) {
        SDL_Vertex v;
        v.position = x.at((p.u - 0.5f) * size.x, (p.v - 0.5f) * size.y);
        v.color = col;
        v.tex_coord = {p.u, 1.0f - p.v};
        verts_.push_back(v);
    }
    for (int i = 1; i + 1 < static_cast<int>(poly.size()); ++i) {
        idx_.push_back(0);
        idx_.push_back(i);
        idx_.push_back(i + 1);
    }
    triangles(tex, verts_, idx_);
}

void Painter::triangles(SDL_Texture* tex, const std::vector<SDL_Vertex>& v, const std::vector<int>& idx) {
    if (v.empty()) return;
    if (tex) {
        // Geometry colours come from the vertices; the texture's own modulation must not add to them.
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
        SDL_SetTextureBlendMode(tex, mode());
    } else {
        SDL_SetRenderDrawBlendMode(r_, mode());
    }
    const SDL_Vertex* data = v.data();
    if (view_ != 1) {
        scaled_.assign(v.begin(), v.end());
        for (auto& p : scaled_) p.position = out(p.position);
        data = scaled_.data();
    }
    SDL_RenderGeometry(r_, tex, data, static_cast<int>(v.size()), idx.empty() ? nullptr : idx.data(),
                       static_cast<int>(idx.size()));
    if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
}

}  // namespace gb
