// A scene is looked at before it is drawn: one built in the background
// before it takes over, so the switch only finds its pictures, and one that
// has just taken over before its first look, so its rasters are all under way
// on the worker threads at once. Pictures are prepared at the sizes its first
// frame will draw them.
#include <algorithm>
#include <cmath>
#include <string>
#include <typeindex>
#include <variant>
#include <vector>

#include "platform/engine/live_pictures.h"
#include "platform/engine/mask.h"
#include "platform/engine/object.h"
#include "platform/engine/particles.h"
#include "platform/engine/registry.h"
#include "platform/engine/script.h"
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

namespace {

// A script's list of pictures names choices: one of them may take the place
// of another when the scene starts (a random order, a chosen character), so
// wherever one is shown, the others are prepared at the same size too. So are
// the objects of a script's list, though hidden: one of them may be shown.
void note_choices(const World& world, GameObject& o, std::vector<std::vector<std::string>>& out,
                  std::vector<GameObject*>& shown) {
    for (auto& cp : o.components()) {
        auto* s = dynamic_cast<Script*>(cp.get());
        if (!s) continue;
        const ScriptClass* cls = world.registry().find(std::type_index(typeid(*s)));
        if (!cls) continue;
        for (const FieldInfo& f : cls->fields) {
            if (!f.list || !f.get) continue;
            if (f.kind == FieldKind::Object) {
                for (const FieldScalar& item : f.get(*s).items)
                    if (auto* r = std::get_if<Ref<GameObject>>(&item); r && r->get()) shown.push_back(r->get());
                continue;
            }
            if (f.kind != FieldKind::Asset) continue;
            std::vector<std::string> names;
            for (const FieldScalar& item : f.get(*s).items)
                if (auto* a = std::get_if<AssetName>(&item); a && !a->empty()) names.push_back(a->name);
            if (names.size() > 1) out.push_back(std::move(names));
        }
    }
    for (size_t i = 0; i < o.children().size(); ++i) note_choices(world, *o.children()[i], out, shown);
}

}  // namespace

void RenderSystem::look_ahead(World& world, const std::vector<std::shared_ptr<GameObject>>& roots,
                              std::string_view scene, bool live) {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    k_ = sx > 0 ? sx : 1;
    choices_.clear();
    live_look_ = live;
    std::vector<GameObject*> shown;
    if (!live)
        for (const auto& r : roots) note_choices(world, *r, choices_, shown);
    for (const auto& r : roots) look_ahead_walk(world, *r, false, scene);
    for (GameObject* o : shown) {
        if (o->active_self()) continue;  // walked already, if its parents are shown
        bool in_canvas = false;
        for (const GameObject* p = o->parent(); p && !in_canvas; p = p->parent())
            if (auto* cv = p->get<Canvas>(); cv && cv->enabled()) in_canvas = true;
        look_ahead_walk(world, *o, in_canvas, scene, true);
    }
    choices_.clear();
    live_look_ = false;
}

void RenderSystem::prepare(std::string_view picture, float w, float h, std::string_view scene) {
    pictures_.prepare(pictures_.get(picture, scene), w, h, live_look_);
    for (const auto& list : choices_) {
        if (std::find(list.begin(), list.end(), picture) == list.end()) continue;
        for (const auto& other : list)
            if (other != picture) pictures_.prepare(pictures_.get(other, scene), w, h);
    }
}

// The sizes as the draw_* functions work them out, for what a first frame
// draws: active objects, enabled and visible pictures.
void RenderSystem::look_ahead_walk(World& w, GameObject& o, bool in_canvas, std::string_view scene, bool hidden) {
    if (!o.active_self() && !hidden) return;
    if (auto* cv = o.get<Canvas>(); cv && cv->enabled()) in_canvas = true;
    for (auto& cp : o.components()) {
        Component* c = cp.get();
        if (c->destroyed() || !c->enabled()) continue;
        if (auto* s = dynamic_cast<Sprite*>(c)) {
            if (s->picture.empty() || s->color.a <= 0) continue;
            int nw = 0, nh = 0;
            pictures_.native_size(pictures_.get(s->picture, scene), nw, nh);
            Vec2 size = (s->size.x == 0 && s->size.y == 0) ? Vec2{nw / 100.0f, nh / 100.0f} : s->size;
            Xform x = world_xform(w.camera(), o);
            prepare(s->picture, std::fabs(size.x * x.sx) * k_, std::fabs(size.y * x.sy) * k_, scene);
        } else if (auto* im = dynamic_cast<UiImage*>(c)) {
            if (im->color.a <= 0 || im->picture.empty() || LivePictures::is_live(im->picture)) continue;
            Xform x = canvas_xform(w.camera(), o);
            prepare(im->picture, std::fabs(im->size.x * x.sx) * k_, std::fabs(im->size.y * x.sy) * k_, scene);
        } else if (auto* m = dynamic_cast<PictureMask*>(c)) {
            if (m->picture.empty()) continue;
            Xform x = world_xform(w.camera(), o);
            prepare(m->picture, std::fabs(m->size.x * x.sx) * k_, std::fabs(m->size.y * x.sy) * k_, scene);
        } else if (auto* e = dynamic_cast<ParticleEmitter*>(c)) {
            // A live scene's idle emitter draws nothing yet; one about to start emits soon.
            if (e->picture.empty() || (live_look_ && !e->alive())) continue;
            float unit = in_canvas ? 1.0f : w.camera().pixels_per_unit();
            float px = std::max(e->start_size, e->end_size) * unit * k_;
            prepare(e->picture, px, px, scene);
        }
    }
    for (size_t i = 0; i < o.children().size(); ++i) look_ahead_walk(w, *o.children()[i], in_canvas, scene);
}

}  // namespace gb
