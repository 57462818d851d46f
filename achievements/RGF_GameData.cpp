/*
 * Maps achievement state onto store entries. Progress and unlock are found by the achievement's
 * key, but the claim by its display name, so changing a display name loses sight of claims already
 * made. The instance methods pass on to the static ones with the world's store, except the claim
 * pair, which uses the given name as the complete store key.
 */
#include "achievements/RGF_GameData.h"

#include "core/persistent_keys.h"
#include "platform/engine/store.h"
#include "platform/engine/world.h"

void RGF_GameData::on_created() {
    // The first live copy wins; a later one is destroyed before it touches Instance.
    if (RGF_GameData* live = Instance.get(); live && live != this) {
        world().destroy_now(game_object());
        return;
    }
    Instance = gb::Ref<RGF_GameData>(std::static_pointer_cast<RGF_GameData>(shared_from_this()));
    world().keep_across_loads(game_object());
}

float RGF_GameData::progress(gb::Store& store, std::string_view key) {
    return store.get_float(key);
}
void RGF_GameData::set_progress(gb::Store& store, std::string_view key, float value) {
    store.set_float(key, value);
}
bool RGF_GameData::claimed(gb::Store& store, std::string_view display_name) {
    // Only exactly 1 counts as claimed; other values read as false.
    return store.get_int(keys::achievementClaimed(display_name)) == 1;
}
void RGF_GameData::set_claimed(gb::Store& store, std::string_view display_name, bool value) {
    store.set_int(keys::achievementClaimed(display_name), value ? 1 : 0);
}
bool RGF_GameData::unlocked(gb::Store& store, std::string_view key) {
    return store.get_int(keys::achievementUnlock(key)) == 1;
}
void RGF_GameData::set_unlocked(gb::Store& store, std::string_view key, bool value) {
    store.set_int(keys::achievementUnlock(key), value ? 1 : 0);
}

float RGF_GameData::GetAchievementProgressData(std::string_view name) const {
    return progress(world().store(), name);
}
void RGF_GameData::SetAchievementProgressData(std::string_view name, float value) const {
    set_progress(world().store(), name, value);
}
// Expects the finished store key, unlike claimed(), which builds it from the display name.
bool RGF_GameData::GetAchievemenClaim(std::string_view name) const {
    return world().store().get_int(name) == 1;
}
void RGF_GameData::SetAchievemenClaim(std::string_view name, bool value) const {
    world().store().set_int(name, value ? 1 : 0);
}
bool RGF_GameData::GetAchievemenIsUnlock(std::string_view name) const {
    return unlocked(world().store(), name);
}
void RGF_GameData::SetAchievemenIsUnlock(std::string_view name, bool value) const {
    set_unlocked(world().store(), name, value);
}
