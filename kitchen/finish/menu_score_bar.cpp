/*
 * Draws the menu score and charges it for wrong choices. The star's x lives as text in a registry
 * static, read by star_pos() and written by set_star_pos(), which leaves the marker itself where
 * it is. show_score_bar() places the marker from that value.
 */
#include "kitchen/finish/menu_score_bar.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "menus/Menu_order_selection.h"
#include "platform/engine/registry.h"
#include "platform/engine/world.h"

namespace finish {

float star_pos(const gb::World& world, const gb::Ref<gb::GameObject>& star) {
    if (const auto* s = world.registry().find_static(kStarPos))
        return std::strtof(s->read().c_str(), nullptr);
    const gb::GameObject* o = star.get();
    return o ? o->position().x : 0;
}

void set_star_pos(const gb::World& world, float x) {
    if (const auto* s = world.registry().find_static(kStarPos)) s->write(std::to_string(x));
}

void show_score_bar(const gb::World& world, bool menu_mode, const gb::Ref<gb::GameObject>& bar,
                    const gb::Ref<gb::UiImage>& fill, const gb::Ref<gb::GameObject>& star,
                    const gb::Ref<gb::GameObject>& hint_button) {
    if (gb::GameObject* b = bar.get()) b->set_active(menu_mode);
    if (gb::GameObject* h = hint_button.get()) h->set_active(menu_mode);
    if (!menu_mode) return;
    if (gb::GameObject* s = star.get()) s->set_position({star_pos(world, star), kStarY, s->position().z});
    if (gb::UiImage* f = fill.get()) f->fill_amount = Menu_order_selection::Menu_order_points;
}

bool charge_menu_points() {
    float& points = Menu_order_selection::Menu_order_points;
    // A score of 0.5 drops to 0.4; 0.07 passes the guard but is clamped to 0; 0.03 is left alone
    // and gives false.
    if (points < kPenaltyGuard) return false;
    points = std::max(0.0f, points - kCreamPenalty);
    return true;
}

}  // namespace finish
