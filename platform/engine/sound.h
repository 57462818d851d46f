#pragma once
// Sound sources on scene objects, and the mixer they play through.
//
// A SoundSource names its clip by asset name. Scene data and scripts may also
// name it by resource path: "Sound/click3" is the clip "click3" whose file
// lives in the "Sound" group of the sounds folder (assets/sounds/Sound/). Asset
// names are unique across groups, so the group only says where the file is;
// the clip itself is always the last part of the path.
//
// The Mixer is a service of the backend (SDL2_mixer in a window, the
// RecordingMixer headless), reached through World::mixer(); it must outlive
// the world or be unset first. Without a mixer nothing plays.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/component_list.h"
#include "platform/engine/system.h"

namespace gb {

class World;

// The asset name of a clip given by name or by resource path ("Group/name");
// "" for a path that names no clip ("Sound/", "").
std::string sound_clip_from_path(std::string_view path);

// A playing clip on the mixer; 0 is no voice.
using Voice = uint32_t;

// Families of clips a listener sets apart: the music, spoken lines, and every
// other effect. A clip belongs to effects unless it is told otherwise.
enum class SoundGroup : uint8_t { effects, music, voices };
inline constexpr size_t kSoundGroupCount = 3;

struct VoiceStart {
    std::string_view clip;    // asset name
    std::string_view source;  // name of the sound object, for logs and records
    float volume = 1;         // 0..1, before the global volume
    bool loop = false;
    bool one_shot = false;  // played on top of the source's own clip
};

class Mixer {
public:
    virtual ~Mixer() = default;
    // Starts a clip from its beginning on a free voice; 0 when it cannot play.
    virtual Voice start(const VoiceStart& s) = 0;
    // Stops a voice at once; unknown or finished voices are ignored.
    virtual void stop(Voice v) = 0;
    // True from start until stopped or, unless looping, the clip's end (paused voices count).
    virtual bool is_playing(Voice v) const = 0;
    virtual void set_voice_volume(Voice v, float volume) = 0;
    // Multiplies every voice, playing or future (0 silences everything).
    virtual void set_global_volume(float volume) = 0;
    virtual float global_volume() const = 0;
    // Holds and continues every voice (the app going to and from the background).
    virtual void pause_all() = 0;
    virtual void resume_all() = 0;
    // Called once per frame with the frame time, in the animation phase.
    virtual void update(double /*dt*/) {}

    // Group volumes sit between each voice's own volume and the global one:
    // heard = voice volume x group volume x global volume. A change reaches
    // the voices playing now as well as later ones.
    void set_group_volume(SoundGroup g, float volume);
    float group_volume(SoundGroup g) const { return group_volume_[static_cast<size_t>(g)]; }
    // Files a clip (asset name) under a group; the last call wins.
    void set_clip_group(std::string_view clip, SoundGroup g);
    SoundGroup group_of(std::string_view clip) const;
    // The group volume of a clip's group.
    float group_gain(std::string_view clip) const { return group_volume(group_of(clip)); }

protected:
    // After a group volume changed: implementations bring playing voices in line.
    virtual void on_group_volume_changed() {}

private:
    float group_volume_[kSoundGroupCount] = {1, 1, 1};
    std::map<std::string, SoundGroup, std::less<>> clip_groups_;
};

// The headless mixer: plays nothing, records every start and stop, and ends
// voices when their clip would have ended (clip lengths are a table; unlisted
// clips last default_length). Time is the sum of update() steps, paused
// stretches excluded.
class RecordingMixer : public Mixer {
public:
    enum class Kind { Start, Stop, End };  // End: the clip ran out
    struct Record {
        Kind kind;
        std::string clip;
        std::string source;
        bool one_shot;
        bool loop;
        float volume;
        double time;
        Voice voice;
    };

    Voice start(const VoiceStart& s) override;
    void stop(Voice v) override;
    bool is_playing(Voice v) const override;
    void set_voice_volume(Voice v, float volume) override;
    void set_global_volume(float volume) override { global_ = volume; }
    float global_volume() const override { return global_; }
    void pause_all() override { paused_ = true; }
    void resume_all() override { paused_ = false; }
    void update(double dt) override;

    void set_clip_length(std::string clip, double seconds) { lengths_[std::move(clip)] = seconds; }
    double clip_length(std::string_view clip) const;
    double default_length = 1.0;

    bool paused() const { return paused_; }
    double time() const { return time_; }
    // What a voice is heard at now: its volume times the global one; 0 when not playing or paused.
    float audible_volume(Voice v) const;
    size_t playing_count() const;

    const std::vector<Record>& records() const { return records_; }
    // Records of one kind, optionally only for one clip.
    size_t count(Kind kind, std::string_view clip = {}) const;
    void clear_records() { records_.clear(); }

private:
    struct Active {
        Voice voice;
        std::string clip;
        std::string source;
        float volume;
        bool loop;
        bool one_shot;
        double ends_at;
    };
    const Active* find(Voice v) const;
    void record(Kind k, const Active& a);

    std::map<std::string, double, std::less<>> lengths_;
    std::vector<Active> active_;
    std::vector<Record> records_;
    Voice next_voice_ = 1;
    float global_ = 1;
    bool paused_ = false;
    double time_ = 0;
};

// A sound on a scene object. The object's name is the sound's identity for
// the game's scripts, which find the object and play it.
//
// A source has its own voice (play, restarting it) and any number of one-shots
// on top (play_once). is_playing covers both; stop ends both. Hiding or
// destroying the object, or disabling the source, stops it, and a hidden or
// disabled source does not play; with play_on_start it plays whenever it is
// shown (the first time and again after being hidden).
class SoundSource : public ComponentOf<SoundSource> {
public:
    static constexpr const char* kKind = "SoundSource";
    const char* kind() const override { return kKind; }

    SoundSource() = default;
    // A copy has the settings only: it is not playing.
    SoundSource(const SoundSource& other);

    // Clip by asset name or resource path (see the top of this file).
    void set_clip(std::string_view name_or_path) { clip_ = sound_clip_from_path(name_or_path); }
    const std::string& clip() const { return clip_; }
    float volume() const { return volume_; }
    // 0..1 (clamped); applies to the voices playing now too.
    void set_volume(float v);
    bool loop = false;  // read when the own voice starts
    bool play_on_start = false;

    // Starts the clip from its beginning on the source's own voice (restarting it).
    void play();
    // Plays the clip once more on top, overlapping whatever is playing.
    void play_once();
    // Stops the own voice and every one-shot.
    void stop();
    // Not const: it first catches up with the object being shown or hidden.
    bool is_playing();

    // Follows the object being shown and hidden; called by SoundSystem each frame
    // and by the calls above, so a script's on_start sees play_on_start done.
    void sync_shown();

protected:
    void on_attached() override;
    void on_detached() override;

private:
    Mixer* mixer() const;
    Voice start_voice(bool one_shot);

    std::string clip_;
    float volume_ = 1;

    // --- run-time state (not copied)
    Voice voice_ = 0;
    std::vector<Voice> one_shots_;
    bool shown_ = false;
};

// Plays sources that start when shown, silences hidden ones and moves the
// mixer's clock; add it to the world with the other systems.
class SoundSystem : public System {
public:
    void on_animate(World& world, double dt) override;
    void track(SoundSource& s) { list_.add(s); }

private:
    ComponentList<SoundSource> list_;
};

}  // namespace gb
