#include "audio_fx/music_keeper.h"

#include "audio_fx/sound_setting.h"
#include "platform/engine/sound.h"
#include "platform/engine/world.h"

namespace music_keeper {

namespace {
gb::Ref<gb::GameObject> g_music;
}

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
    w.keep_across_loads(obj);
    return true;
}

gb::GameObject* kept() { return g_music.get(); }

}  // namespace music_keeper
