/*
 * Turns the stored switch into a master volume of 1 or 0.
 */
#include "audio_fx/sound_setting.h"

#include "core/persistent_keys.h"
#include "platform/engine/sound.h"
#include "platform/engine/store.h"
#include "platform/engine/world.h"

namespace sound_setting {

bool stored_on(gb::World& world) {
    // A world without a store counts as on.
    if (!world.has_store()) return true;
    gb::Store& store = world.store();
    // The key test comes first so that a missing entry is not read as a stored 0.
    return !(store.has_key(keys::sound) && store.get_int(keys::sound) == 0);
}

void apply_stored(gb::World& world) {
    if (gb::Mixer* mixer = world.mixer()) mixer->set_global_volume(stored_on(world) ? 1.0f : 0.0f);
}

}  // namespace sound_setting
