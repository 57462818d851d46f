#pragma once
// Sound for the window backend: clips found by asset name under assets/sounds
// (see AssetIndex; "click3" finds assets/sounds/Sound/click3.ogg), decoded once
// on first use and kept, played on SDL2_mixer channels. A voice is a channel
// plus a serial number, so a voice whose channel was reused reads as ended.
//
// Where no audio device opens (CI, a machine without a sound card),
// make_mixer() gives a SilentMixer instead: nothing is heard, but voices start,
// end when their clip would have ended, loop, stop and pause the same way.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/sound.h"
#include "platform/sdl/master_limiter.h"

struct Mix_Chunk;

namespace gb {

class AssetIndex;

class SdlMixer : public Mixer {
public:
    explicit SdlMixer(const AssetIndex& assets) : assets_(assets) {}
    ~SdlMixer() override;
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    // Opens the audio device; false with the reason in `why` when it cannot.
    bool open(std::string& why);

    Voice start(const VoiceStart& s) override;
    void stop(Voice v) override;
    bool is_playing(Voice v) const override;
    void set_voice_volume(Voice v, float volume) override;
    void set_global_volume(float volume) override;
    float global_volume() const override { return global_; }
    void pause_all() override;
    void resume_all() override;

    bool paused() const { return paused_; }

private:
    Mix_Chunk* clip(std::string_view name);
    int channel_of(Voice v) const;
    // Lowers a freshly loaded clip by the limiter's headroom (the mixer's own format).
    void lower_for_headroom(Mix_Chunk* c) const;
    // SDL2_mixer's post-mix hook, on the audio thread: the master limiter.
    static void post_mix(void* self, unsigned char* stream, int len);

    const AssetIndex& assets_;
    bool open_ = false;
    bool paused_ = false;
    float global_ = 1;
    std::map<std::string, Mix_Chunk*, std::less<>> clips_;  // nullptr: no such clip (said once)
    std::vector<Voice> channel_voice_;                       // the voice each channel plays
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
    explicit SilentMixer(const AssetIndex& assets) : assets_(assets) {}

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
