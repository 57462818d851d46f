/*
 * Loads a fixture scene into a headless game and hands out its objects by name, throwing when the
 * scene or the object isn't there. Its drop script takes a prop out of play once it touches the
 * bowl.
 */
#include "tests/kitchen_prep/prep_game.h"

#include <stdexcept>

#include "kitchen/prep/step_grammar.h"

namespace prep_test {

void DropOnBowl::on_overlap_begin(gb::GameObject& other, gb::AreaKind) {
    if (other.name() != "bowl") return;
    gb::GameObject& prop = game_object();
    for (auto& c : prop.components()) {
        auto* s = dynamic_cast<gb::Script*>(c.get());
        // Matches by the end of the class name, so cookies_Drag_MN counts as well as Drag_MN.
        if (s && s->script_class() && std::string(s->script_class()->name).ends_with("Drag_MN")) {
            prop.remove_component(*s);
            // Stops at once, because the removal may change the list being walked.
            break;
        }
    }
    kitchen::set_touchable(prop, false);
    accepted = true;
}

PrepGame::PrepGame(const char* scene, std::function<void(gb::ScriptRegistry&)> stand_ins)
    : g(options(std::move(stand_ins))) {
    if (!g.load(scene))
        throw std::runtime_error("fixture scene did not load: " + g.world().scenes().last_error());
    g.frame();  // scene start
}

gb::GameObject& PrepGame::obj(const char* name) {
    gb::GameObject* o = g.find(name);
    if (!o) throw std::logic_error(std::string("no object ") + name);
    return *o;
}

}  // namespace prep_test
