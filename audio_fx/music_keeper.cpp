#include "audio_fx/music_keeper.h"

#include <cstdint>

#include "audio_fx/sound_setting.h"
#include "platform/engine/sound.h"
#include "platform/engine/world.h"

namespace music_keeper {

namespace {
gb::Ref<gb::GameObject> g_music;
uint64_t g_checked_switches = UINT64_MAX;

bool inside(const gb::GameObject* o, const gb::GameObject* root) {
    for (; o; o = o->parent())
        if (o == root) return true;
    return false;
}
}  // namespace

bool adopt(gb::GameObject& obj) {
    gb::World& w = obj.world();
    if (gb::GameObject* live = g_music.get(); live && live != &obj) {
        // A disabled source stays silent through the frame its object lives on.
        for (auto* s : obj.get_all<gb::SoundSource>()) s->set_enabled(false);
        w.destroy(obj);
        return false;
    }
    // The switch holds before the first note: a muted child hears nothing at start-up.
    sound_setting::apply_stored(w);
    g_music = obj.ref();
    g_checked_switches = UINT64_MAX;  // a new run (or a new game in a test) checks again
    w.keep_across_loads(obj);
    return true;
}

gb::GameObject* kept() { return g_music.get(); }

void silence_copies(gb::World& world) {
    gb::GameObject* music = g_music.get();
    if (!music || world.scenes().switch_count() == g_checked_switches) return;
    g_checked_switches = world.scenes().switch_count();
    auto* tune = music->get<gb::SoundSource>();
    if (!tune || tune->clip().empty()) return;
    world.visit_all([&](gb::GameObject& o) {
        if (inside(&o, music)) return;
        for (auto* s : o.get_all<gb::SoundSource>())
            if (s->clip() == tune->clip()) {
                s->stop();
                s->set_enabled(false);
            }
    });
}

}  // namespace music_keeper
