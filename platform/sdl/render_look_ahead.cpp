// A scene built in the background is looked at before it takes over: its
// pictures are prepared at the sizes its first frame will draw them, on
// worker threads, so the switch itself only finds them.
#include <algorithm>
#include <cmath>

#include "platform/engine/live_pictures.h"
#include "platform/engine/mask.h"
#include "platform/engine/object.h"
#include "platform/engine/particles.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"
#include "platform/sdl/render_system.h"

namespace gb {

void RenderSystem::look_ahead_at_loads(World& world) {
    const auto& loads = world.scenes().background_loads();
    for (const auto& op : loads) {
        if (!op->built()) continue;
        const bool seen = std::any_of(looked_at_.begin(), looked_at_.end(),
                                      [&](const std::weak_ptr<AsyncLoad>& w) { return w.lock() == op; });
        if (seen) continue;
        looked_at_.push_back(op);
        look_ahead(world, op->content().roots, op->scene());
    }
    // Once the loads have taken over or gone, their rasters are ordinary ones again.
    std::erase_if(looked_at_, [&](const std::weak_ptr<AsyncLoad>& w) {
        auto op = w.lock();
        return !op || !op->built() || std::find(loads.begin(), loads.end(), op) == loads.end();
    });
    if (looked_at_.empty()) pictures_.release_prepared();
}

void RenderSystem::look_ahead(World& world, const std::vector<std::shared_ptr<GameObject>>& roots,
                              std::string_view scene) {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    k_ = sx > 0 ? sx : 1;
    for (const auto& r : roots) look_ahead_walk(world, *r, false, scene);
}

// The sizes as the draw_* functions work them out, for what a first frame
// draws: active objects, enabled and visible pictures.
void RenderSystem::look_ahead_walk(World& w, GameObject& o, bool in_canvas, std::string_view scene) {
    if (!o.active_self()) return;
    if (auto* cv = o.get<Canvas>(); cv && cv->enabled()) in_canvas = true;
    for (auto& cp : o.components()) {
        Component* c = cp.get();
        if (c->destroyed() || !c->enabled()) continue;
        if (auto* s = dynamic_cast<Sprite*>(c)) {
            if (s->picture.empty() || s->color.a <= 0) continue;
            auto& pic = pictures_.get(s->picture, scene);
            int nw = 0, nh = 0;
            pictures_.native_size(pic, nw, nh);
            Vec2 size = (s->size.x == 0 && s->size.y == 0) ? Vec2{nw / 100.0f, nh / 100.0f} : s->size;
            Xform x = world_xform(w.camera(), o);
            pictures_.prepare(pic, std::fabs(size.x * x.sx) * k_, std::fabs(size.y * x.sy) * k_);
        } else if (auto* im = dynamic_cast<UiImage*>(c)) {
            if (im->color.a <= 0 || im->picture.empty() || LivePictures::is_live(im->picture)) continue;
            Xform x = canvas_xform(w.camera(), o);
            pictures_.prepare(pictures_.get(im->picture, scene), std::fabs(im->size.x * x.sx) * k_,
                              std::fabs(im->size.y * x.sy) * k_);
        } else if (auto* m = dynamic_cast<PictureMask*>(c)) {
            if (m->picture.empty()) continue;
            Xform x = world_xform(w.camera(), o);
            pictures_.prepare(pictures_.get(m->picture, scene), std::fabs(m->size.x * x.sx) * k_,
                              std::fabs(m->size.y * x.sy) * k_);
        } else if (auto* e = dynamic_cast<ParticleEmitter*>(c)) {
            if (e->picture.empty()) continue;
            float unit = in_canvas ? 1.0f : w.camera().pixels_per_unit();
            float px = std::max(e->start_size, e->end_size) * unit * k_;
            pictures_.prepare(pictures_.get(e->picture, scene), px, px);
        }
    }
    for (size_t i = 0; i < o.children().size(); ++i) look_ahead_walk(w, *o.children()[i], in_canvas, scene);
}

}  // namespace gb
