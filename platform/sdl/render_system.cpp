#include "platform/sdl/render_system.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/engine/live_pictures.h"
#include "platform/engine/mask.h"
#include "platform/engine/object.h"
#include "platform/engine/particles.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"

namespace gb {

namespace {


// The logical-pixel box around a picture of local `size` placed by `x`, grown by `margin` (a fraction of the size).
SDL_FRect bounds(const Xform& x, Vec2 size, float margin) {
    float hx = size.x * (0.5f + margin), hy = size.y * (0.5f + margin);
    const SDL_FPoint c[4] = {x.at(-hx, -hy), x.at(hx, -hy), x.at(hx, hy), x.at(-hx, hy)};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

RenderSystem::RenderSystem(SDL_Renderer* renderer, const AssetIndex& assets)
    : renderer_(renderer), pictures_(renderer, assets), texts_(renderer, assets), live_(renderer), masks_(renderer),
      painter_(renderer), canvas_(renderer) {
    // For measuring what the skipped frames save.
    const char* every = std::getenv("GB_REDRAW_EVERY_FRAME");
    skip_unchanged_ = !(every && *every && *every != '0');
    const char* exact = std::getenv("GB_DRAW_EVERY_MOVE");
    skip_small_moves_ = skip_unchanged_ && !(exact && *exact && *exact != '0');
    // For measuring what composing masked pictures costs when they change every frame.
    const char* compose = std::getenv("GB_COMPOSE_EVERY_FRAME");
    masks_.compose_every_time(compose && *compose && *compose != '0');
    frame_.compose_masks_with(&masks_);
    last_frame_.compose_masks_with(&masks_);
    world_items_.reserve(512);
    ui_items_.reserve(512);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

RenderSystem::~RenderSystem() {
    if (disc_) SDL_DestroyTexture(disc_);
}

void RenderSystem::after_present(World& world) {
    if (!left_for_later_) return;
    left_for_later_ = false;
    look_ahead_at_loads(world);
    pictures_.upload_prepared();
}

void RenderSystem::on_render(World& world) {
    after_present(world);
    // A new scene's pictures are set going on the workers before it is drawn;
    // a first look at the frame then notes any other rasters it lacks, which
    // are made together on several threads.
    if (world.scenes().switch_count() != switches_seen_) {
        switches_seen_ = world.scenes().switch_count();
        look_ahead(world, world.roots(), world.scenes().current(), true);
    }
    pictures_.gather(true);
    record(world);
    pictures_.gather(false);
    if (pictures_.rasterise_wanted()) record(world);
    int out_w = 0, out_h = 0;
    SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
    fresh_.assign(pictures_.fresh_textures().begin(), pictures_.fresh_textures().end());
    fresh_.insert(fresh_.end(), texts_.fresh_textures().begin(), texts_.fresh_textures().end());
    // A live picture with new pixels counts as a new texture: its frame is drawn.
    fresh_.insert(fresh_.end(), live_.changed().begin(), live_.changed().end());
    pictures_.forget_fresh();
    texts_.forget_fresh();
    live_.forget_changed();
    // A new texture may sit where a freed one was, so a frame that made one is drawn.
    masks_.forget(fresh_);
    const bool comparable = !stale_ && fresh_.empty() && out_w == last_out_w_ && out_h == last_out_h_;
    held_ = 0;
    if (skip_small_moves_) {
        // Slow drifts (a title floating, a figure swaying) go less than a window
        // pixel a frame: each picture stays where the window shows it until its
        // moves add up to one, and is drawn exactly where it comes to rest.
        recorded_now_ = frame_;
        // Right after a drawn frame, drifts of up to two pixels wait one frame
        // more: slow motion is drawn at most every other frame.
        const float tolerance = kSmallestMove * (drew_last_ ? 2.0f : 1.0f) / k_;
        if (comparable) held_ = frame_.hold_small_moves(last_frame_, recorded_, tolerance);
        std::swap(recorded_, recorded_now_);
    }
    skipped_ = skip_unchanged_ && comparable && frame_.same_as(last_frame_);
    if (!skipped_) masks_.prepare(frame_);
    parts_ = nullptr;
    if (skipped_) {
        ops_sent_ = 0;
    } else if (skip_unchanged_ &&
               canvas_.usable(world.camera().screen_size.x, world.camera().screen_size.y, k_)) {
        const bool shown_known = !stale_ && out_w == last_out_w_ && out_h == last_out_h_;
        ops_sent_ = canvas_.draw(frame_, shown_known ? &last_frame_ : nullptr, fresh_, k_);
        parts_ = canvas_.parts();
    } else {
        ops_sent_ = frame_.replay(renderer_);
        canvas_.invalidate();
    }
    last_out_w_ = out_w;
    last_out_h_ = out_h;
    drew_last_ = !skipped_;
    keep_frame(!skipped_);
    // The first frame is shown before the next scene's pictures are looked at.
    if (first_frame_) {
        first_frame_ = false;
        left_for_later_ = true;
    } else {
        look_ahead_at_loads(world);
    }
    pictures_.end_frame(!left_for_later_);
    texts_.end_frame();
    live_.end_frame(LivePictures::of(world));
}

void RenderSystem::draw(World& world) {
    record(world);
    masks_.forget(pictures_.fresh_textures());
    masks_.forget(texts_.fresh_textures());
    masks_.forget(live_.changed());
    masks_.prepare(frame_);
    frame_.replay(renderer_);
    keep_frame(true);
    // The renderer now holds this drawing, not the one presented last (so the
    // next frame is drawn whole, whatever live pictures changed meanwhile).
    stale_ = true;
    parts_ = nullptr;
    live_.forget_changed();
    canvas_.invalidate();
}

void RenderSystem::keep_frame(bool drawn) {
    // last_frame_ is what the window shows.
    if (!drawn) return;
    std::swap(frame_, last_frame_);
    stale_ = false;
}

Vec2 RenderSystem::native_size(std::string_view picture, std::string_view scene) {
    int w = 0, h = 0;
    pictures_.native_size(pictures_.get(picture, scene), w, h);
    return {float(w), float(h)};
}

void RenderSystem::on_object_destroyed(GameObject& obj) {
    for (auto& c : obj.components())
        if (auto* t = dynamic_cast<const Text*>(c.get())) texts_.forget(t);
}

// ---------------------------------------------------------------- the frame

void RenderSystem::record(World& world) {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    k_ = sx > 0 ? sx : 1;
    masks_.begin_frame(k_);
    frame_.clear();
    painter_.record(&frame_);
    painter_.set_view_scale(1);
    painter_.set_replace(false);
    painter_.set_canvas(world.camera().screen_size.x, world.camera().screen_size.y);

    DrawOp clear;
    clear.kind = DrawOp::Kind::Clear;
    clear.color = to_sdl(letterbox);
    DrawOp canvas;
    canvas.kind = DrawOp::Kind::FillRect;
    canvas.color = to_sdl(background);
    canvas.blend = canvas.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    canvas.dst = {0, 0, world.camera().screen_size.x, world.camera().screen_size.y};
    int out_w = 0, out_h = 0;
    SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
    if (canvas.color.a == 255 && std::lround(canvas.dst.w * k_) == out_w && std::lround(canvas.dst.h * k_) == out_h) {
        // No bars to show: clearing to the background is the same picture for one full-screen pass less.
        clear.color = canvas.color;
        frame_.add(clear);
    } else {
        frame_.add(clear);
        frame_.add(canvas);
    }

    collect(world);
    std::sort(world_items_.begin(), world_items_.end(),
              [](const Item& a, const Item& b) { return a.order != b.order ? a.order < b.order : a.seq < b.seq; });
    std::sort(ui_items_.begin(), ui_items_.end(), [](const Item& a, const Item& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.layer != b.layer) return a.layer < b.layer;
        return a.seq < b.seq;
    });

    for (auto& it : world_items_) {
        if (it.kind == Kind::Sprite)
            draw_sprite(world, *it.obj, static_cast<const Sprite&>(*it.c));
        else
            draw_particles(world, static_cast<const ParticleEmitter&>(*it.c), false);
    }
    for (auto& it : ui_items_) {
        switch (it.kind) {
            case Kind::Image: draw_image(world, *it.obj, static_cast<const UiImage&>(*it.c)); break;
            case Kind::Text: draw_text(world, *it.obj, static_cast<const Text&>(*it.c)); break;
            case Kind::Particles:
                draw_particles(world, static_cast<const ParticleEmitter&>(*it.c), true);
                break;
            case Kind::Sprite: break;
        }
    }
}

void RenderSystem::collect(World& world) {
    world_items_.clear();
    ui_items_.clear();
    stamps_.clear();
    int seq = 0;
    for (auto& root : world.roots()) walk(*root, 0, -1, false, seq);
}

void RenderSystem::walk(GameObject& o, int layer_order, int layer_seq, bool in_canvas, int& seq) {
    if (!o.active_self()) return;
    if (auto* cv = o.get<Canvas>(); cv && cv->enabled()) {
        layer_order = cv->order;
        layer_seq = seq++;
        in_canvas = true;
    }
    for (auto& cp : o.components()) {
        Component* c = cp.get();
        if (c->destroyed() || !c->enabled()) continue;
        if (auto* s = dynamic_cast<Sprite*>(c)) {
            world_items_.push_back({s->order, 0, seq++, Kind::Sprite, &o, c});
        } else if (dynamic_cast<UiImage*>(c)) {
            ui_items_.push_back({layer_order, layer_seq, seq++, Kind::Image, &o, c});
        } else if (dynamic_cast<Text*>(c)) {
            ui_items_.push_back({layer_order, layer_seq, seq++, Kind::Text, &o, c});
        } else if (auto* e = dynamic_cast<ParticleEmitter*>(c)) {
            if (!e->alive()) continue;
            if (in_canvas) {
                ui_items_.push_back({layer_order, layer_seq, seq++, Kind::Particles, &o, c});
            } else {
                // Particles share the drawing order of a picture on their object.
                const Sprite* own = o.get<Sprite>();
                world_items_.push_back({own ? own->order : 0, 0, seq++, Kind::Particles, &o, c});
            }
        } else if (auto* m = dynamic_cast<PictureMask*>(c)) {
            stamps_.push_back({&o, m});
        }
    }
    for (size_t i = 0; i < o.children().size(); ++i) walk(*o.children()[i], layer_order, layer_seq, in_canvas, seq);
}

// ---------------------------------------------------------------- world pictures

void RenderSystem::draw_sprite(World& w, GameObject& o, const Sprite& s) {
    if (s.picture.empty() || s.color.a <= 0) return;
    auto& pic = pictures_.get(s.picture, w.scenes().current());
    int nw = 0, nh = 0;
    pictures_.native_size(pic, nw, nh);
    Vec2 size = (s.size.x == 0 && s.size.y == 0) ? Vec2{nw / 100.0f, nh / 100.0f} : s.size;
    Xform x = world_xform(w.camera(), o);
    if (s.flip_x) x.sx = -x.sx;
    SDL_Texture* tex = pictures_.texture(pic, std::fabs(size.x * x.sx) * k_, std::fabs(size.y * x.sy) * k_);
    const Distortion* d = o.get<Distortion>();
    if (d && !d->any_on()) d = nullptr;
    bool masked = s.mask_interaction != MaskInteraction::None && !is_always_visible(s);
    if (masked && masks_.available())
        draw_masked(w, s, tex, x, size, d);
    else
        draw_picture(tex, x, size, s.color, d, w.time());
}

void RenderSystem::draw_picture(SDL_Texture* tex, const Xform& x, Vec2 size, Color tint, const Distortion* d,
                                double time) {
    if (!d) {
        painter_.quad(tex, x, {0, 0}, size, tint);
        return;
    }
    // A grid displaced point by point: the engine says where each point of the picture goes.
    constexpr int n = kDistortionGrid;
    verts_.clear();
    idx_.clear();
    SDL_Color col = to_sdl(tint);
    for (int j = 0; j <= n; ++j) {
        for (int i = 0; i <= n; ++i) {
            Vec2 p{float(i) / n - 0.5f, float(j) / n - 0.5f};
            Vec2 off = distortion_offset(*d, p, time);
            SDL_Vertex v;
            v.position = x.at((p.x + off.x) * size.x, (p.y + off.y) * size.y);
            v.color = col;
            v.tex_coord = {float(i) / n, 1.0f - float(j) / n};
            verts_.push_back(v);
        }
    }
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            int a = j * (n + 1) + i, b = a + 1, c = a + n + 1, e = c + 1;
            idx_.insert(idx_.end(), {a, b, e, a, e, c});
        }
    }
    painter_.triangles(tex, verts_, idx_);
}

void RenderSystem::draw_masked(World& w, const Sprite& s, SDL_Texture* tex, const Xform& x, Vec2 size,
                               const Distortion* d) {
    float margin = d ? 0.25f + 2 * std::max(d->jelly.amplitude, d->wave.amplitude) : 0.0f;
    SDL_Rect box{};
    if (!masks_.place(bounds(x, size, margin), box)) return;  // nothing of it on screen
    // Its parts are drawn at output resolution from the box's corner, the
    // picture alone (its colours unmixed), then its stamps.
    painter_.set_view_scale(masks_.output_scale());
    painter_.set_view_origin(float(box.x), float(box.y));
    frame_.begin_masked();
    painter_.set_replace(true);
    draw_picture(tex, x, size, s.color, d, w.time());
    painter_.set_replace(false);
    frame_.mask_stamps();
    draw_stamps(w, s);
    painter_.set_view_scale(1);
    painter_.set_view_origin(0, 0);
    frame_.end_masked(box, masks_.output_scale(), s.mask_interaction == MaskInteraction::VisibleInsideMask);
}

void RenderSystem::draw_stamps(World& w, const Sprite& s) {
    for (auto& st : stamps_) {
        if (!st.mask->affects(s)) continue;
        Xform x = world_xform(w.camera(), *st.obj);
        Vec2 size = st.mask->size;
        SDL_Texture* tex = nullptr;
        bool have_picture = false;
        if (!st.mask->picture.empty()) {
            auto& pic = pictures_.get(st.mask->picture, w.scenes().current());
            if (!pic.missing && pic.native_w > 0) {
                tex = pictures_.texture(pic, std::fabs(size.x * x.sx) * k_, std::fabs(size.y * x.sy) * k_);
                have_picture = true;
            }
        }
        // Without its picture a stamp is its shape.
        if (!have_picture) tex = st.mask->shape == MaskShape::Circle ? disc() : nullptr;
        painter_.quad(tex, x, {0, 0}, size, Color{});
    }
}

// ---------------------------------------------------------------- UI

void RenderSystem::draw_image(World& w, GameObject& o, const UiImage& im) {
    if (im.color.a <= 0) return;
    Xform x = canvas_xform(w.camera(), o);
    SDL_Texture* tex = nullptr;  // no picture: a flat rectangle of the colour
    if (LivePictures::is_live(im.picture)) {
        // Pixels a system supplies; nothing is drawn until the first frame is there.
        const LivePictures* live = LivePictures::of(w);
        const LivePictures::Frame* f = live ? live->find(im.picture) : nullptr;
        tex = f ? live_.texture(im.picture, *f) : nullptr;
        if (!tex) return;
    } else if (!im.picture.empty()) {
        auto& pic = pictures_.get(im.picture, w.scenes().current());
        tex = pictures_.texture(pic, std::fabs(im.size.x * x.sx) * k_, std::fabs(im.size.y * x.sy) * k_);
    }
    if (im.filled) {
        fill_polygon(im.fill_method, im.fill_origin, im.fill_clockwise, im.fill_amount, poly_);
        painter_.polygon(tex, x, im.size, poly_, im.color);
        return;
    }
    const Distortion* d = o.get<Distortion>();
    if (d && !d->any_on()) d = nullptr;
    draw_picture(tex, x, im.size, im.color, d, w.time());
}

void RenderSystem::draw_text(World& w, GameObject& o, const Text& t) {
    if (t.text.empty() || t.color.a <= 0) return;
    Xform x = canvas_xform(w.camera(), o);
    float ty = std::fabs(x.sy);
    if (ty < 1e-4f || std::fabs(x.sx) < 1e-4f) return;
    // Rendered at a stepped scale, like pictures, so a text that grows smoothly
    // is not rendered anew every frame; f is texture pixels per reference pixel.
    float f = k_ * PictureCache::step_scale(PictureCache::scale_step(ty));
    int px = static_cast<int>(std::lround(t.font_size * f));
    int wrap = t.box.x > 0 ? static_cast<int>(std::lround(t.box.x * f)) : 0;
    const TextCache::Rendered* r = texts_.get(t, px, wrap);
    if (!r) return;
    float lw = r->w / f, lh = r->h / f;
    float cx = t.align == TextAlign::Left    ? (lw - t.box.x) / 2
               : t.align == TextAlign::Right ? (t.box.x - lw) / 2
                                             : 0.0f;
    painter_.quad(r->texture, x, {cx, 0}, {lw, lh}, t.color);
}

// ---------------------------------------------------------------- particles

void RenderSystem::draw_particles(World& w, const ParticleEmitter& e, bool canvas) {
    const auto& ps = e.particles();
    if (ps.empty()) return;
    float unit = canvas ? 1.0f : w.camera().pixels_per_unit();
    SDL_Texture* tex = disc();
    if (!e.picture.empty()) {
        auto& pic = pictures_.get(e.picture, w.scenes().current());
        float px = std::max(e.start_size, e.end_size) * unit * k_;
        tex = pictures_.texture(pic, px, px);
    }
    verts_.clear();
    idx_.clear();
    static const float kCorner[4][2] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    for (auto& p : ps) {
        if (p.size <= 0 || p.color.a <= 0) continue;
        Xform x = point_xform(w.camera(), p.position, canvas);
        SDL_Color col = to_sdl(p.color);
        int base = static_cast<int>(verts_.size());
        for (auto& c : kCorner) {
            SDL_Vertex v;
            v.position = x.at(c[0] * p.size, c[1] * p.size);
            v.color = col;
            v.tex_coord = {c[0] + 0.5f, 0.5f - c[1]};
            verts_.push_back(v);
        }
        idx_.insert(idx_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    painter_.triangles(tex, verts_, idx_);
}

SDL_Texture* RenderSystem::disc() {
    if (disc_) return disc_;
    constexpr int kSide = 128;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    const float r = kSide / 2.0f;
    for (int y = 0; y < kSide; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < kSide; ++x) {
            float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            float a = std::clamp(r - d, 0.0f, 1.0f);  // one pixel of soft edge
            row[x] = SDL_MapRGBA(s->format, 255, 255, 255, static_cast<Uint8>(a * 255));
        }
    }
    disc_ = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (disc_) {
        SDL_SetTextureBlendMode(disc_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(disc_, SDL_ScaleModeLinear);
    }
    return disc_;
}

}  // namespace gb
