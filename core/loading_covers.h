#pragma once
// No dead ends: a panel that covers the screen while the game moves to the
// next scene must not stay when that scene cannot be loaded (missing, or its
// file broken). Every world runs `hide_all` after a failed request, so each
// scene's "Loading" panel and loader overlay go away again by themselves.
//
// A loading cover is an active object that carries the background loader
// (LoadingHandeler_Vorn), or whose name begins with "Loading" or "loader" (any
// case) and that covers the canvas: it or one of its children is a UI image at
// least the size of the 1920x1080 canvas. Score bars and labels named
// "Loading..." are not covers.
#include <string>

namespace gb {
class GameObject;
class World;
}  // namespace gb

namespace loading_covers {

bool is_cover(const gb::GameObject& obj);
// Hides every active cover; returns how many were hidden.
int hide_all(gb::World& world);
// The rule as the worlds run it, with the scene that failed.
void after_failed_load(gb::World& world, const std::string& scene);

}  // namespace loading_covers
