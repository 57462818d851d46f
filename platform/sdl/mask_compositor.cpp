#include "platform/sdl/mask_compositor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace gb {

namespace {

// Frames a composition no masked op asked for is kept (its texture too).
constexpr long kKeepFrames = 600;

SDL_Texture* make_texture(SDL_Renderer* r, int w, int h, int access) {
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, access, w, h);
    if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    return t;
}

void clear_box(SDL_Renderer* r, const SDL_Rect& box) {
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderFillRect(r, &box);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
}

// The target drawn into before the compositor's passes, put back after them.
// Switching targets resets the scale; a window's own is restored by SDL.
struct OuterTarget {
    SDL_Renderer* r;
    SDL_Texture* target;
    float sx = 1, sy = 1;
    explicit OuterTarget(SDL_Renderer* r) : r(r), target(SDL_GetRenderTarget(r)) { SDL_RenderGetScale(r, &sx, &sy); }
    ~OuterTarget() {
        SDL_SetRenderTarget(r, target);
        if (target) SDL_RenderSetScale(r, sx, sy);
    }
};

// Shown only where stamps cover it, and none do: the composition would be
// wholly transparent, which blends to nothing. No render target is made for it
// (on a software GL, a target's first use compiles its drawing states: on a
// scene's first frame, most of what the masked picture costs).
bool shows_nothing(const DrawOp& op) { return op.inside && op.stamps_from >= op.part_count; }

}  // namespace

MaskCompositor::MaskCompositor(SDL_Renderer* r) : r_(r) {
    targets_ok_ = SDL_RenderTargetSupported(r) == SDL_TRUE;
    if (!targets_ok_) return;
    // dst.rgb kept; dst.a *= src.a (inside) or dst.a *= 1 - src.a (outside).
    SDL_BlendMode inside = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                                      SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA,
                                                      SDL_BLENDOPERATION_ADD);
    SDL_BlendMode outside = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE,
                                                       SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                                       SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // Renderers that cannot do a mode refuse it here.
    if (SDL_Texture* probe = make_texture(r, 1, 1, SDL_TEXTUREACCESS_TARGET)) {
        if (SDL_SetTextureBlendMode(probe, inside) == 0 && SDL_SetTextureBlendMode(probe, outside) == 0) {
            inside_mode_ = inside;
            outside_mode_ = outside;
        }
        SDL_DestroyTexture(probe);
    }
    SDL_ClearError();
}

MaskCompositor::~MaskCompositor() {
    drop_all();
    for (SDL_Texture* t : {stamps_, picture_})
        if (t) SDL_DestroyTexture(t);
}

void MaskCompositor::drop_all() {
    for (auto& c : kept_)
        if (c.texture) SDL_DestroyTexture(c.texture);
    kept_.clear();
    prepared_.clear();
}

void MaskCompositor::force_cpu(bool on) {
    if (on == force_cpu_) return;
    // Kept compositions were made the other way, in textures of the other kind.
    drop_all();
    force_cpu_ = on;
}

void MaskCompositor::begin_frame(float k) {
    k_ = k > 0 ? k : 1;
    ++frame_;
    prepared_.clear();
}

bool MaskCompositor::place(const SDL_FRect& box, SDL_Rect& out) const {
    const int w = std::max(1, static_cast<int>(std::lround(1920 * k_)));
    const int h = std::max(1, static_cast<int>(std::lround(1080 * k_)));
    int x0 = std::max(0, static_cast<int>(std::floor(box.x * k_)) - 1);
    int y0 = std::max(0, static_cast<int>(std::floor(box.y * k_)) - 1);
    int x1 = std::min(w, static_cast<int>(std::ceil((box.x + box.w) * k_)) + 1);
    int y1 = std::min(h, static_cast<int>(std::ceil((box.y + box.h) * k_)) + 1);
    if (x1 <= x0 || y1 <= y0) return false;
    out = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

void MaskCompositor::forget(const std::vector<SDL_Texture*>& textures) {
    if (textures.empty()) return;
    for (auto& c : kept_) {
        if (c.last_used < 0) continue;
        for (auto& part : c.made_of.parts()) {
            if (part.texture && std::find(textures.begin(), textures.end(), part.texture) != textures.end()) {
                c.last_used = -1;  // nothing will match it: its texture is made over
                c.made_of.clear();
                break;
            }
        }
    }
    prepared_.clear();
}

MaskCompositor::Composition* MaskCompositor::find(const DrawList& list, const DrawOp& op) {
    if (every_time_) return nullptr;
    for (auto& c : kept_)
        if (c.last_used >= 0 && c.made_of.size() == 1 && list.same_parts(op, c.made_of, c.made_of.ops()[0])) return &c;
    return nullptr;
}

MaskCompositor::Composition& MaskCompositor::spare() {
    Composition* best = nullptr;
    for (auto& c : kept_)
        if (c.last_used != frame_ && (!best || c.last_used < best->last_used)) best = &c;
    if (best) return *best;
    kept_.emplace_back();
    return kept_.back();
}

void MaskCompositor::prepare(const DrawList& list) {
    prepared_.clear();
    if (!targets_ok_) return;
    // Kept ones first, so that a changed picture is not made over one still wanted.
    bool any_new = false;
    for (auto& op : list.ops()) {
        if (op.kind != DrawOp::Kind::Masked || shows_nothing(op)) continue;
        if (Composition* c = find(list, op)) {
            c->last_used = frame_;
            prepared_.push_back({&op, size_t(c - kept_.data())});
        } else {
            any_new = true;
        }
    }
    if (any_new) {
        OuterTarget outer(r_);
        for (auto& op : list.ops()) {
            if (op.kind != DrawOp::Kind::Masked || shows_nothing(op)) continue;
            auto done = std::find_if(prepared_.begin(), prepared_.end(), [&](const Prepared& p) { return p.op == &op; });
            if (done != prepared_.end()) continue;
            Composition& c = spare();
            if (!compose(list, op, c)) break;
            c.last_used = frame_;
            prepared_.push_back({&op, size_t(&c - kept_.data())});
        }
    }
    // Long unasked for: their textures go.
    for (size_t i = kept_.size(); i-- > 0;) {
        if (kept_[i].last_used >= frame_ - kKeepFrames) continue;
        if (kept_[i].texture) SDL_DestroyTexture(kept_[i].texture);
        kept_.erase(kept_.begin() + static_cast<long>(i));
        for (auto& p : prepared_)
            if (p.composition > i) --p.composition;
    }
}

void MaskCompositor::draw(const DrawList& list, const DrawOp& op) {
    if (shows_nothing(op)) return;
    const Composition* c = nullptr;
    for (auto& p : prepared_)
        if (p.op == &op) c = &kept_[p.composition];
    if (!c) {
        // Not prepared: composed here, which is right where no clip is set.
        if (!targets_ok_) return;
        Composition* kept = find(list, op);
        if (!kept) {
            OuterTarget outer(r_);
            kept = &spare();
            if (!compose(list, op, *kept)) return;
        }
        kept->last_used = frame_;
        c = kept;
    }
    if (!c->texture) return;
    const SDL_Rect local{0, 0, op.box.w, op.box.h};
    SDL_SetTextureBlendMode(c->texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(c->texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(c->texture, 255);
    SDL_RenderCopyF(r_, c->texture, &local, &op.dst);
}

bool MaskCompositor::fit(SDL_Texture*& t, int& tw, int& th, int w, int h, int access) {
    if (t && tw >= w && th >= h) return true;
    if (t) SDL_DestroyTexture(t);
    // Grown, never shrunk: a picture that changes size does not make a texture every frame.
    tw = std::max(tw, w);
    th = std::max(th, h);
    t = make_texture(r_, tw, th, access);
    if (t) return true;
    std::fprintf(stderr, "masks: cannot make a %dx%d texture (%s); masked pictures draw unmasked\n", tw, th,
                 SDL_GetError());
    tw = th = 0;
    targets_ok_ = false;
    return false;
}

bool MaskCompositor::compose(const DrawList& list, const DrawOp& op, Composition& c) {
    const SDL_Rect local{0, 0, op.box.w, op.box.h};
    c.made_of.clear();
    c.last_used = -1;
    const bool blend = uses_blend_mode();
    if (!fit(stamps_, stamps_w_, stamps_h_, local.w, local.h, SDL_TEXTUREACCESS_TARGET)) return false;
    SDL_Texture* picture = nullptr;
    if (blend) {
        if (!fit(c.texture, c.tex_w, c.tex_h, local.w, local.h, SDL_TEXTUREACCESS_TARGET)) return false;
        picture = c.texture;
    } else {
        if (!fit(picture_, picture_w_, picture_h_, local.w, local.h, SDL_TEXTUREACCESS_TARGET) ||
            !fit(c.texture, c.tex_w, c.tex_h, local.w, local.h, SDL_TEXTUREACCESS_STREAMING))
            return false;
        picture = picture_;
    }
    SDL_SetRenderTarget(r_, picture);
    clear_box(r_, local);
    list.replay_parts(r_, op, false);
    SDL_SetRenderTarget(r_, stamps_);
    clear_box(r_, local);
    list.replay_parts(r_, op, true);
    if (blend) {
        SDL_SetRenderTarget(r_, picture);
        SDL_SetTextureBlendMode(stamps_, op.inside ? inside_mode_ : outside_mode_);
        SDL_RenderCopy(r_, stamps_, &local, &local);
    } else {
        combine_on_cpu(local, op.inside, c);
    }
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    c.made_of.add_masked_from(list, op);
    ++made_;
    return true;
}

void MaskCompositor::combine_on_cpu(const SDL_Rect& local, bool inside, Composition& c) {
    const size_t n = static_cast<size_t>(local.w) * local.h;
    pixels_.resize(n);
    mask_pixels_.resize(n);
    const int pitch = local.w * 4;
    // The stamps target is current; then the picture's.
    if (SDL_RenderReadPixels(r_, &local, SDL_PIXELFORMAT_ARGB8888, mask_pixels_.data(), pitch) != 0) return;
    SDL_SetRenderTarget(r_, picture_);
    if (SDL_RenderReadPixels(r_, &local, SDL_PIXELFORMAT_ARGB8888, pixels_.data(), pitch) != 0) return;
    for (size_t i = 0; i < n; ++i) {
        Uint32 m = mask_pixels_[i] >> 24;
        if (!inside) m = 255 - m;
        Uint32 a = ((pixels_[i] >> 24) * m + 127) / 255;
        pixels_[i] = (pixels_[i] & 0x00ffffffu) | (a << 24);
    }
    SDL_UpdateTexture(c.texture, &local, pixels_.data(), pitch);
}

}  // namespace gb
