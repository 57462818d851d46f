/*
 * Plays sounds through SDL2_mixer, with a silent mixer that only keeps time where no device opens.
 * Sounds started before the device is tried are queued under small waiting ids; open() then moves
 * them to device channels or, on failure, to a SilentMixer that takes over from there. Callers
 * keep the id they were given, and live() translates it. Device voices pack a serial and a channel
 * into one number, so an outdated voice cannot act on a reused channel. Samples are lowered at
 * loading, and the mixed sound passes through a limiter on the audio thread.
 */
#include "platform/sdl/sdl_mixer.h"

#include "platform/sdl/quiet_stderr.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/sdl/asset_index.h"
#include "platform/sdl/sdl_mixer_library.h"

namespace gb {

namespace {

// The starting number of channels; start_on_device() doubles it when they are all busy: 32, 64,
// 128, 256.
constexpr int kFirstChannels = 32;
constexpr int kChunkFrames = 1024;
constexpr int kMaxChannels = 256;  // a voice keeps its channel in 8 bits
// Absorbs rounding in summed frame times: ten steps of 0.1 add up to just under 1.0, yet a
// one-second sound should end on the tenth.
constexpr double kTimeSlack = 1e-6;

// Maps 0..1 to SDL2_mixer's 0..128, clamping what lies outside: 0.5 gives 64, and 1.7 gives 128.
int to_mix_volume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// Lowest byte first: 44 AC 00 00 (hex) is 44100. The top byte is widened before the shift, since a
// value of 128 or more shifted by 24 does not fit a signed int.
uint32_t read_le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }

// Vorbis: the sample rate is in the identification header, the length in
// samples is the granule position of the last page.
double ogg_length(const std::string& bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    static const char kId[] = "\x01vorbis";
    // The length is given because the signature is searched for as exactly 7 bytes, the first of
    // them not printable.
    auto id = bytes.find(std::string(kId, 7));
    // The rate sits 12 bytes in, after the 7 signature bytes, a 4-byte version and the channel
    // count; its own 4 bytes end at 16.
    if (id == std::string::npos || id + 16 > bytes.size()) return -1;
    uint32_t rate = read_le32(data + id + 12);
    // Searching backwards finds the last page. Its granule position is 8 bytes at offset 6, hence
    // the check for 14. A granule of 88200 at 44100 Hz is 2 seconds.
    auto last = bytes.rfind("OggS");
    if (rate == 0 || last == std::string::npos || last + 14 > bytes.size()) return -1;
    uint64_t granule = read_le32(data + last + 6) | (uint64_t(read_le32(data + last + 10)) << 32);
    return double(granule) / rate;
}

}  // namespace

// Seconds of sound, or -1 when the file cannot be opened or understood. The format is told from
// the content, not the file extension, and no audio device is needed.
double sound_file_length(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return -1;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.compare(0, 4, "OggS") == 0) return ogg_length(bytes);
    SDL_AudioSpec wav;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands rw over to SDL, which closes it whether or not loading works.
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &wav, &buf, &len)) return -1;
    SDL_FreeWAV(buf);
    // Bytes per sample frame: 16-bit stereo is 16 / 8 * 2 = 4, so 176400 bytes at 44100 Hz last 1
    // second.
    int frame = SDL_AUDIO_BITSIZE(wav.format) / 8 * wav.channels;
    return frame > 0 && wav.freq > 0 ? double(len) / frame / wav.freq : -1;
}

// ---------------------------------------------------------------- SDL2_mixer

SdlMixer::SdlMixer(const AssetIndex& assets, std::string library) : assets_(assets), library_(std::move(library)) {}

// The post-mix hook goes first, so the audio thread no longer calls into this object. Channels are
// halted before their chunks are freed, and a chunk may be null because failed loads are cached
// too. If the device did not open there is nothing here to release.
SdlMixer::~SdlMixer() {
    if (!open_) return;
    mix_->Mix_SetPostMix(nullptr, nullptr);
    mix_->Mix_HaltChannel(-1);
    for (auto& [name, c] : clips_)
        if (c) mix_->Mix_FreeChunk(c);
    mix_->Mix_CloseAudio();
    mix_->Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The device is tried once; later calls only report how that went. Either way the queue is
// emptied: onto the device, or onto the silent mixer.
bool SdlMixer::open(std::string& why) {
    if (open_tried_) {
        why = open_ ? "" : "the audio device was tried already";
        return open_;
    }
    open_tried_ = true;
    // Outside the quiet spell below, so what the waiting voices say is heard.
    if (!open_device(why)) {
        go_silent();
        return false;
    }
    start_waiting(*this);
    return true;
}

bool SdlMixer::open_device(std::string& why) {
    mix_ = sdl_mixer_library(library_, why);
    if (!mix_) return false;
    QuietStderr quiet;  // the drivers' own complaints; the caller prints one line
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return false;
    }
    mix_->Mix_Init(MIX_INIT_OGG);
    // Float samples: the mix keeps headroom for the limiter without losing detail.
    if (mix_->Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, AUDIO_F32SYS, 2, kChunkFrames) != 0) {
        why = std::string("the audio device does not open (") + Mix_GetError() + ")";
        mix_->Mix_Quit();
        // The audio subsystem is left to SDL_Quit: quitting it now waits up to a
        // tenth of a second for the driver's device watch (ALSA).
        return false;
    }
    open_ = true;
    int rate = MIX_DEFAULT_FREQUENCY;
    Uint16 format = 0;
    // Replaces the defaults with what the device really delivers, which may differ from what was
    // asked; stereo is assumed if the query fails.
    if (mix_->Mix_QuerySpec(&rate, &format, &channels_) == 0) channels_ = 2;
    format_ = format;
    // The limiter path handles these two sample formats. With another one, samples are neither
    // lowered at loading nor limited after mixing.
    limited_ = format == AUDIO_F32SYS || format == AUDIO_S16SYS;
    limiter_ = MasterLimiter(rate);
    // Room for four times the requested buffer, 1024 * 4 * 2 = 8192 values in stereo, set aside
    // now so the audio callback need not allocate.
    scratch_.resize(static_cast<size_t>(kChunkFrames) * 4 * static_cast<size_t>(std::max(channels_, 1)));
    // Hooked in after the format, limiter and scratch buffer are ready, because the audio thread
    // may call it at once.
    if (limited_) mix_->Mix_SetPostMix(&SdlMixer::post_mix, this);
    // One slot per channel actually granted; 0 means no voice.
    channel_voice_.assign(static_cast<size_t>(mix_->Mix_AllocateChannels(kFirstChannels)), 0);
    // Applies a volume that was set before there was a device.
    mix_->Mix_MasterVolume(to_mix_volume(global_));
    return true;
}

void SdlMixer::open_or_go_silent() {
    std::string why;
    if (!opened() && !open(why))
        std::fprintf(stderr, "sound: no sound device could be opened, the game plays without sound (%s)\n",
                     why.c_str());
}

// The silent mixer numbers its voices from kFirstLive, clear of the waiting ids. It takes over
// volume and pause state before the queued sounds start on it.
void SdlMixer::go_silent() {
    silent_ = std::make_unique<SilentMixer>(assets_, kFirstLive);
    silent_->set_global_volume(global_);
    if (paused_) silent_->pause_all();
    start_waiting(*silent_);
}

// In the order they were started, with what was asked of them since.
void SdlMixer::start_waiting(Mixer& onto) {
    std::vector<Waiting> waiting;
    // Emptied first, so that these ids are now resolved through started_ and no longer count as
    // waiting.
    waiting.swap(waiting_);
    for (const Waiting& w : waiting) {
        VoiceStart s;
        s.clip = w.clip;
        s.source = w.source;
        s.volume = w.volume;
        s.loop = w.loop;
        s.one_shot = w.one_shot;
        // A sound that fails to start gets no entry, so live() turns its id into 0 from then on.
        if (Voice v = &onto == this ? start_on_device(s) : onto.start(s)) started_[w.id] = v;
    }
}

// Ids from kFirstLive up are already live. Smaller ones were handed out while waiting and are
// looked up; 0 comes back if that sound is still waiting or did not start.
Voice SdlMixer::live(Voice v) const {
    if (v == 0 || v >= kFirstLive) return v;
    auto it = started_.find(v);
    return it == started_.end() ? 0 : it->second;
}

// Loads each name once. Failures are cached as null, so a bad sound is reported once and not at
// each start.
Mix_Chunk* SdlMixer::clip(std::string_view name) {
    auto it = clips_.find(name);
    if (it != clips_.end()) return it->second;
    Mix_Chunk* c = nullptr;
    if (const auto* path = assets_.sound(name)) {
        c = mix_->Mix_LoadWAV(path->string().c_str());
        // Done only here, on loading: the samples are changed in place, and lowering them at each
        // start would make the clip ever quieter.
        if (c) lower_for_headroom(c);
        if (!c)
            std::fprintf(stderr, "sound \"%.*s\": cannot read %s (%s)\n", static_cast<int>(name.size()), name.data(),
                         path->string().c_str(), Mix_GetError());
    } else {
        std::fprintf(stderr, "sound \"%.*s\" not found under %s/sounds; it stays silent\n",
                     static_cast<int>(name.size()), name.data(), assets_.dir().string().c_str());
    }
    clips_.emplace(std::string(name), c);
    return c;
}

// Mix_LoadWAV has already converted the samples to the device's format, so they can be scaled
// directly as that type.
void SdlMixer::lower_for_headroom(Mix_Chunk* c) const {
    if (!limited_) return;
    if (format_ == AUDIO_F32SYS) {
        auto* f = reinterpret_cast<float*>(c->abuf);
        for (size_t i = 0, n = c->alen / sizeof(float); i < n; ++i) f[i] *= MasterLimiter::kHeadroom;
    } else {
        auto* s = reinterpret_cast<Sint16*>(c->abuf);
        for (size_t i = 0, n = c->alen / sizeof(Sint16); i < n; ++i)
            s[i] = static_cast<Sint16>(std::lround(s[i] * MasterLimiter::kHeadroom));
    }
}

// Called by SDL2_mixer on the audio thread with the finished mix. len is in bytes, so 8192 bytes
// of stereo floats are 8192 / 4 / 2 = 1024 frames.
void SdlMixer::post_mix(void* self, unsigned char* stream, int len) {
    auto& m = *static_cast<SdlMixer*>(self);
    const auto ch = static_cast<size_t>(std::max(m.channels_, 1));
    if (m.format_ == AUDIO_F32SYS) {
        m.limiter_.process(reinterpret_cast<float*>(stream), static_cast<size_t>(len) / sizeof(float) / ch, m.channels_);
        return;
    }
    auto* s = reinterpret_cast<Sint16*>(stream);
    const size_t n = static_cast<size_t>(len) / sizeof(Sint16);
    if (n > m.scratch_.size()) return;  // larger than the device asked for: leave it as mixed
    // 16-bit samples go through the limiter as floats in -1..1. The way back multiplies by 32767,
    // since 1.0 * 32768 would not fit a Sint16.
    for (size_t i = 0; i < n; ++i) m.scratch_[i] = s[i] / 32768.0f;
    m.limiter_.process(m.scratch_.data(), n / ch, m.channels_);
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<Sint16>(std::lround(std::clamp(m.scratch_[i], -1.0f, 1.0f) * 32767.0f));
}

// The low 8 bits name the channel, but the whole number must match. Serial 5 on channel 3 is 5 *
// 256 + 3 = 1283; once serial 9 takes that channel it holds 2307, and 1283 gives -1.
int SdlMixer::channel_of(Voice v) const {
    v = live(v);
    if (v == 0) return -1;
    size_t ch = v & 0xffu;
    return ch < channel_voice_.size() && channel_voice_[ch] == v ? static_cast<int>(ch) : -1;
}

// Goes to the silent mixer if there is one, else to the device if open, else into the queue. An
// empty clip is not queued and yields 0.
Voice SdlMixer::start(const VoiceStart& s) {
    if (silent_) return silent_->start(s);
    if (open_ || s.clip.empty()) return start_on_device(s);
    // Waiting ids must stay below kFirstLive, or live() would take them for live voices.
    if (next_waiting_ >= kFirstLive) return 0;  // hundreds of sounds before the first frame: not these
    waiting_.push_back({next_waiting_, std::string(s.clip), std::string(s.source), s.volume, s.loop, s.one_shot});
    return next_waiting_++;
}

Voice SdlMixer::start_on_device(const VoiceStart& s) {
    if (!open_ || s.clip.empty()) return 0;
    Mix_Chunk* c = clip(s.clip);
    if (!c) return 0;
    // -1 as the channel means the first free one; as the loop count it means endless, while 0
    // plays once.
    int ch = mix_->Mix_PlayChannel(-1, c, s.loop ? -1 : 0);
    if (ch < 0 && channel_voice_.size() < kMaxChannels) {
        // Every channel is busy: make more rather than drop the sound.
        int n = std::min<int>(static_cast<int>(channel_voice_.size()) * 2, kMaxChannels);
        // Sized by what was granted, which may be less than asked.
        channel_voice_.resize(static_cast<size_t>(mix_->Mix_AllocateChannels(n)), 0);
        ch = mix_->Mix_PlayChannel(-1, c, s.loop ? -1 : 0);
    }
    if (ch < 0 || ch >= static_cast<int>(channel_voice_.size())) return 0;
    if (channel_volume_.size() < channel_voice_.size()) channel_volume_.resize(channel_voice_.size(), 1.0f);
    if (channel_clip_.size() < channel_voice_.size()) channel_clip_.resize(channel_voice_.size());
    // The voice's own volume and clip are remembered apart from the group gain, so that either can
    // change later and the product be worked out again. Volume 0.8 in a group at 0.5 is 0.4, which
    // becomes 51 of 128.
    channel_volume_[static_cast<size_t>(ch)] = s.volume;
    channel_clip_[static_cast<size_t>(ch)] = std::string(s.clip);
    mix_->Mix_Volume(ch, to_mix_volume(s.volume * group_gain(s.clip)));
    // Mix_PlayChannel starts at once, so a sound begun during a pause has to be held here;
    // resume_all() releases it.
    if (paused_) mix_->Mix_Pause(ch);
    serial_ = (serial_ + 1) & 0xffffffu;
    // The serial wraps after 24 bits. Serial 0 is skipped because on channel 0 it would make voice
    // 0, which means no voice.
    if (serial_ == 0) serial_ = 1;
    Voice v = (serial_ << 8) | static_cast<Voice>(ch);
    channel_voice_[static_cast<size_t>(ch)] = v;
    return v;
}

// A sound still waiting is taken off the queue and so does not start later. A playing one has its
// slot cleared, after which its number finds no channel.
void SdlMixer::stop(Voice v) {
    std::erase_if(waiting_, [v](const Waiting& w) { return w.id == v; });
    if (silent_) return silent_->stop(live(v));
    int ch = channel_of(v);
    if (ch < 0) return;
    mix_->Mix_HaltChannel(ch);
    channel_voice_[static_cast<size_t>(ch)] = 0;
}

// A queued sound counts as playing, so code waiting for its end does not move on before it was
// heard. A finished sound keeps its slot until the channel is reused, hence the question to
// SDL2_mixer.
bool SdlMixer::is_playing(Voice v) const {
    if (v != 0 && std::any_of(waiting_.begin(), waiting_.end(), [v](const Waiting& w) { return w.id == v; }))
        return true;
    if (silent_) return silent_->is_playing(live(v));
    int ch = channel_of(v);
    return ch >= 0 && mix_->Mix_Playing(ch) != 0;  // a paused channel still counts as playing
}

void SdlMixer::set_voice_volume(Voice v, float volume) {
    // A waiting sound has no channel yet, so the new volume is stored for its start.
    for (Waiting& w : waiting_)
        if (w.id == v) w.volume = volume;
    if (silent_) return silent_->set_voice_volume(live(v), volume);
    int ch = channel_of(v);
    if (ch < 0 || static_cast<size_t>(ch) >= channel_volume_.size()) return;
    channel_volume_[static_cast<size_t>(ch)] = volume;
    mix_->Mix_Volume(ch, to_mix_volume(volume * group_gain(channel_clip_[static_cast<size_t>(ch)])));
}

// Channel volumes include the group gain of the moment they were set, so they are worked out
// afresh from the stored voice volumes.
void SdlMixer::on_group_volume_changed() {
    if (!open_) return;
    for (size_t ch = 0; ch < channel_voice_.size() && ch < channel_volume_.size(); ++ch)
        if (channel_voice_[ch] != 0)
            mix_->Mix_Volume(static_cast<int>(ch), to_mix_volume(channel_volume_[ch] * group_gain(channel_clip_[ch])));
}

void SdlMixer::set_global_volume(float volume) {
    // Kept even with no device yet; open_device() and go_silent() pass it on.
    global_ = std::clamp(volume, 0.0f, 1.0f);
    if (open_) mix_->Mix_MasterVolume(to_mix_volume(global_));
    if (silent_) silent_->set_global_volume(global_);
}

void SdlMixer::pause_all() {
    // Remembered as well as acted on, for sounds that start, or a device that opens, during the
    // pause.
    paused_ = true;
    if (open_) mix_->Mix_Pause(-1);
    if (silent_) silent_->pause_all();
}

void SdlMixer::resume_all() {
    paused_ = false;
    if (open_) mix_->Mix_Resume(-1);
    if (silent_) silent_->resume_all();
}

// A real device keeps its own time; only the silent mixer has to be told how much has passed.
void SdlMixer::update(double dt) {
    if (silent_) silent_->update(dt);
}

// ---------------------------------------------------------------- silent

double SilentMixer::clip_length(std::string_view clip) {
    auto it = lengths_.find(clip);
    if (it != lengths_.end()) return it->second;
    double len = -1;
    if (const auto* path = assets_.sound(clip)) {
        len = sound_file_length(path->string());
        if (len < 0) len = 1.0;  // unreadable header: a plausible length beats none
    } else {
        std::fprintf(stderr, "sound \"%.*s\" not found under %s/sounds; it stays silent\n",
                     static_cast<int>(clip.size()), clip.data(), assets_.dir().string().c_str());
    }
    lengths_.emplace(std::string(clip), len);
    return len;
}

// Notes when the sound would have ended: a 2.5-second clip started at time 10 ends at 12.5. An
// unknown clip gives 0, as it does on a device.
Voice SilentMixer::start(const VoiceStart& s) {
    if (s.clip.empty()) return 0;
    double len = clip_length(s.clip);
    if (len < 0) return 0;
    active_.push_back({next_, time_ + len, s.loop});
    return next_++;
}

void SilentMixer::stop(Voice v) {
    std::erase_if(active_, [v](const Active& a) { return a.voice == v; });
}

bool SilentMixer::is_playing(Voice v) const {
    return v != 0 && std::any_of(active_.begin(), active_.end(), [v](const Active& a) { return a.voice == v; });
}

// Time stands still during a pause, which moves the end of each sound by as much. Looping sounds
// stay until stopped.
void SilentMixer::update(double dt) {
    if (paused_) return;
    time_ += dt;
    std::erase_if(active_, [&](const Active& a) { return !a.loop && a.ends_at <= time_ + kTimeSlack; });
}

// Opens the device at once, where SdlBackend waits for its first frame. On failure the SdlMixer is
// dropped and a plain SilentMixer is returned, so the caller gets a working mixer either way.
std::unique_ptr<Mixer> make_mixer(const AssetIndex& assets, bool want_audio) {
    if (want_audio) {
        auto m = std::make_unique<SdlMixer>(assets);
        std::string why;
        if (m->open(why)) return m;
        std::fprintf(stderr, "sound: no sound device could be opened, the game plays without sound (%s)\n",
                     why.c_str());
    }
    return std::make_unique<SilentMixer>(assets);
}

}  // namespace gb
