#pragma once
// The grown-ups' settings of the parents' corner, and the progress reset with
// its one-step undo. Everything lives in the persistent store under the keys
// below; a progress reset never touches them.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/store.h"

namespace gb {
class World;
}

namespace corner_keys {
// Music and effects loudness in tenths, 0..10; absent reads 10 (full).
inline constexpr const char* musicLevel = "cornerMusicLevel";
inline constexpr const char* effectsLevel = "cornerEffectsLevel";
// Spoken lines: 1 on (at the effects loudness), 0 off; absent reads on.
inline constexpr const char* voices = "cornerVoices";
// Reminder notifications: 1 on, 0 off; absent reads on. The reminder
// scheduler reads it before scheduling and cancels what is pending when off.
inline constexpr const char* reminders = "cornerReminders";
// Play-time per start in minutes: 0 (off), 15, 30 or 45.
inline constexpr const char* playMinutes = "cornerPlayMinutes";
// string: the progress as it was before the last reset, until undone.
inline constexpr const char* progressBackup = "cornerProgressBackup";
}  // namespace corner_keys

namespace corner_settings {

inline constexpr int kLevelSteps = 10;

int music_level(gb::Store& store);
int effects_level(gb::Store& store);
bool voices_on(gb::Store& store);
bool reminders_on(gb::Store& store);
int play_minutes(gb::Store& store);

// Clamped to 0..10 and stored; the mixer follows at once.
void set_music_level(gb::World& world, int tenths);
void set_effects_level(gb::World& world, int tenths);
void set_voices(gb::World& world, bool on);
void set_reminders(gb::Store& store, bool on);
// Only 0, 15, 30 and 45 are kept; anything else stores 0.
void set_play_minutes(gb::Store& store, int minutes);

// Gives the mixer's groups the stored loudness (called with the child's
// sound switch at every start, and after every change here).
void apply_sound_levels(gb::World& world);

// True for keys a progress reset keeps: this corner's settings and the other
// choices that are not progress (the sound switch, consent, rating, ads).
bool is_kept_on_reset(std::string_view key);

// The store's progress (every key not kept on reset) written as one string,
// and read back; parse gives false on a damaged text and leaves `out` empty.
std::string serialise(const std::vector<gb::StoreEntry>& entries);
bool parse(std::string_view text, std::vector<gb::StoreEntry>& out);

enum class Result { done, nothing_to_undo, store_cannot_list, backup_damaged };

// Saves the progress as the backup (replacing an older one), then removes it.
Result reset_progress(gb::Store& store);
// Puts the backed-up progress back in place of what is there now and drops
// the backup, so a reset is undone once.
Result undo_reset(gb::Store& store);
bool can_undo(gb::Store& store);

}  // namespace corner_settings
