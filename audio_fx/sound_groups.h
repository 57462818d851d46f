#pragma once
// Which clips are the music and which are spoken lines, so a grown-up can
// set them apart from the effects. Every other clip counts as an effect.
namespace gb {
class Mixer;
}

namespace sound_groups {

// The music clips and the spoken lines (every clip of assets/sounds/voice).
extern const char* const kMusic[];
extern const char* const kVoices[];
extern const int kMusicCount;
extern const int kVoiceCount;

// Files those clips under their groups on the mixer.
void file_clips(gb::Mixer& mixer);

}  // namespace sound_groups
