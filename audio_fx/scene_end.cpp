/*
 * Plays the shared ending in two stages. A script gets its mover from make_mover and hands it to
 * play, which starts the move, particles and sounds together; when the move lands, the
 * "nexteffect" call on the owner is the cue for next_effect.
 */
#include "audio_fx/scene_end.h"

#include <typeindex>

#include "audio_fx/LeftArrowEffect.h"
#include "audio_fx/MoveTo.h"
#include "core/named_objects.h"
#include "platform/engine/particles.h"
#include "platform/engine/registry.h"
#include "platform/engine/sound.h"
#include "platform/engine/world.h"

namespace scene_end {

namespace {

template <class Effect>
Effect& add_registered(gb::GameObject& obj) {
    const gb::ScriptRegistry& registry = obj.world().registry();
    // The lookup is by exact type, which is what makes the static_cast below valid. A type the
    // registry does not know is added directly instead.
    if (const gb::ScriptClass* c = registry.find(std::type_index(typeid(Effect)))) {
        auto made = registry.create(c->name);
        // The reference is taken before the move, because `made` gives up the component on the
        // next line.
        auto& e = static_cast<Effect&>(*made);
        obj.add_component(std::move(made));
        return e;
    }
    return obj.add<Effect>();
}

}  // namespace

gb::Ref<MoveTo> make_mover(gb::Script& owner) {
    MoveTo& m = add_registered<MoveTo>(owner.game_object());
    return gb::Ref<MoveTo>(std::static_pointer_cast<MoveTo>(m.shared_from_this()));
}

void play(gb::World& world, MoveTo* mover, gb::Script& owner) {
    // With no mover only the move is skipped; the particles and sounds still play.
    if (mover)
        mover->Moveto(world.find("next"), kNextX, kNextY, kNextSeconds, 0, gb::Ease::OutBounce, "nexteffect", owner);
    for (const char* p : {"subpar1", "subpar2"})
        if (auto* e = named_component<gb::ParticleEmitter>(world, p)) e->play();
    for (const char* s : {"task5", "task4"})
        if (auto* src = named_component<gb::SoundSource>(world, s)) src->play();
}

void next_effect(gb::World& world) {
    if (gb::GameObject* next = world.find("next")) add_registered<LeftArrowEffect>(*next);
}

}  // namespace scene_end
