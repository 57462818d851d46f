/*
 * Finds and hides the active objects that would go on covering the screen after a scene failed to
 * load. after_failed_load runs hide_all, which asks is_cover about the world's active objects,
 * gathers the matches and then switches them off. No state is kept between calls.
 */
#include "core/loading_covers.h"

#include <algorithm>
#include <cctype>
#include <iostream>
#include <string_view>
#include <vector>

#include "core/LoadingHandeler_Vorn.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"

namespace loading_covers {

namespace {

// Within a few pixels of the canvas: a cover, not a card or a bar.
constexpr float kCoverWidth = 1900, kCoverHeight = 1060;

// The prefix must be given in lower case, since only s is folded: the name "Loading" matches
// "loading", while a prefix "Loading" would match nothing.
bool starts_with_nocase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

bool covers_canvas(const gb::GameObject& obj) {
    const auto* im = obj.get<gb::UiImage>();
    return im && im->size.x >= kCoverWidth && im->size.y >= kCoverHeight;
}

}  // namespace

bool is_cover(const gb::GameObject& obj) {
    if (obj.get<LoadingHandeler_Vorn>()) return true;
    if (!starts_with_nocase(obj.name(), "loading") && !starts_with_nocase(obj.name(), "loader")) return false;
    if (covers_canvas(obj)) return true;
    return std::any_of(obj.children().begin(), obj.children().end(),
                       [](const auto& child) { return child->active_self() && covers_canvas(*child); });
}

int hide_all(gb::World& world) {
    // Gathered first and hidden afterwards, so no object changes its active state while
    // visit_active is still walking the world.
    std::vector<gb::GameObject*> covers;
    world.visit_active([&](gb::GameObject& o) {
        if (!is_cover(o)) return true;
        covers.push_back(&o);
        return true;
    });
    for (gb::GameObject* o : covers) o->set_active(false);
    return static_cast<int>(covers.size());
}

void after_failed_load(gb::World& world, const std::string& scene) {
    // The failure itself has been reported by the scene director.
    if (int n = hide_all(world); n > 0 && world.scenes().trace)
        std::cout << "trace: " << n << " loading cover(s) hidden after \"" << scene << "\" failed\n";
}

}  // namespace loading_covers
