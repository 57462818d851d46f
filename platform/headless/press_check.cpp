#include "platform/headless/press_check.h"

#include <cmath>
#include <typeinfo>

#include "platform/engine/area.h"
#include "platform/engine/button.h"
#include "platform/engine/camera.h"
#include "platform/engine/object.h"
#include "platform/engine/pointer_system.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"

namespace gb {

namespace {

std::string quoted(const GameObject& o) { return "\"" + o.path() + "\""; }

// True when something on `o` can take a press at all: an enabled area, or a UI
// button or raycast-target image with a box to press.
bool has_size(Vec2 box) { return box.x > 0 && box.y > 0; }

bool area_has_size(const Area& a) {
    switch (a.shape) {
        case AreaShape::Box: return has_size(a.size);
        case AreaShape::Circle: return a.radius > 0;
        case AreaShape::Polygon: return a.points.size() >= 3;
    }
    return false;
}

// True when something on `o` can take a press at all: an enabled area, or a UI
// button or raycast-target image, with some size (a zero box is still hit at
// its very centre, which no finger could find).
bool pressable(const GameObject& o) {
    bool any_area = false;
    for (auto* a : o.get_all<Area>()) {
        if (a->enabled() && area_has_size(*a)) return true;
        any_area = true;
    }
    if (any_area || !canvas_of(o)) return false;
    auto* b = o.get<Button>();
    auto* image = o.get<UiImage>();
    auto* text = o.get<Text>();
    bool target = (b && b->enabled()) || (image && image->enabled() && image->raycast_target);
    return target && (image ? has_size(image->size) : text && has_size(text->box));
}

bool inside(const GameObject& o, const GameObject& maybe_parent) {
    for (const GameObject* up = &o; up; up = up->parent())
        if (up == &maybe_parent) return true;
    return false;
}

}  // namespace

std::string point_text(Vec2 p) {
    return "(" + std::to_string(std::lround(p.x)) + ", " + std::to_string(std::lround(p.y)) + ")";
}

PressAim aim_press(World& world, GameObject& target) {
    PressAim aim;
    aim.point = PointerSystem::screen_point_of(world, target);
    const PointerSystem pointer;
    GameObject* top = pointer.topmost(world, aim.point);
    aim.receiver = pointer.hit_test(world, aim.point);
    const std::string at = "the press at " + point_text(aim.point);

    if (!target.active()) {
        aim.why = quoted(target) + " is hidden";
        return aim;
    }
    const Vec2 screen = world.camera().screen_size;
    if (!(aim.point.x >= 0 && aim.point.y >= 0 && aim.point.x <= screen.x && aim.point.y <= screen.y)) {
        aim.why = quoted(target) + " is off screen, at " + point_text(aim.point);
        return aim;
    }
    if (auto* b = target.get<Button>(); b && b->enabled() && !b->interactable) {
        aim.why = quoted(target) + " is disabled (its button is not interactable)";
        return aim;
    }
    if (!pressable(target)) {
        aim.why = quoted(target) + " has no area to press";
        return aim;
    }
    // The receiver may be the target itself, or the button it is the icon or label of.
    if (aim.receiver && (aim.receiver == &target || inside(target, *aim.receiver))) {
        aim.reaches = true;
        return aim;
    }
    if (top && top != &target && !inside(target, *top)) {
        if (!aim.receiver)
            aim.why = at + " was stopped by " + quoted(*top) + " (not interactable), which covers " + quoted(target);
        else
            aim.why = at + " went to " + quoted(*aim.receiver) + ", which covers " + quoted(target);
        return aim;
    }
    // Nothing is in front of it and still it is not hit: its area has no size there.
    aim.why = quoted(target) + " has no area to press at " + point_text(aim.point);
    return aim;
}

}  // namespace gb
