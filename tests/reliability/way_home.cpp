#include "tests/reliability/way_home.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <vector>

#include "core/home_Script.h"
#include "core/loading_covers.h"
#include "core/panel_close_button.h"
#include "core/scene_names.h"
#include "platform/engine/button.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/headless/game.h"
#include "platform/headless/press_check.h"

namespace monkey {

namespace {

constexpr double kSettleSeconds = 1.5;  // a tap's scene switch (home waits 0.1 s, a loader more)
// Splash and loading screens go on by themselves: a loader holds 3 s after its
// load and then waits 15 s for a tap.
constexpr double kMoveOnSeconds = 25.0;

bool has_word(std::string text, const char* word) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text.find(word) != std::string::npos;
}

bool is_close_button(const gb::GameObject& o) {
    if (o.get<panel_close_button>()) return true;
    const auto* b = o.get<gb::Button>();
    if (!b) return false;
    // By its name, or by what its click does ("Crose" is how the hint panels spell it).
    for (const char* word : {"close", "cross", "return", "cancel"})
        if (has_word(o.name(), word)) return true;
    for (const char* word : {"close", "crose", "cancel"})
        if (has_word(b->method, word)) return true;
    return o.name() == "No";
}

// What a child would tap to go home: home buttons first, then the close
// buttons of whatever is open over them, then a loader's tap to continue.
std::vector<gb::GameObject*> home_candidates(gb::World& w) {
    std::vector<gb::GameObject*> home, close, next;
    w.visit_active([&](gb::GameObject& o) {
        if (is_home_button(o))
            home.push_back(&o);
        else if (is_close_button(o))
            close.push_back(&o);
        else if (o.get<gb::Button>() && loading_covers::is_cover(o))
            next.push_back(&o);
        return true;
    });
    home.insert(home.end(), close.begin(), close.end());
    home.insert(home.end(), next.begin(), next.end());
    return home;
}

bool at_home(gb::Game& g) {
    const std::string& s = g.world().scenes().current();
    return s == scene::MainMene || s == scene::rest_screen;
}

}  // namespace

// A home script's own button, or one whose click goes to one (or to any method
// named home).
bool is_home_button(const gb::GameObject& o) {
    const auto* b = o.get<gb::Button>();
    if (!b) return false;
    if (o.get<home_Script>() || dynamic_cast<home_Script*>(b->receiver())) return true;
    return has_word(b->method, "home");
}

WayHome find_way_home(gb::Game& g, int max_taps) {
    WayHome out;
    auto& w = g.world();
    std::map<const gb::GameObject*, int> tapped_here;  // in the scene it is in now
    std::string scene_of_taps;
    uint64_t switches = 0;
    for (;;) {
        g.run_until([&] { return !w.scenes().has_pending(); }, kSettleSeconds);
        if (at_home(g)) {
            out.found = true;
            return out;
        }
        if (out.taps >= max_taps) break;
        const std::string before = w.scenes().current();
        if (before != scene_of_taps || w.scenes().switch_count() != switches) tapped_here.clear();
        scene_of_taps = before;
        switches = w.scenes().switch_count();
        gb::GameObject* tap = nullptr;
        std::string blocked;
        auto find_tap = [&] {
            blocked.clear();
            // The first that reaches, of those tapped least often here: a button named
            // home may lead elsewhere (a "play again" to a scene that cannot load).
            for (gb::GameObject* o : home_candidates(w)) {
                const gb::PressAim aim = gb::aim_press(w, *o);
                if (aim.reaches) {
                    if (!tap || tapped_here[o] < tapped_here[tap]) tap = o;
                    continue;
                }
                if (!blocked.empty()) blocked += "; ";
                blocked += aim.why;
            }
            return tap != nullptr;
        };
        // Nothing to tap yet: a loader or a panel on its way out may still go, or the
        // scene may move on by itself; only what stays is a dead end.
        if (!find_tap() &&
            !g.run_until([&] { return w.scenes().current() != before || find_tap(); }, kMoveOnSeconds)) {
            out.where = before;
            out.why = blocked.empty() ? "no home or close button is shown" : blocked;
            return out;
        }
        if (!tap) continue;  // the scene moved on
        ++tapped_here[tap];
        out.tapped += (out.tapped.empty() ? "" : ", ") + tap->path() + " in " + before;
        const gb::Vec2 at = g.screen_point(*tap);
        g.press_at(at);
        g.release_at(at);
        ++out.taps;
        g.run_until([&] { return w.scenes().current() != before; }, kSettleSeconds);
    }
    out.where = w.scenes().current();
    if (w.scenes().last_requested() == scene::MainMene && !w.scenes().last_error().empty()) {
        out.why = "the main menu itself cannot be loaded (" + w.scenes().last_error() + ")";
        return out;
    }
    out.why = "still not home after " + std::to_string(max_taps) + " taps (" + out.tapped + ")";
    return out;
}

WayHome find_way_home_by_back(gb::Game& g, int max_presses) {
    WayHome out;
    auto& w = g.world();
    for (;;) {
        g.run_until([&] { return !w.scenes().has_pending(); }, kSettleSeconds);
        if (at_home(g)) {
            out.found = true;
            return out;
        }
        if (out.taps >= max_presses) break;
        const std::string before = w.scenes().current();
        g.back();
        ++out.taps;
        out.tapped += (out.tapped.empty() ? "" : ", ") + before;
        // A loader or a splash moves on by itself, and a panel may take a moment to close.
        g.run_until([&] { return w.scenes().current() != before; },
                    out.taps == max_presses ? kMoveOnSeconds : 2.0);
    }
    out.where = w.scenes().current();
    out.why = "still not home after " + std::to_string(max_presses) + " presses of the back key (in " +
              out.tapped + ")";
    return out;
}

}  // namespace monkey
