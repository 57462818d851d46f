#pragma once
// The menu-mode score bar of the oven and cream steps: its fill shows
// Menu_order_selection::Menu_order_points and its star marker stands at the
// mixing controller's `star_pos`. That class belongs to the mixing step, so
// its static is reached by name ("cake_Controler_MN.star_pos"); while no such
// static is registered the marker's own x stands in for it.
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/visuals.h"

namespace gb {
class World;
}

namespace finish {

inline constexpr const char* kStarPos = "cake_Controler_MN.star_pos";
inline constexpr float kStarY = -60;
// A wrong choice costs kCreamPenalty when the score is at least kPenaltyGuard,
// and moves the star kCreamStarStep to the left.
inline constexpr float kCreamPenalty = 0.1f;
inline constexpr float kPenaltyGuard = 0.05f;
inline constexpr float kCreamStarStep = 36;

float star_pos(const gb::World& world, const gb::Ref<gb::GameObject>& star);
void set_star_pos(const gb::World& world, float x);

// Menu mode: the bar and the hint button shown, the fill at the score, the
// star at (star_pos, -60). Other modes: both hidden.
void show_score_bar(const gb::World& world, bool menu_mode, const gb::Ref<gb::GameObject>& bar,
                    const gb::Ref<gb::UiImage>& fill, const gb::Ref<gb::GameObject>& star,
                    const gb::Ref<gb::GameObject>& hint_button);

// Lowers the score by kCreamPenalty, never below 0, when it is at least the guard;
// false when it was too low to charge.
bool charge_menu_points();

}  // namespace finish
