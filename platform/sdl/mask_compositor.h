#pragma once
// Draws one masked picture: the picture alone into a render target, the union
// of its mask stamps into a second one, the picture's alpha multiplied by the
// stamps' alpha (inside) or by its complement (outside), and the result blended
// onto the screen. Where the renderer takes a custom blend mode (SDL_Compose-
// CustomBlendMode; GPU renderers) the multiply is a blend; elsewhere (the
// software renderer, some drivers) the two targets are read back and combined
// on the CPU into a streaming texture, limited to the picture's bounding box.
//
// Use, per masked picture:  if (begin(box)) { draw picture; stamps(); draw stamps; finish(inside); }
// All drawing in between goes to output-resolution targets: the caller's
// painter must use view scale output_scale() and replace mode for the picture.
#include <SDL2/SDL.h>

#include <vector>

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
    void force_cpu(bool on) { force_cpu_ = on; }

    // Sizes the targets to the canvas at this frame's render scale `k`.
    void begin_frame(float k);
    float output_scale() const { return k_; }

    // `box` is the picture's extent in logical pixels. Returns false when
    // nothing of it is on screen or targets are unavailable (then draw nothing
    // or draw unmasked, respectively: see available()).
    bool begin(const SDL_FRect& box);
    void stamps();
    void finish(bool inside);

private:
    bool ensure_targets();
    void compose_cpu(bool inside);

    SDL_Renderer* r_;
    SDL_BlendMode inside_mode_ = SDL_BLENDMODE_INVALID, outside_mode_ = SDL_BLENDMODE_INVALID;
    bool targets_ok_ = false;
    bool force_cpu_ = false;
    float k_ = 1;
    int w_ = 0, h_ = 0;  // target size, output pixels
    SDL_Texture* picture_ = nullptr;
    SDL_Texture* stamps_ = nullptr;
    SDL_Texture* composed_ = nullptr;  // CPU path: streaming
    SDL_Texture* outer_ = nullptr;     // the target drawn into before the mask began
    SDL_Rect box_{};                   // output pixels, within the targets
    std::vector<Uint32> pixels_, mask_pixels_;
};

}  // namespace gb
