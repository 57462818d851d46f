#include "platform/sdl/frame_canvas.h"

#include <cmath>

namespace gb {

FrameCanvas::~FrameCanvas() {
    if (texture_) SDL_DestroyTexture(texture_);
}

bool FrameCanvas::usable(float logical_w, float logical_h, float k) {
    if (broken_ || !SDL_RenderTargetSupported(renderer_) || SDL_GetRenderTarget(renderer_)) return false;
    // The software renderer crops a scaled copy's source to the clip, which moves
    // its sampling: redrawn parts would not match. Only where the clip is a scissor.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || !(info.flags & SDL_RENDERER_ACCELERATED)) return false;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return false;
    // Bars around the canvas would need their own offset; those windows draw directly.
    if (std::lround(logical_w * k) != w || std::lround(logical_h * k) != h) return false;
    if (in_window_) {
        w_ = w, h_ = h;
        logical_w_ = logical_w, logical_h_ = logical_h;
        return true;
    }
    if (!texture_ || w != w_ || h != h_) {
        if (texture_) SDL_DestroyTexture(texture_);
        // The window's own format: blending into it then goes as on the window (the software
        // renderer blends differently into a format with alpha).
        Uint32 format = SDL_PIXELFORMAT_RGB888;
        if (SDL_Window* win = SDL_RenderGetWindow(renderer_)) format = SDL_GetWindowPixelFormat(win);
        if (format == SDL_PIXELFORMAT_UNKNOWN) format = SDL_PIXELFORMAT_RGB888;
        texture_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h);
        holds_frame_ = false;
        if (!texture_) {
            broken_ = true;
            return false;
        }
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
        w_ = w, h_ = h;
    }
    logical_w_ = logical_w, logical_h_ = logical_h;
    return true;
}

size_t FrameCanvas::draw(const DrawList& now, const DrawList* before, const std::vector<SDL_Texture*>& fresh,
                         float k) {
    in_parts_ = false;
    bool known = before && now.differences(*before, fresh, areas_);
    // Pixels each way: the whole frame's ops, against the canvas copy (opaque,
    // so cheaper than a blended pass) plus every op again over each changed
    // area, each area a pass of its own (llvmpipe: a tenth of a canvas each).
    const double canvas = double(logical_w_) * logical_h_;
    const double full = now.pixels_drawn(logical_w_, logical_h_);
    // A canvas not holding the last frame is filled whole first (a copy more,
    // once) when the frame would be cheaper redrawn in parts: the frames after
    // it then are. The window's back buffer needs no copy.
    double partial = in_window_ ? 0.0 : 0.3 * canvas;
    if (known)
        for (auto& a : areas_) partial += now.pixels_within(a) + 0.1 * canvas;
    if (!known || partial > full) {
        holds_frame_ = false;
        return now.replay(renderer_);
    }
    if (in_window_) {
        parts_.clear();
        in_parts_ = true;
    } else {
        if (!holds_frame_) areas_.assign(1, {0, 0, logical_w_, logical_h_});
        if (SDL_SetRenderTarget(renderer_, texture_) != 0) {
            broken_ = true;
            holds_frame_ = false;
            return now.replay(renderer_);
        }
        // Inside the texture, the same scale as the window's logical size gives.
        SDL_RenderSetScale(renderer_, k, k);
    }
    size_t sent = 0;
    for (auto& a : areas_) {
        // Out to whole output pixels and one more, so every pixel an op may touch is redrawn.
        float x0 = std::floor(a.x * k) - 1, y0 = std::floor(a.y * k) - 1;
        float x1 = std::ceil((a.x + a.w) * k) + 1, y1 = std::ceil((a.y + a.h) * k) + 1;
        x0 = std::max(x0, 0.0f), y0 = std::max(y0, 0.0f);
        // Past the far edges by a margin too: the renderer scales the clip in
        // floats and rounds its ends apart, which can lose the last row or column.
        x1 = std::min(x1, float(w_ + 2)), y1 = std::min(y1, float(h_ + 2));
        if (x0 >= float(w_) || y0 >= float(h_) || x1 <= x0 || y1 <= y0) continue;
        SDL_Rect clip{static_cast<int>(std::floor(x0 / k)), static_cast<int>(std::floor(y0 / k)), 0, 0};
        clip.w = static_cast<int>(std::ceil(x1 / k)) - clip.x;
        clip.h = static_cast<int>(std::ceil(y1 / k)) - clip.y;
        SDL_RenderSetClipRect(renderer_, &clip);
        SDL_FRect area{float(clip.x), float(clip.y), float(clip.w), float(clip.h)};
        sent += now.replay_within(renderer_, area);
        if (in_window_) {
            // All the scissor can let through, however the renderer rounds it.
            int px0 = static_cast<int>(std::floor(float(clip.x) * k)) - 1;
            int py0 = static_cast<int>(std::floor(float(clip.y) * k)) - 1;
            int px1 = static_cast<int>(std::ceil(float(clip.x + clip.w) * k)) + 1;
            int py1 = static_cast<int>(std::ceil(float(clip.y + clip.h) * k)) + 1;
            parts_.push_back({px0, py0, px1 - px0, py1 - py0});
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (in_window_) return sent;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_FRect all{0, 0, logical_w_, logical_h_};
    SDL_RenderCopyF(renderer_, texture_, nullptr, &all);
    holds_frame_ = true;
    return sent;
}

}  // namespace gb
