/*
 * Decides where masked sprites show and how distorted pictures move. visible_at settles the
 * sprite's own state first, then the always-visible switch, and only then searches the world's
 * active objects for a stamp that both affects the sprite and covers the point. distortion_offset
 * is separate: it depends only on its arguments, so equal inputs give equal offsets.
 */
#include "platform/engine/mask.h"

#include <cmath>

#include "platform/engine/object.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"

namespace gb {

bool PictureMask::covers(Vec3 world_point) const {
    const GameObject* o = owner();
    if (!o || size.x <= 0 || size.y <= 0) return false;
    const Vec3 world_scale = o->world_scale();
    // Needed before to_local, which answers 0 for a zero-scaled axis and would make distant points
    // look centred on the stamp.
    if (world_scale.x == 0 || world_scale.y == 0) return false;  // squashed flat: covers nothing
    Vec3 p = o->to_local(world_point);
    float hx = size.x / 2, hy = size.y / 2;
    if (shape == MaskShape::Box) return std::fabs(p.x) <= hx && std::fabs(p.y) <= hy;
    // Dividing by the half sizes turns the ellipse into a unit circle.
    float nx = p.x / hx, ny = p.y / hy;
    return nx * nx + ny * ny <= 1.0f;
}

bool PictureMask::affects(const Sprite& s) const {
    return !custom_range || (s.order >= range_back && s.order <= range_front);
}

void set_always_visible(Sprite& s, bool on) {
    GameObject& o = s.game_object();
    if (auto* m = o.get<MaskOverride>())
        m->always_visible = on;
    else if (on)
        o.add<MaskOverride>();
}

bool is_always_visible(const Sprite& s) {
    const GameObject* o = s.owner();
    const auto* m = o ? o->get<MaskOverride>() : nullptr;
    return m && m->always_visible;
}

bool visible_at(const Sprite& sprite, Vec3 world_point) {
    const GameObject* o = sprite.owner();
    if (!o || sprite.destroyed() || !sprite.enabled() || !o->active()) return false;
    if (sprite.mask_interaction == MaskInteraction::None || is_always_visible(sprite)) return true;
    bool covered = false;
    o->world().visit_active([&](GameObject& g) {
        for (auto& c : g.components()) {
            auto* m = dynamic_cast<const PictureMask*>(c.get());
            if (m && !m->destroyed() && m->enabled() && m->affects(sprite) && m->covers(world_point)) {
                covered = true;
                break;
            }
        }
        // One covering stamp is enough, so the visitor returns false from then on.
        return !covered;
    });
    return sprite.mask_interaction == MaskInteraction::VisibleInsideMask ? covered : !covered;
}

Vec2 distortion_offset(const Distortion& d, Vec2 p, double time) {
    constexpr double kTau = 6.283185307179586;
    Vec2 out{0, 0};
    if (!d.enabled()) return out;
    if (d.jelly.on) {
        // Squash and stretch with the bottom edge held: width grows as height shrinks,
        // the top sways a little more than the middle.
        float s = d.jelly.amplitude * static_cast<float>(std::sin(kTau * d.jelly.speed * time));
        float h = p.y + 0.5f;  // 0 at the bottom, 1 at the top
        float sway = d.jelly.amplitude *
                     static_cast<float>(std::sin(kTau * (d.jelly.speed * time + d.jelly.frequency * h)));
        // With amplitude 0.05 at the peak of s, the top right corner (0.5, 0.5) has h = 1: it
        // moves out by 0.025 plus half the sway, and down by 0.05. At h = 0 only the widening is
        // left.
        out.x += p.x * s + sway * h * 0.5f;
        out.y += -h * s;
    }
    if (d.wave.on) {
        // Subtracting the time term makes the ripple travel towards positive x.
        out.y += d.wave.amplitude *
                 static_cast<float>(std::sin(kTau * (d.wave.frequency * p.x - d.wave.speed * time)));
    }
    return out;
}

}  // namespace gb
