/*
 * Places objects on the logical screen and turns quads, polygons and raw triangles into draw ops.
 * A transform carries a local point to logical pixels, and Painter's view scale and origin are
 * applied after that, just before an op is built. Flat quads go on through polygon() and turned
 * ones through triangles(), while an upright textured quad becomes a copy op. Each op lands in the
 * recording list if one is set, otherwise it is replayed at once through a one-op list. The vertex
 * and index buffers are members reused from call to call, so their contents last only until the
 * next draw.
 */
#include "platform/sdl/draw_ops.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/engine/object.h"

namespace gb {

// The angle and its cosine and sine must change together: at() turns points by c and s, while
// quad() picks its path from degrees.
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
    // Pixels per unit is folded into the scale, so sizes stay in world units: scale 2 at 100
    // pixels per unit gives sx = 200.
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
    // Clamping comes before the cast because a value past 255 would wrap in a Uint8; 0.5 becomes
    // 127.5 and rounds to 128.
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
        // polygon() centres its shape on the transform's origin, so the origin is moved to
        // `centre` first: cx 100, scale 2 and centre (10, 0) unrotated give cx 120.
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
        // Texture v runs downwards while local y runs up, so the bottom corners, which come first,
        // take v = 1.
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
    // The centre has been through out(), so the size needs the same scale: at view scale 2 and
    // origin (100, 0), a 40 wide quad centred on x = 300 becomes 80 wide from x = 460.
    w *= view_;
    h *= view_;
    DrawOp op;
    op.kind = DrawOp::Kind::Copy;
    op.texture = tex;
    op.dst = {c.x - w / 2, c.y - h / 2, w, h};
    op.angle = -x.degrees;
    // The size lost its sign in fabs(), so mirroring has to travel as a flip.
    if (size.x * x.sx < 0) op.flip |= SDL_FLIP_HORIZONTAL;
    if (size.y * x.sy < 0) op.flip |= SDL_FLIP_VERTICAL;
    op.color = col;
    op.blend = mode(tex, col.a);
    if (off_canvas(op.dst.x, op.dst.y, op.dst.x + op.dst.w, op.dst.y + op.dst.h)) return;
    emit(op);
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
    // A fan around point 0, so every point must be in straight view of the first; five points give
    // (0,1,2), (0,2,3), (0,3,4).
    for (int i = 1; i + 1 < static_cast<int>(poly.size()); ++i) {
        idx_.push_back(0);
        idx_.push_back(i);
        idx_.push_back(i + 1);
    }
    triangles(tex, verts_, idx_);
}

void Painter::triangles(SDL_Texture* tex, const std::vector<SDL_Vertex>& v, const std::vector<int>& idx) {
    if (v.empty()) return;
    // One colour for all corners (a quad or a filled shape) lets an opaque picture skip blending.
    Uint8 alpha = v[0].color.a;
    // Mixed alphas are reported as 0 purely to make mode() choose blending; the vertices keep
    // their own colours.
    for (auto& p : v)
        if (p.color.a != alpha) alpha = 0;
    const SDL_Vertex* data = v.data();
    if (!logical_places()) {
        // Placed into a separate buffer, since `v` is const and may be verts_ itself.
        scaled_.assign(v.begin(), v.end());
        for (auto& p : scaled_) p.position = out(p.position);
        data = scaled_.data();
    }
    float x0 = data[0].position.x, x1 = x0, y0 = data[0].position.y, y1 = y0;
    for (size_t i = 1; i < v.size(); ++i) {
        x0 = std::min(x0, data[i].position.x), x1 = std::max(x1, data[i].position.x);
        y0 = std::min(y0, data[i].position.y), y1 = std::max(y1, data[i].position.y);
    }
    if (off_canvas(x0, y0, x1, y1)) return;
    DrawList& to = record_ ? *record_ : now_;
    to.add_geometry(tex, mode(tex, alpha), data, static_cast<int>(v.size()),
                    idx.empty() ? nullptr : idx.data(), static_cast<int>(idx.size()));
    if (!record_) send_now();
}

SDL_BlendMode Painter::mode(SDL_Texture* tex, Uint8 alpha) const {
    if (replace_) return SDL_BLENDMODE_NONE;
    // Blending an opaque picture (or flat colour) at full alpha writes its own pixels anyway; copying is cheaper.
    if (alpha == 255 && (!tex || is_opaque(tex))) return SDL_BLENDMODE_NONE;
    return SDL_BLENDMODE_BLEND;
}

bool Painter::off_canvas(float x0, float y0, float x1, float y1) const {
    // Only on the window: a render target has its own extent.
    if (!logical_places() || replace_ || canvas_w_ <= 0) return false;
    return x1 <= 0 || y1 <= 0 || x0 >= canvas_w_ || y0 >= canvas_h_;
}

void Painter::emit(const DrawOp& op) {
    if (record_) {
        record_->add(op);
        return;
    }
    now_.add(op);
    send_now();
}

void Painter::send_now() {
    // The ops must stay in the list until their textures are reset, so clearing comes last; it
    // also leaves the list empty for the next op.
    now_.replay(r_);
    // Others draw these textures too (the mask compositor) and expect them blending.
    for (auto& op : now_.ops())
        if (op.texture) SDL_SetTextureBlendMode(op.texture, SDL_BLENDMODE_BLEND);
    now_.clear();
}

namespace {
int opaque_mark;  // its address marks a texture whose every pixel is opaque
}

void mark_opaque(SDL_Texture* tex) {
    // SDL keeps one user data pointer per texture, so storing anything else there would erase the
    // mark.
    if (tex) SDL_SetTextureUserData(tex, &opaque_mark);
}

bool is_opaque(SDL_Texture* tex) {
    return SDL_GetTextureUserData(tex) == &opaque_mark;
}

bool surface_opaque(SDL_Surface* s) {
    // A colour key or a palette may hide transparency; only plain pixels are judged.
    if (!s || s->format->palette || SDL_HasColorKey(s) || s->format->BytesPerPixel < 2) return false;
    if (!s->format->Amask) return true;
    // Pixels that can't be read count as not opaque, which costs only the blending.
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
    bool opaque = true;
    for (int y = 0; y < s->h && opaque; ++y) {
        const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            Uint32 px = 0;
            // Copies just the pixel's own bytes, so a 2-byte pixel at the end of a row reads
            // nothing beyond it.
            std::memcpy(&px, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
            if ((px & s->format->Amask) != s->format->Amask) {
                // Leaves through the flag rather than returning, so the surface is still unlocked
                // below.
                opaque = false;
                break;
            }
        }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return opaque;
}

}  // namespace gb
