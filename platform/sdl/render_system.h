#pragma once
// Draws the live scene tree each frame (the last step of World::step):
// world pictures sorted by drawing order, then UI canvases by Canvas.order,
// each canvas's images and texts in tree order. World pictures are in world
// units through world.camera(); UI in reference pixels, origin at the screen
// centre, y up. Masked pictures, distortions and particles are drawn too.
//
// Works on any SDL_Renderer with a 1920x1080 logical size: a window's, or a
// software renderer on a surface (tests).
#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/system.h"
#include "platform/sdl/draw_ops.h"
#include "platform/sdl/frame_canvas.h"
#include "platform/sdl/live_textures.h"
#include "platform/sdl/mask_compositor.h"
#include "platform/sdl/picture_cache.h"
#include "platform/sdl/text_cache.h"

namespace gb {

class AssetIndex;
class AsyncLoad;
class Component;
class Distortion;
class PictureMask;
class Sprite;
class ParticleEmitter;
class UiImage;
class Text;
class World;

class RenderSystem : public System {
public:
    RenderSystem(SDL_Renderer* renderer, const AssetIndex& assets);
    ~RenderSystem() override;

    void on_render(World& world) override;
    void on_object_destroyed(GameObject& obj) override;

    // Draws the frame into the renderer without presenting it. on_render does
    // the same, except that a frame asking for exactly the drawing of the last
    // one is not drawn at all (the window still shows it): see frame_skipped().
    void draw(World& world);

    // The frame on_render drew is on the screen. The very first frame leaves
    // what it need not wait for (looking at background loads, uploading
    // rasters made ahead) until it is shown; the next on_render does it if this is not called.
    void after_present(World& world);

    // The last on_render drew nothing: nothing changed since the frame before,
    // so the backend need not present.
    bool frame_skipped() const { return skipped_; }
    // Draw ops the last on_render sent to the renderer.
    size_t ops_sent() const { return ops_sent_; }
    // Pictures the last on_render left where the window shows them, their moves too small yet.
    int moves_held() const { return held_; }
    // The window lost what it showed (exposed, resized): the next frame is drawn.
    void invalidate() { stale_ = true; }
    // The window's back buffer keeps each frame drawn into it (it is put on the
    // window by copying, never swapped): frames are redrawn there only where they change.
    void keep_frames_in_window(bool on) { canvas_.keep_in_window(on); }
    // Where the last on_render changed the window's back buffer, output pixels; nullptr: anywhere.
    const std::vector<SDL_Rect>* changed_parts() const { return parts_; }
    // The last frame's drawing, as recorded, masked pictures too.
    const DrawList& last_frame() const { return last_frame_; }

    // A picture's own size in pixels (what UiImage::set_native_size wants); a
    // missing picture counts as 100 x 100. `scene` names who asks, for the message.
    Vec2 native_size(std::string_view picture, std::string_view scene = {});

    // Starts making the pictures of `roots` as their next frame will draw
    // them, with those their scripts may choose when they start. on_render does
    // this by itself for every background load that is built, and (`live`: its
    // scripts have started, and it is drawn in this frame) for a scene that
    // has just taken over.
    void look_ahead(World& world, const std::vector<std::shared_ptr<GameObject>>& roots, std::string_view scene,
                    bool live = false);

    PictureCache& pictures() { return pictures_; }
    TextCache& texts() { return texts_; }
    LiveTextures& live_textures() { return live_; }
    MaskCompositor& masks() { return masks_; }

    Color background{0.99f, 0.96f, 0.90f, 1};  // the canvas behind everything
    Color letterbox{0, 0, 0, 1};              // bars around the canvas in odd window shapes

    // Grid cells per side of a distorted picture's mesh.
    static constexpr int kDistortionGrid = 12;
    // Window pixels a picture may drift from where the window shows it before it is drawn again.
    static constexpr float kSmallestMove = 1.0f;

private:
    enum class Kind : uint8_t { Sprite, Image, Text, Particles };
    struct Item {
        int order;  // sprites: drawing order; UI: the canvas's order
        int layer;  // UI: the canvas's place in the tree
        int seq;    // tree order
        Kind kind;
        GameObject* obj;
        Component* c;
    };
    struct Stamp {
        GameObject* obj;
        const PictureMask* mask;
    };

    void record(World& world);
    void look_ahead_at_loads(World& world);
    void look_ahead_walk(World& w, GameObject& o, bool in_canvas, std::string_view scene, bool hidden = false);
    void prepare(std::string_view picture, float w, float h, std::string_view scene);
    void keep_frame(bool drawn);
    void collect(World& world);
    void walk(GameObject& o, int layer_order, int layer_seq, bool in_canvas, int& seq);
    void draw_sprite(World& w, GameObject& o, const Sprite& s);
    void draw_picture(SDL_Texture* tex, const Xform& x, Vec2 size, Color tint, const Distortion* d, double time);
    void draw_masked(World& w, const Sprite& s, SDL_Texture* tex, const Xform& x, Vec2 size, const Distortion* d);
    void draw_stamps(World& w, const Sprite& s);
    void draw_image(World& w, GameObject& o, const UiImage& im);
    void draw_text(World& w, GameObject& o, const Text& t);
    void draw_particles(World& w, const ParticleEmitter& e, bool canvas);
    SDL_Texture* disc();

    SDL_Renderer* renderer_;
    PictureCache pictures_;
    TextCache texts_;
    LiveTextures live_;
    MaskCompositor masks_;
    Painter painter_;
    FrameCanvas canvas_;
    float k_ = 1;  // output pixels per logical pixel this frame

    std::vector<Item> world_items_, ui_items_;
    std::vector<Stamp> stamps_;
    std::vector<FillPoint> poly_;
    std::vector<SDL_Vertex> verts_;
    std::vector<int> idx_;
    SDL_Texture* disc_ = nullptr;

    DrawList frame_, last_frame_;
    DrawList recorded_, recorded_now_;  // the frames as recorded, before small moves were held back
    int held_ = 0;
    bool drew_last_ = false;
    bool stale_ = true;  // last_frame_ is not what the window shows
    bool skipped_ = false;
    bool skip_unchanged_ = true;
    bool skip_small_moves_ = true;
    size_t ops_sent_ = 0;
    const std::vector<SDL_Rect>* parts_ = nullptr;
    std::vector<SDL_Texture*> fresh_;  // made while this frame was recorded
    std::vector<std::vector<std::string>> choices_;  // pictures a scene's scripts choose among
    std::vector<std::weak_ptr<AsyncLoad>> looked_at_;  // background loads whose pictures are being prepared
    uint64_t switches_seen_ = 0;
    bool first_frame_ = true;      // no frame drawn yet
    bool left_for_later_ = false;  // the first frame's after_present work is still to do
    bool live_look_ = false;  // looking ahead at the live scene, for the frame being drawn
    int last_out_w_ = 0, last_out_h_ = 0;
};

}  // namespace gb
