/*
 * Reads and writes the grown-ups' settings in the store, turns the loudness settings into mixer
 * volumes, and resets or restores progress. Readers bring whatever is stored into the permitted
 * range, so callers need no checks of their own. The sound setters store first and then call
 * apply_sound_levels, which reads the values back from the store. A reset turns the progress
 * entries into one string with serialise and keeps it under the backup key; undo runs it through
 * parse and writes the entries back. The kKept list decides for both directions which keys are
 * left alone.
 */
#include "core/corner_settings.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "audio_fx/sound_groups.h"
#include "core/persistent_keys.h"
#include "platform/engine/sound.h"
#include "platform/engine/world.h"

namespace corner_settings {

namespace {

// An absent key reads as 10, and a stored value outside the range is pulled in: 14 reads as 10 and
// -3 as 0.
int level_of(gb::Store& store, const char* key) {
    return std::clamp(store.get_int(key, kLevelSteps), 0, kLevelSteps);
}

// Only a stored 0 means off; an absent key or another number reads as on.
bool switch_of(gb::Store& store, const char* key) {
    return !(store.has_key(key) && store.get_int(key) == 0);
}

// Choices that are not progress: a reset leaves them as the grown-up set them.
constexpr const char* kKept[] = {
    corner_keys::musicLevel,  corner_keys::effectsLevel, corner_keys::voices,
    corner_keys::reminders,   corner_keys::playMinutes,  corner_keys::progressBackup,
    keys::sound,              keys::privacy,             keys::rateus,
    keys::Selected_Ch,        keys::AppRate,             keys::ratePopupCount,
    keys::PrivacyPolicy,      keys::StartDate,           keys::AlreadyStarted,
    keys::reminderSchedule,
    keys::admobBanner,        keys::admobInterstial,     keys::admobRewarded,
    keys::LovinID,            keys::banner_type,         keys::show_banner,
    keys::Show_CB,            keys::updateCounter,       keys::menu_ads_sequence,
    keys::selection_ads_sequence, keys::pause_ads_sequence, keys::gameEnd_ads_sequence,
    keys::rewarded_ads_sequence,
};

// Writes the length, a colon and the raw bytes, so "score" becomes 5:score. Because the reader
// goes by the length, the text may hold colons or line breaks without escaping.
void append_field(std::string& out, std::string_view s) {
    out += std::to_string(s.size());
    out += ':';
    out += s;
}

// Takes one field off the front of in. On failure both arguments stay as they were. The field is a
// view into the same text, so it must not outlive it.
bool read_field(std::string_view& in, std::string_view& field) {
    size_t colon = in.find(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    size_t len = 0;
    auto [end, ec] = std::from_chars(in.data(), in.data() + colon, len);
    // The digits must run right up to the colon and the length must fit in what follows. For
    // 5:score the size is 7 and the colon sits at 1, which leaves exactly 5. The subtraction
    // cannot wrap, since the colon lies inside the text.
    if (ec != std::errc() || end != in.data() + colon || len > in.size() - colon - 1) return false;
    field = in.substr(colon + 1, len);
    in.remove_prefix(colon + 1 + len);
    return true;
}

// Works on its own copy, so the caller's full list is still there for remove_progress.
std::vector<gb::StoreEntry> progress_of(std::vector<gb::StoreEntry> all) {
    std::erase_if(all, [](const gb::StoreEntry& e) { return is_kept_on_reset(e.key); });
    return all;
}

void remove_progress(gb::Store& store, const std::vector<gb::StoreEntry>& all) {
    for (const gb::StoreEntry& e : all)
        if (!is_kept_on_reset(e.key)) store.remove(e.key);
}

// Writes the entry back under the type it was saved with, so an int does not return as a string.
void put(gb::Store& store, const gb::StoreEntry& e) {
    if (const int* i = std::get_if<int>(&e.value))
        store.set_int(e.key, *i);
    else if (const float* f = std::get_if<float>(&e.value))
        store.set_float(e.key, *f);
    else
        store.set_string(e.key, std::get<std::string>(e.value));
}

}  // namespace

int music_level(gb::Store& store) { return level_of(store, corner_keys::musicLevel); }
int effects_level(gb::Store& store) { return level_of(store, corner_keys::effectsLevel); }
bool voices_on(gb::Store& store) { return switch_of(store, corner_keys::voices); }
bool reminders_on(gb::Store& store) { return switch_of(store, corner_keys::reminders); }

int play_minutes(gb::Store& store) {
    int m = store.get_int(corner_keys::playMinutes);
    // Another stored number, such as 20, counts as off.
    return m == 15 || m == 30 || m == 45 ? m : 0;
}

void set_music_level(gb::World& world, int tenths) {
    if (!world.has_store()) return;
    world.store().set_int(corner_keys::musicLevel, std::clamp(tenths, 0, kLevelSteps));
    apply_sound_levels(world);
}

void set_effects_level(gb::World& world, int tenths) {
    if (!world.has_store()) return;
    world.store().set_int(corner_keys::effectsLevel, std::clamp(tenths, 0, kLevelSteps));
    apply_sound_levels(world);
}

void set_voices(gb::World& world, bool on) {
    if (!world.has_store()) return;
    world.store().set_int(corner_keys::voices, on ? 1 : 0);
    apply_sound_levels(world);
}

void set_reminders(gb::Store& store, bool on) { store.set_int(corner_keys::reminders, on ? 1 : 0); }

void set_play_minutes(gb::Store& store, int minutes) {
    store.set_int(corner_keys::playMinutes, minutes == 15 || minutes == 30 || minutes == 45 ? minutes : 0);
}

void apply_sound_levels(gb::World& world) {
    gb::Mixer* mixer = world.mixer();
    if (!mixer) return;
    // This needs no settings, so it is done even when there is no store to read the loudness from.
    sound_groups::file_clips(*mixer);
    if (!world.has_store()) return;
    gb::Store& store = world.store();
    // The cast keeps the division in floats: level 7 gives 0.7, where whole numbers would give 0.
    float effects = static_cast<float>(effects_level(store)) / kLevelSteps;
    mixer->set_group_volume(gb::SoundGroup::music, static_cast<float>(music_level(store)) / kLevelSteps);
    mixer->set_group_volume(gb::SoundGroup::effects, effects);
    // Voices have no level of their own: with effects at 7 they play at 0.7, or at 0 when switched
    // off.
    mixer->set_group_volume(gb::SoundGroup::voices, voices_on(store) ? effects : 0.0f);
}

bool is_kept_on_reset(std::string_view key) {
    // The key is a string_view, so this compares characters, not pointers, and needs an exact
    // match.
    return std::any_of(std::begin(kKept), std::end(kKept), [key](const char* k) { return key == k; });
}

// Each entry is a type letter, the key field, the value field and a line break. An int 12 under
// "score" becomes i5:score2:12.
std::string serialise(const std::vector<gb::StoreEntry>& entries) {
    std::string out;
    for (const gb::StoreEntry& e : entries) {
        std::string value;
        char type = 's';
        if (const int* i = std::get_if<int>(&e.value)) {
            type = 'i';
            value = std::to_string(*i);
        } else if (const float* f = std::get_if<float>(&e.value)) {
            type = 'f';
            char buf[64];
            // Shortest form that reads back to the very same float.
            auto [end, ec] = std::to_chars(buf, buf + sizeof buf, *f);
            // to_chars writes no terminator, so the end pointer marks where the text stops.
            value.assign(buf, ec == std::errc() ? end : buf);
        } else {
            value = std::get<std::string>(e.value);
        }
        out += type;
        append_field(out, e.key);
        append_field(out, value);
        out += '\n';
    }
    return out;
}

// Accepts the whole text or nothing. Empty text is valid and gives no entries, which is what a
// reset without any progress stores.
bool parse(std::string_view text, std::vector<gb::StoreEntry>& out) {
    out.clear();
    while (!text.empty()) {
        char type = text.front();
        text.remove_prefix(1);
        std::string_view key, value;
        if (!read_field(text, key) || !read_field(text, value) || text.empty() || text.front() != '\n') {
            out.clear();
            return false;
        }
        text.remove_prefix(1);
        gb::StoreEntry e{std::string(key), 0};
        if (type == 'i') {
            int i = 0;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), i);
            // The number must use up the whole field: 12x is refused, not read as 12.
            if (ec != std::errc() || end != value.data() + value.size()) return out.clear(), false;
            e.value = i;
        } else if (type == 'f') {
            float f = 0;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), f);
            if (ec != std::errc() || end != value.data() + value.size()) return out.clear(), false;
            e.value = f;
        } else if (type == 's') {
            e.value = std::string(value);
        } else {
            out.clear();
            return false;
        }
        out.push_back(std::move(e));
    }
    return true;
}

// Looks only for the key; whether the backup can be read shows when undo_reset parses it.
bool can_undo(gb::Store& store) { return store.has_key(corner_keys::progressBackup); }

Result reset_progress(gb::Store& store) {
    std::vector<gb::StoreEntry> all;
    if (!store.entries(all)) return Result::store_cannot_list;
    // The backup is written before anything goes, so a crash in between loses nothing.
    store.set_string(corner_keys::progressBackup, serialise(progress_of(all)));
    // The backup key is itself in kKept, so this pass cannot remove what was just written.
    remove_progress(store, all);
    return Result::done;
}

Result undo_reset(gb::Store& store) {
    if (!can_undo(store)) return Result::nothing_to_undo;
    std::vector<gb::StoreEntry> saved;
    if (!parse(store.get_string(corner_keys::progressBackup), saved)) {
        std::fprintf(stderr, "parents' corner: the store's \"%s\" is damaged; the reset cannot be undone\n",
                     corner_keys::progressBackup);
        return Result::backup_damaged;
    }
    std::vector<gb::StoreEntry> now;
    // The steps that can report failure, parsing and listing, come before the first removal, so a
    // failed undo leaves the progress and the backup in place.
    if (!store.entries(now)) return Result::store_cannot_list;
    remove_progress(store, now);
    // A kept key found in the backup is skipped, so the present choice wins over the saved one.
    for (const gb::StoreEntry& e : saved)
        if (!is_kept_on_reset(e.key)) put(store, e);
    // Dropped last, so the backup is still there if restoring is cut short.
    store.remove(corner_keys::progressBackup);
    return Result::done;
}

}  // namespace corner_settings
