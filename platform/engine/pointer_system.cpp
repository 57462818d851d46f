/*
 * Finds what lies under the pointer and turns its changes into script calls and button clicks.
 * on_input() asks topmost() for the target; that walks the active tree with Search, keeps the
 * highest Rank, and lets receiver_of() pass a hit on a button's label up to the button. The press
 * target is kept in pressed_ across frames, so drags and the release go to the object that took
 * the press. Handlers may change the scene, which is why objects are held as Ref and looked up
 * again between calls.
 */
#include "platform/engine/pointer_system.h"

#include <tuple>
#include <typeinfo>

#include "platform/engine/area.h"
#include "platform/engine/button.h"
#include "platform/engine/camera.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"
#include "platform/engine/script_hooks.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"

namespace gb {

namespace {

// Drawing rank of a hit; the larger one is in front.
struct Rank {
    // The starting tier of -1 ranks below both real tiers, so the first hit found replaces the
    // empty best.
    int tier = -1;       // 0 world, 1 UI
    int order = 0;       // sprite order or canvas order
    float nearness = 0;  // world: -z, as the camera looks down +z
    int index = 0;       // depth-first place in the tree: later draws over earlier
    // Compared field by field, left to right: a UI hit of order 0 beats a world sprite of order
    // 100, because tier decides first.
    auto key() const { return std::tie(tier, order, nearness, index); }
    bool operator>(const Rank& o) const { return key() > o.key(); }
};

// The engine is one program: each type has one type_info, so comparing
// addresses answers what == does, without comparing names on every miss
// (this walk runs each frame the pointer is over the window).
template <class T>
bool is(const std::type_info& t) {
    // Matches the exact type: an object of a class derived from T does not count as T.
    return &t == &typeid(T);
}

// One depth-first walk over the active tree, keeping the best hit.
class Search {
public:
    // The pointer is converted once into both spaces; visit() then picks the point that suits the
    // object.
    Search(World& w, Vec2 screen)
        : world_point_(w.camera().screen_to_world(screen).xy()),
          canvas_point_(Camera::screen_to_canvas(screen, w.camera().screen_size).xy()) {}

    void run(World& w) {
        for (size_t i = 0; i < w.roots().size(); ++i) visit(*w.roots()[i], nullptr);
    }
    GameObject* best() const { return best_; }

private:
    void visit(GameObject& o, const Canvas* canvas) {
        if (!o.active_self() || o.destroyed()) return;
        // Taken before the children are visited, so a child has a higher index than its parent and
        // wins a tie on order.
        int index = index_++;
        const Sprite* sprite = nullptr;
        const UiImage* image = nullptr;
        const Text* text = nullptr;
        bool has_area = false, has_button = false;
        // The hit test waits until this loop ends, because a Canvas anywhere in the list changes
        // the space of the whole object. The canvas is passed down by value, so a nested one
        // governs its own subtree and leaves siblings alone.
        for (auto& c : o.components()) {
            Component* p = c.get();
            if (p->destroyed()) continue;
            const std::type_info& t = typeid(*p);
            if (is<Area>(t))
                has_area = true;
            else if (is<Canvas>(t))
                canvas = static_cast<const Canvas*>(p);
            else if (is<Sprite>(t))
                sprite = static_cast<const Sprite*>(p);
            else if (is<UiImage>(t))
                image = static_cast<const UiImage*>(p);
            else if (is<Text>(t))
                text = static_cast<const Text*>(p);
            else if (is<Button>(t))
                has_button = has_button || p->enabled();
        }
        bool ui = canvas != nullptr;
        // A disabled canvas hides its own objects from the pointer, but the walk below still goes
        // on, so an enabled canvas nested inside can be hit.
        if (!ui || canvas->enabled()) {
            Vec2 at = ui ? canvas_point_ : world_point_;
            if (hits(o, at, ui, has_area, has_button, image, text)) {
                Rank r;
                r.tier = ui ? 1 : 0;
                r.order = ui ? canvas->order : (sprite ? sprite->order : 0);
                r.nearness = ui ? 0 : -o.world_position().z;
                r.index = index;
                if (r > best_rank_) {
                    best_rank_ = r;
                    best_ = &o;
                }
            }
        }
        for (size_t i = 0; i < o.children().size(); ++i) visit(*o.children()[i], canvas);
    }

    static bool hits(const GameObject& o, Vec2 at, bool ui, bool has_area, bool has_button,
                     const UiImage* image, const Text* text) {
        if (has_area) {
            Placement pl = placement_of(o);
            for (auto& c : o.components()) {
                if (c->destroyed() || !c->enabled() || !is<Area>(typeid(*c))) continue;
                if (area_contains(static_cast<const Area&>(*c), pl, at)) return true;
            }
            // Once an object has an Area, its image or text box no longer counts, even if that
            // Area is disabled.
            return false;
        }
        if (!ui) return false;
        bool target = (image && image->enabled() && image->raycast_target) || has_button;
        if (!target || (!image && !text)) return false;
        // The image gives the box even when it is disabled and the button alone makes the object a
        // target. A button with neither image nor text has no box and was turned away above.
        return box_contains(image ? image->size : text->box, {0, 0}, placement_of(o), at);
    }

    Vec2 world_point_, canvas_point_;
    GameObject* best_ = nullptr;
    Rank best_rank_;
    int index_ = 0;
};

bool button_on(const GameObject& o) {
    auto* b = o.get<Button>();
    return b && b->enabled();
}

// A label or icon inside a button passes the pointer to the button.
GameObject* receiver_of(GameObject* hit) {
    if (!hit || !canvas_of(*hit) || button_on(*hit) || hit->get<Script>()) return hit;
    for (GameObject* up = hit->parent(); up; up = up->parent()) {
        if (button_on(*up)) return up;
        // The climb ends at the nearest canvas, after checking that object for a button itself, so
        // a hit is not handed to a button outside its canvas.
        if (up->get<Canvas>()) break;
    }
    return hit;
}

using Hook = void (Script::*)(const PointerEvent&);

void tell(GameObject& o, Hook hook, const char* where, const PointerEvent& ev) {
    tell_running_scripts(o, where, [&](Script& s) { (s.*hook)(ev); });
}

}  // namespace

GameObject* PointerSystem::topmost(World& world, Vec2 screen) const {
    Search s(world, screen);
    s.run(world);
    return receiver_of(s.best());
}

GameObject* PointerSystem::hit_test(World& world, Vec2 screen) const {
    GameObject* o = topmost(world, screen);
    // A blocked button yields nullptr here instead of whatever lies beneath it.
    return o && takes_pointer(*o) ? o : nullptr;
}

bool PointerSystem::takes_pointer(const GameObject& obj) {
    auto* b = obj.get<Button>();
    return !(b && b->enabled() && !b->interactable);
}

Vec2 PointerSystem::screen_point_of(World& world, const GameObject& obj) {
    // The object's own origin serves as the point when it has no enabled Area.
    Vec2 local{0, 0};
    for (auto* a : obj.get_all<Area>())
        if (a->enabled()) {
            local = a->local_center();
            break;
        }
    return to_screen(world, obj, placement_of(obj).to_space(local));
}

Vec2 PointerSystem::to_screen(World& world, const GameObject& obj, Vec2 at) {
    const Camera& cam = world.camera();
    if (canvas_of(obj)) return Camera::canvas_to_screen({at.x, at.y, 0}, cam.screen_size);
    return cam.world_to_screen({at.x, at.y, 0});
}

void PointerSystem::on_input(World& world) {
    const InputState& in = world.input();
    PointerEvent ev{in.pointer, world.camera().screen_to_world(in.pointer)};
    // A press or release is looked up even if the pointer is not reported as present in that
    // frame.
    bool look = in.pointer_present || in.pointer_went_down || in.pointer_went_up;
    GameObject* top = look ? topmost(world, in.pointer) : nullptr;
    Ref<GameObject> under = top ? top->ref() : Ref<GameObject>{};

    // Handlers run in between, so every step re-reads its handles.
    if (in.pointer_present)
        if (GameObject* o = under.get(); o && takes_pointer(*o))
            tell(*o, &Script::on_pointer_hovering, "on_pointer_hovering", ev);

    if (in.pointer_went_down) {
        GameObject* o = under.get();
        // A press on empty space or on a blocked button clears the old target, so no drag or
        // release follows from it.
        pressed_ = o && takes_pointer(*o) ? under : Ref<GameObject>{};
        if (GameObject* p = pressed_.get()) tell(*p, &Script::on_pointer_pressed, "on_pointer_pressed", ev);
    } else if (in.pointer_held && !(in.pointer == last_pointer_)) {
        if (GameObject* p = pressed_.get(); p && takes_pointer(*p))
            tell(*p, &Script::on_pointer_dragged, "on_pointer_dragged", ev);
    }

    if (in.pointer_went_up) {
        Ref<GameObject> was = pressed_;
        // Cleared before the handlers run, so pressed() is already null while they hear of the
        // release.
        pressed_.reset();
        GameObject* p = was.get();
        if (p && takes_pointer(*p)) {
            // Decided before the release handler runs, so moving objects in that handler does not
            // alter whether this was a tap.
            bool inside = under.get() == p;
            tell(*p, &Script::on_pointer_released, "on_pointer_released", ev);
            // The release handler may have destroyed the object or made its button
            // non-interactable; either one cancels the tap. The same lookup is repeated before the
            // click.
            if (inside && (p = was.get()) && takes_pointer(*p)) {
                tell(*p, &Script::on_pointer_tapped, "on_pointer_tapped", ev);
                if ((p = was.get())) {
                    auto* b = p->get<Button>();
                    if (b && b->enabled() && b->interactable) b->click();
                }
            }
        }
    }
    last_pointer_ = in.pointer;
}

}  // namespace gb
