#include "platform/sdl/mask_compositor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/engine/camera.h"

namespace gb {

namespace {

SDL_Texture* make_target(SDL_Renderer* r, int w, int h, int access) {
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
    if (SDL_Texture* probe = make_target(r, 1, 1, SDL_TEXTUREACCESS_TARGET)) {
        if (SDL_SetTextureBlendMode(probe, inside) == 0 && SDL_SetTextureBlendMode(probe, outside) == 0) {
            inside_mode_ = inside;
            outside_mode_ = outside;
        }
        SDL_DestroyTexture(probe);
    }
    SDL_ClearError();
}

MaskCompositor::~MaskCompositor() {
    for (SDL_Texture* t : {picture_, stamps_, composed_})
        if (t) SDL_DestroyTexture(t);
}

void MaskCompositor::begin_frame(float k) { k_ = k > 0 ? k : 1; }

bool MaskCompositor::ensure_targets() {
    int w = std::max(1, static_cast<int>(std::lround(1920 * k_)));
    int h = std::max(1, static_cast<int>(std::lround(1080 * k_)));
    if (picture_ && w == w_ && h == h_) return true;
    for (SDL_Texture** t : {&picture_, &stamps_, &composed_})
        if (*t) SDL_DestroyTexture(*t), *t = nullptr;
    w_ = w;
    h_ = h;
    picture_ = make_target(r_, w, h, SDL_TEXTUREACCESS_TARGET);
    stamps_ = make_target(r_, w, h, SDL_TEXTUREACCESS_TARGET);
    if (!picture_ || !stamps_) {
        std::fprintf(stderr, "masks: cannot make render targets (%s); masked pictures draw unmasked\n",
                     SDL_GetError());
        targets_ok_ = false;
        return false;
    }
    return true;
}

bool MaskCompositor::begin(const SDL_FRect& box) {
    if (!targets_ok_ || !ensure_targets()) return false;
    int x0 = std::max(0, static_cast<int>(std::floor(box.x * k_)) - 1);
    int y0 = std::max(0, static_cast<int>(std::floor(box.y * k_)) - 1);
    int x1 = std::min(w_, static_cast<int>(std::ceil((box.x + box.w) * k_)) + 1);
    int y1 = std::min(h_, static_cast<int>(std::ceil((box.y + box.h) * k_)) + 1);
    if (x1 <= x0 || y1 <= y0) return false;
    box_ = {x0, y0, x1 - x0, y1 - y0};
    outer_ = SDL_GetRenderTarget(r_);  // the window, or a screenshot's canvas
    SDL_SetRenderTarget(r_, picture_);
    clear_box(r_, box_);
    return true;
}

void MaskCompositor::stamps() {
    SDL_SetRenderTarget(r_, stamps_);
    clear_box(r_, box_);
}

void MaskCompositor::finish(bool inside) {
    SDL_FRect dst{box_.x / k_, box_.y / k_, box_.w / k_, box_.h / k_};
    if (uses_blend_mode()) {
        SDL_SetRenderTarget(r_, picture_);
        SDL_SetTextureBlendMode(stamps_, inside ? inside_mode_ : outside_mode_);
        SDL_RenderCopy(r_, stamps_, &box_, &box_);
        SDL_SetRenderTarget(r_, outer_);
        SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_BLEND);
        SDL_RenderCopyF(r_, picture_, &box_, &dst);
        return;
    }
    compose_cpu(inside);
    SDL_SetRenderTarget(r_, outer_);
    if (composed_) {
        SDL_Rect src{0, 0, box_.w, box_.h};
        SDL_RenderCopyF(r_, composed_, &src, &dst);
    }
}

void MaskCompositor::compose_cpu(bool inside) {
    const size_t n = static_cast<size_t>(box_.w) * box_.h;
    pixels_.resize(n);
    mask_pixels_.resize(n);
    const int pitch = box_.w * 4;
    // The stamps target is current; then the picture's.
    if (SDL_RenderReadPixels(r_, &box_, SDL_PIXELFORMAT_ARGB8888, mask_pixels_.data(), pitch) != 0) return;
    SDL_SetRenderTarget(r_, picture_);
    if (SDL_RenderReadPixels(r_, &box_, SDL_PIXELFORMAT_ARGB8888, pixels_.data(), pitch) != 0) return;
    for (size_t i = 0; i < n; ++i) {
        Uint32 m = mask_pixels_[i] >> 24;
        if (!inside) m = 255 - m;
        Uint32 a = ((pixels_[i] >> 24) * m + 127) / 255;
        pixels_[i] = (pixels_[i] & 0x00ffffffu) | (a << 24);
    }
    if (!composed_) {
        composed_ = make_target(r_, w_, h_, SDL_TEXTUREACCESS_STREAMING);
        if (!composed_) return;
        SDL_SetTextureBlendMode(composed_, SDL_BLENDMODE_BLEND);
    }
    SDL_Rect dst{0, 0, box_.w, box_.h};
    SDL_UpdateTexture(composed_, &dst, pixels_.data(), pitch);
}

}  // namespace gb
