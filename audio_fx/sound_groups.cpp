/*
 * Holds two name tables and walks them to assign mixer groups. The header's extern declarations
 * matter: without them these const arrays and counts would be private to this source file.
 */
#include "audio_fx/sound_groups.h"

#include "platform/engine/sound.h"

namespace sound_groups {

const char* const kMusic[] = {"bg_music"};
// Written by hand, so it must change with kMusic; file_clips reads exactly this many entries.
const int kMusicCount = 1;

// Kept in step with assets/sounds/voice by a test.
const char* const kVoices[] = {
    "cupcake_hello",
    "decor_cute",
    "decor_drink",
    "decor_hmm",
    "decor_lovely",
    "decor_okay",
    "decor_pretty",
    "decor_sprinkles",
    "decor_toppings",
    "decor_tray",
    "decor_wow",
    "decor_yay",
    "decor_you_did_it",
    "eat_excited",
    "eat_happy",
    "eat_sad",
    "great_job",
    "hello",
    "judge_hmm",
    "judge_next",
    "judge_ok",
    "judge_wow",
    "pick_a_cake",
    "play_levels_first",
    "recipe_pick",
    "well_done",
    "yummy",
};
// Worked out from the array, so a new voice line is counted by itself; the 27 names above give 27.
const int kVoiceCount = static_cast<int>(sizeof kVoices / sizeof kVoices[0]);

void file_clips(gb::Mixer& mixer) {
    for (int i = 0; i < kMusicCount; ++i) mixer.set_clip_group(kMusic[i], gb::SoundGroup::music);
    for (int i = 0; i < kVoiceCount; ++i) mixer.set_clip_group(kVoices[i], gb::SoundGroup::voices);
}

}  // namespace sound_groups
