#pragma once
// No dead ends, as the monkey checks them: from wherever a run of random
// touches left the game, a child tapping home (or the close button of what
// is open over it) reaches the main menu. The grown-ups' rest screen is the
// one scene that leads on only through the parental gate, by design.
#include <string>

namespace gb {
class Game;
class GameObject;
}  // namespace gb

namespace monkey {

struct WayHome {
    bool found = false;
    int taps = 0;        // taps it took
    std::string where;   // the scene it failed in
    std::string why;     // what stood in the way
    std::string tapped;  // what it tapped, in order
};

// A button a child would tap to go home.
bool is_home_button(const gb::GameObject& o);

// Taps towards the main menu, at most `max_taps` times; stops at the first
// scene that has nothing to tap and does not move on by itself.
WayHome find_way_home(gb::Game& game, int max_taps = 6);

// The same by the back key alone (the device's back button): pressed at most
// `max_presses` times, each time given a moment to act.
WayHome find_way_home_by_back(gb::Game& game, int max_presses = 8);

}  // namespace monkey
