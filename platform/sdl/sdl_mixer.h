#pragma once
// Sound for the window backend: clips found by asset name under assets/sounds
// (see AssetIndex; "click3" finds assets/sounds/Sound/click3.ogg), decoded once
// on first use and kept, played on SDL2_mixer channels. A voice is a channel
// plus a serial number, so a voice whose channel was reused reads as ended.
//
// Where no audio device opens (CI, a machine without a sound card),
// make_mixer() gives a SilentMixer instead: nothing is heard, but voices start,
// end when their clip would have ended, loop, stop and pause the same way.
//
// An SdlMixer can be used before its device is opened (the window opens it
// after its first frame, which then never waits for SDL2_mixer and the sound
// drivers): voices started until then wait, count as playing, and start from
// their beginning when the device opens. Where it does not open, they and
// every later voice go on in a SilentMixer's bookkeeping.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/sound.h"
#include "platform/sdl/master_limiter.h"

struct Mix_Chunk;

namespace gb {

class AssetIndex;
class SilentMixer;
struct SdlMixerLibrary;

class SdlMixer : public Mixer {
public:
    // The soname every SDL2_mixer 2.x carries.
    static constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";
    // `library` is the SDL2_mixer loaded with the device (another name in tests).
    explicit SdlMixer(const AssetIndex& assets, std::string library = kLibrary);
    ~SdlMixer() override;
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    // Loads SDL2_mixer and opens the audio device; false with the reason in
    // `why` when either cannot be done (the mixer then stays silent). Once only.
    bool open(std::string& why);
    // open(), saying on stderr (one line) when the game goes without sound.
    void open_or_go_silent();
    bool opened() const { return open_ || silent_ != nullptr; }

    Voice start(const VoiceStart& s) override;
    void stop(Voice v) override;
    bool is_playing(Voice v) const override;
    void set_voice_volume(Voice v, float volume) override;
    void set_global_volume(float volume) override;
    float global_volume() const override { return global_; }
    void pause_all() override;
    void resume_all() override;
    void update(double dt) override;

    bool paused() const { return paused_; }

protected:
    void on_group_volume_changed() override;

private:
    // A voice started before the device opened.
    struct Waiting {
        Voice id;
        std::string clip, source;
        float volume;
        bool loop, one_shot;
    };
    // Waiting voices are numbered below every voice of the device or the
    // silent bookkeeping (both start at kFirstLive).
    static constexpr Voice kFirstLive = 256;

    bool open_device(std::string& why);
    Voice start_on_device(const VoiceStart& s);
    // The device's or the silent voice for `v` (a waiting voice's number is translated).
    Voice live(Voice v) const;
    void start_waiting(Mixer& onto);
    void go_silent();
    Mix_Chunk* clip(std::string_view name);
    int channel_of(Voice v) const;
    // Lowers a freshly loaded clip by the limiter's headroom (the mixer's own format).
    void lower_for_headroom(Mix_Chunk* c) const;
    // SDL2_mixer's post-mix hook, on the audio thread: the master limiter.
    static void post_mix(void* self, unsigned char* stream, int len);

    const AssetIndex& assets_;
    std::string library_;
    const SdlMixerLibrary* mix_ = nullptr;
    bool open_ = false;
    bool open_tried_ = false;
    std::unique_ptr<SilentMixer> silent_;  // where the device did not open
    std::vector<Waiting> waiting_;
    Voice next_waiting_ = 1;
    std::map<Voice, Voice> started_;  // waiting voice -> the voice it became
    bool paused_ = false;
    float global_ = 1;
    std::map<std::string, Mix_Chunk*, std::less<>> clips_;  // nullptr: no such clip (said once)
    std::vector<Voice> channel_voice_;                       // the voice each channel plays
    std::vector<float> channel_volume_;                      // its own volume, before its group's
    std::vector<std::string> channel_clip_;                  // its clip, for the group
    uint32_t serial_ = 0;
    // The device's format; only the audio thread touches the limiter and the scratch.
    int format_ = 0;
    int channels_ = 2;
    bool limited_ = false;  // a format the limiter understands
    MasterLimiter limiter_;
    std::vector<float> scratch_;  // 16-bit devices: the mix as floats
};

// Keeps a mixer's bookkeeping without a device: clip lengths come from the
// files (OGG and WAV headers); time is the sum of update() steps.
class SilentMixer : public Mixer {
public:
    // `first_voice`: the number of the first voice started.
    explicit SilentMixer(const AssetIndex& assets, Voice first_voice = 1) : assets_(assets), next_(first_voice) {}

    Voice start(const VoiceStart& s) override;
    void stop(Voice v) override;
    bool is_playing(Voice v) const override;
    void set_voice_volume(Voice, float) override {}
    void set_global_volume(float volume) override { global_ = volume; }
    float global_volume() const override { return global_; }
    void pause_all() override { paused_ = true; }
    void resume_all() override { paused_ = false; }
    void update(double dt) override;

    bool paused() const { return paused_; }
    // Seconds a clip lasts; negative when no file provides it.
    double clip_length(std::string_view clip);

private:
    struct Active {
        Voice voice;
        double ends_at;
        bool loop;
    };
    const AssetIndex& assets_;
    std::map<std::string, double, std::less<>> lengths_;
    std::vector<Active> active_;
    Voice next_ = 1;
    float global_ = 1;
    bool paused_ = false;
    double time_ = 0;
};

// The length of a sound file in seconds from its header (OGG Vorbis or WAV);
// negative when it cannot tell.
double sound_file_length(const std::string& path);

// An SdlMixer on the audio device, or a SilentMixer (said once on stderr) when
// the device does not open or `want_audio` is false.
std::unique_ptr<Mixer> make_mixer(const AssetIndex& assets, bool want_audio);

}  // namespace gb
